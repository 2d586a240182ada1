// The contract between the game code and its scene data: every object, child, component,
// clip and picture that the pool, the hero and the pieces look up exists in "Main-unlimited"
// and its templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Armature.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/core/ButtonAction.h"
#include "game/core/CameraController.h"
#include "game/core/DieCollision.h"
#include "game/core/Distance.h"
#include "game/core/Energy.h"
#include "game/core/GuideData.h"
#include "game/core/Halo.h"
#include "game/core/ShatterIce.h"
#include "game/core/Stampede.h"
#include "game/core/Star.h"
#include "game/core/TrapBottom.h"
#include "game/core/TrapTop.h"
#include "game/core/TriggerLine.h"
#include "game/screens/Relive.h"

namespace floe::test {
namespace {

// The helpers name the object and path in each failure, because a wrong name in the scene data
// otherwise shows up only as a null pointer during play. Most of them use EXPECT, so one run lists
// every missing part instead of stopping at the first.
class GameSceneContractTest : public GameSceneFixture {
protected:
    // Every picture drawn below `object`, inactive parts included, is a picture resource.
    static void ExpectPicturesExist(const GameObject& object) {
        std::vector<SpriteRenderer*> sprites;
        object.GetComponentsInChildren(sprites, true);
        for (SpriteRenderer* s : sprites) {
            const std::string& path = s->picture.Ref().path;
            // A renderer with no picture set is allowed; only a path that names something has to
            // lead to a picture.
            if (path.empty()) continue;
            EXPECT_TRUE(Resources::Find(path, ResourceKind::PICTURE)) << path << " on " << s->Object().Path();
        }
    }
    static void ExpectChildren(const GameObject& object, const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            EXPECT_NE(object.FindChild(path), nullptr) << object.Name() << "/" << path;
    }
    // The steps depend on each other, so the first missing link ends the helper. ASSERT returns
    // from this function only, and the calling test carries on with its other checks.
    static void ExpectBreakClip(const GameObject& object, const char* path) {
        GameObject* host = object.FindChild(path);
        ASSERT_NE(host, nullptr) << object.Name() << "/" << path;
        auto* armature = host->GetComponent<Armature>();
        ASSERT_NE(armature, nullptr) << object.Name() << "/" << path;
        EXPECT_TRUE(armature->HasClip("Break")) << object.Name() << "/" << path;
    }
};

// Course(Plain(2)) gives 9 columns: three pillars, the two asked for, three more and the end
// platform. The level must be playing before the checks, since Find and Existing look among live
// objects.
TEST_F(GameSceneContractTest, TheSceneHoldsEveryObjectTheControllersFind) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    GameObject* heroObject = GameObject::Find("Hero");
    ASSERT_NE(heroObject, nullptr);
    // The object found by name and the hero found through Hero::Existing() must be the same one,
    // or code using one way would act on a different hero from code using the other.
    EXPECT_EQ(heroObject->GetComponent<Hero>(), TheHero());
    ASSERT_NE(heroObject->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(heroObject->GetComponent<Rigidbody>()->Type(), BodyType::DYNAMIC);
    EXPECT_NE(heroObject->GetComponent<BoxCollider>(), nullptr);
    ASSERT_NE(heroObject->FindChild("blank_area"), nullptr);
    EXPECT_NE(heroObject->FindChild("blank_area")->GetComponent<BoxCollider>(), nullptr);
    ExpectChildren(*heroObject, {"FallDownDie", "Win"});
    // `true` searches inactive children too, so a model that is switched off at this moment is
    // still found.
    auto* animator = heroObject->GetComponentInChildren<Animator>(true);
    ASSERT_NE(animator, nullptr) << "the role model's animator";
    EXPECT_TRUE(animator->Play("Idle"));
    // The controllers are loaded by a path built from the role number, "Bear1" to "Bear4", so a
    // renamed clip file fails here.
    for (int role = 1; role <= 4; ++role) {
        auto controller = AnimatorController::Load("clips/Game/Bear/Bear" + std::to_string(role));
        ASSERT_TRUE(controller.Ok()) << controller.ErrorMessage();
        // These return an index, so 0 is a valid find and only a negative value means that the
        // name is missing.
        EXPECT_GE((*controller)->FindState("Idle"), 0);
        EXPECT_GE((*controller)->FindParameter("Trigger"), 0);
        EXPECT_GE((*controller)->FindParameter("ReStart"), 0);
    }

    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_NE(Camera::Main()->Object().GetComponent<CameraController>(), nullptr);
    EXPECT_NEAR(PhysicsModule::Current()->Gravity().y, -10.2f, 1e-5) << "the solver's 10.2 per unit of gravity scale";

    ASSERT_NE(TriggerLine::Existing(), nullptr);
    auto* lineClips = TriggerLine::Existing()->Object().GetComponent<Animation>();
    ASSERT_NE(lineClips, nullptr);
    EXPECT_FALSE(lineClips->DefaultClip().empty());
    ASSERT_NE(Halo::Existing(), nullptr);
    // Both rings need both clips. The clip names come from Halo's constants, so a change there
    // without the same change in the scene data fails here.
    for (const char* ring : {"Left", "Right"}) {
        GameObject* r = Halo::Existing()->Object().FindChild(ring);
        ASSERT_NE(r, nullptr) << ring;
        ASSERT_NE(r->GetComponent<SpriteRenderer>(), nullptr) << ring;
        auto* clips = r->GetComponent<Animation>();
        ASSERT_NE(clips, nullptr) << ring;
        EXPECT_NE(clips->GetClip(Halo::VALID_CLIP), nullptr) << ring;
        EXPECT_NE(clips->GetClip(Halo::INVALID_CLIP), nullptr) << ring;
    }
    EXPECT_NE(ButtonAction::Existing(), nullptr);
    GameObject* backdrop = GameObject::Find("BackGround");
    ASSERT_NE(backdrop, nullptr);
    // A slash steps down one level, so "waveH/wave1" and "wave15/wave1" are different objects with
    // the same last name.
    ExpectChildren(*backdrop, {"yuanshan01", "yuanshan02", "yuanshan03", "overlay", "waveH/wave1", "wave15/wave1",
                               "wave30/wave1"});
    // Starts from every root of the active scene, so pictures outside the objects named above are
    // covered as well.
    for (const auto& root : Engine::Current().ActiveScene()->Roots()) ExpectPicturesExist(*root);
    // These two pictures are named by constants in the code, so the walk over the scene's
    // renderers need not meet them.
    for (const char* crack : {Hero::LANDING_CRACK, Platform::SIDE_CRACK})
        EXPECT_TRUE(Resources::Find(crack, ResourceKind::PICTURE)) << crack;
}

// Looks at what the scene holds only as templates or keeps for later: the role models, the energy
// and distance counters, and the offer shown by Relive.
TEST_F(GameSceneContractTest, EachRoleHasAModelAndTheCountersAndTheReliveOfferTheirParts) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    // Has to stop the test on a mismatch, because the loop below indexes the list with role - 1,
    // from 0 to 3.
    ASSERT_EQ(TheHero()->roleModels.size(), 4u);
    for (int role = 1; role <= 4; ++role) {
        // Created without a parent, so the model is checked by itself and needs nothing from the
        // hero above it.
        GameObject* model = TheHero()->roleModels[size_t(role - 1)].Instantiate(nullptr);
        ASSERT_NE(model, nullptr) << "role " << role;
        auto* animator = model->GetComponentInChildren<Animator>(true);
        ASSERT_NE(animator, nullptr) << "role " << role;
        EXPECT_TRUE(animator->Play("Idle")) << "role " << role;
        ExpectPicturesExist(*model);
        // Removed before the next role, so the four models do not gather in the playing scene.
        GameObject::Destroy(model);
    }

    // Existing() may be null, so it is tested before its object is taken; the ASSERT below then
    // reports a missing counter instead of the test crashing.
    GameObject* energy = Energy::Existing() ? &Energy::Existing()->Object() : nullptr;
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(energy->FindChild("Number"), nullptr);
    EXPECT_NE(energy->FindChild("Number")->GetComponent<Text>(), nullptr);
    ASSERT_NE(energy->FindChild("Number")->GetComponent<Animation>(), nullptr);
    EXPECT_FALSE(energy->FindChild("Number")->GetComponent<Animation>()->DefaultClip().empty());
    GameObject* distance = Distance::Existing() ? &Distance::Existing()->Object() : nullptr;
    ASSERT_NE(distance, nullptr);
    for (const char* part : {"Number", "Record"}) {
        ASSERT_NE(distance->FindChild(part), nullptr) << part;
        EXPECT_NE(distance->FindChild(part)->GetComponent<Text>(), nullptr) << part;
    }

    ASSERT_NE(Relive::Existing(), nullptr);
    GameObject& offer = Relive::Existing()->Object();
    ExpectChildren(offer, {"Relive", "Relive/Second/Image", "Relive/Box"});
    // The captions are found by exact path, so the spelling here, "Hight" and the space in "Relive
    // Desp" included, must equal the scene data's. Renaming one means changing both sides.
    for (const char* caption : {"Relive/Second/Text", "Relive/Box/Relive Desp", "Relive/Box/Free/Hight/Free",
                                "Relive/Box/Free/Hight/Continue"}) {
        ASSERT_NE(offer.FindChild(caption), nullptr) << caption;
        EXPECT_NE(offer.FindChild(caption)->GetComponent<Text>(), nullptr) << caption;
    }
    ASSERT_NE(offer.FindChild("Relive/Second")->GetComponent<Animation>(), nullptr);
    EXPECT_NE(offer.FindChild("Relive/Second")->GetComponent<Animation>()->GetClip("Second"), nullptr);
    ASSERT_NE(offer.FindChild("Relive/Box/Free")->GetComponent<Button>(), nullptr);
    // Exactly one call: with none the button would do nothing, and with two a single click would
    // set off both.
    EXPECT_EQ(offer.FindChild("Relive/Box/Free")->GetComponent<Button>()->SceneCalls().size(), 1u)
        << "Continue is wired to the offer";
}

// First compares each template with a table of child paths, then checks the components that only
// certain pieces need. Templates are instantiated for this, because their children can be searched
// only on a live copy.
TEST_F(GameSceneContractTest, EveryPieceTemplateHasTheChildrenItsBehaviourFinds) {
    ASSERT_TRUE(Play(Course(Plain(2))));
    PlatformPool* pool = Pool();
    EXPECT_GE(pool->bingmians.size(), 2u) << "two pillars in a row never share a top picture";
    EXPECT_FALSE(pool->frozenImages.empty());
    for (const auto* list : {&pool->bingmians, &pool->frozenImages})
        for (const PictureRef& p : *list) EXPECT_TRUE(Resources::Find(p.path, ResourceKind::PICTURE)) << p.path;

    // One row per piece template, with the paths its code looks up. A new piece, or a new child
    // lookup in an existing one, needs its entry here. An empty list, as for the star, still
    // leaves the Platform and picture checks. The pointers refer to the pool's own fields, so the
    // scene must stay loaded while the table is in use.
    struct Template {
        const char* name;
        const Prefab* prefab;
        std::vector<std::string> children;
    } templates[] = {
        {"icileStart", &pool->icileStart, {"BlankArea"}},
        {"icileRelive", &pool->icileRelive, {"BlankArea", "Light"}},
        {"icile4",
         &pool->icile4,
         {"BlankArea", "Image", "FrozenImage", "faguang", "faguang/faguang", "faguang/faguang_on"}},
        {"icile1", &pool->icile1, {"BlankArea"}},
        {"platform", &pool->platform, {"BlankArea", "faguang", "faguang/faguang", "faguang/faguang_on"}},
        {"shatterIceNoBreak",
         &pool->shatterIceNoBreak,
         {"BlankArea", "faguang", "suibingposui", "height0", "height0/noBreak", "height0/breakBingmian",
          "height0/faguang"}},
        {"trapBottom3",
         &pool->trapBottom3,
         {"BlankArea", "faguang", "Trap", "Trap/xianjing", "Trap/xianjingfaguang",
          "Trap/xianjingfaguang/xianjingfaguang", "Trap/xianjingfaguang/xianjingfaguang_on", "Trap/TrapAnim"}},
        {"trapBottom0",
         &pool->trapBottom0,
         {"BlankArea", "faguang", "Trap", "Trap/xianjing", "Trap/xianjingfaguang",
          "Trap/xianjingfaguang/xianjingfaguang", "Trap/xianjingfaguang/xianjingfaguang_on", "Trap/TrapAnim"}},
        {"trapTop", &pool->trapTop, {"xianjing", "faguang", "faguang/faguang", "faguang/faguang_on", "TrapAnim"}},
        {"star", &pool->star, {}},
        {"endPlatform", &pool->endPlatform, {"BlankArea"}},
    };
    // Copies go under the pool's own holder, so they are created inside the playing scene.
    Transform* holder = &pool->Holder()->GetTransform();
    for (const Template& t : templates) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(t.prefab->Valid());
        GameObject* copy = t.prefab->Instantiate(holder);
        ASSERT_NE(copy, nullptr);
        // Needed on every row, traps, star and end platform included: the pool keeps its columns
        // as lists of Platform pointers.
        EXPECT_NE(copy->GetComponent<Platform>(), nullptr);
        ExpectChildren(*copy, t.children);
        ExpectPicturesExist(*copy);
        // Applies only to templates with such a child; trapTop and star list no "BlankArea". The
        // collider sits on the child and the body on the piece itself, so both objects are
        // checked.
        if (GameObject* wall = copy->FindChild(Platform::BLANK_AREA)) {
            EXPECT_NE(wall->GetComponent<BoxCollider>(), nullptr) << "the side wall";
            EXPECT_NE(copy->GetComponent<Rigidbody>(), nullptr) << "one body, so the piece hears its wall";
        }
        GameObject::Destroy(copy);
    }
    // An ASSERT that fails inside `expect` leaves only that lambda, so the copy is still destroyed
    // and the templates after it are still checked.
    auto check = [&](const Prefab& prefab, const std::function<void(GameObject&)>& expect) {
        GameObject* copy = prefab.Instantiate(holder);
        ASSERT_NE(copy, nullptr);
        expect(*copy);
        GameObject::Destroy(copy);
    };
    check(pool->shatterIceNoBreak, [&](GameObject& o) {
        auto* ice = o.GetComponent<ShatterIce>();
        ASSERT_NE(ice, nullptr);
        EXPECT_GT(ice->FrameNumber(), 0);
        EXPECT_FALSE(ice->suibing.Empty());
        EXPECT_FALSE(ice->aibing.Empty());
        EXPECT_NE(o.FindChild("suibingposui")->GetComponent<SpriteRenderer>(), nullptr);
        ExpectBreakClip(o, "height0/breakBingmian");
    });
    // Both bottom traps share one layout: their behaviour and the deadly collision sit on the
    // child "Trap", not on the piece itself.
    for (const Prefab* trap : {&pool->trapBottom3, &pool->trapBottom0})
        check(*trap, [&](GameObject& o) {
            GameObject* t = o.FindChild("Trap");
            EXPECT_NE(t->GetComponent<TrapBottom>(), nullptr);
            EXPECT_NE(t->GetComponent<DieCollision>(), nullptr);
            ExpectBreakClip(o, "Trap/TrapAnim");
        });
    // Unlike the bottom traps, the top trap carries these components on its root, so its clip is
    // at "TrapAnim" rather than "Trap/TrapAnim".
    check(pool->trapTop, [&](GameObject& o) {
        EXPECT_NE(o.GetComponent<TrapTop>(), nullptr);
        EXPECT_NE(o.GetComponent<DieCollision>(), nullptr);
        ExpectBreakClip(o, "TrapAnim");
    });
    check(pool->star, [&](GameObject& o) {
        EXPECT_NE(o.GetComponent<Star>(), nullptr);
        ASSERT_NE(o.GetComponent<BoxCollider>(), nullptr);
        // As a trigger, the star reports that the hero touched it without standing in the way like
        // a solid collider.
        EXPECT_TRUE(o.GetComponent<BoxCollider>()->IsTrigger());
    });
    check(pool->icile1, [&](GameObject& o) { EXPECT_NE(o.GetComponent<Stampede>(), nullptr); });
    // The guide hints are not in the table above because they are not pieces: they need GuideData
    // and their pictures, and no Platform.
    for (const Prefab* hint : {&pool->guideUp, &pool->guideDown, &pool->guideDoubleClick, &pool->guideDoubleDown})
        check(*hint, [&](GameObject& o) {
            EXPECT_NE(o.GetComponent<GuideData>(), nullptr);
            ExpectPicturesExist(o);
        });
    // For the three rate markers only the pictures matter, so no component is asked for.
    for (const Prefab* marker : {&pool->rate25, &pool->rate50, &pool->rate75})
        check(*marker, [&](GameObject& o) { ExpectPicturesExist(o); });
}

}  // namespace
}  // namespace floe::test
