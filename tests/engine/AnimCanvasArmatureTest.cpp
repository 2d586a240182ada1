// Armatures inside a canvas build their parts as interface pictures of it, in draw order and
// at their pictures' own size; armatures in the world keep world sprites.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiSprite.h"

namespace floe::test {
namespace {

constexpr Rgba8 GREEN{0, 255, 0, 255};
// Matches the {200, 0} offset InCanvas gives the host. The pixel checks are offsets from this
// point, so the two must change together.
constexpr Vec2 HOST_AT{960 + 200, 540};  // screen point of the host's centre

// Adds the animation module to a canvas engine. `canvas` is set by InCanvas and stays null in the
// world test, which makes its host without one.
class AnimCanvasArmatureTest : public CanvasFixture {
protected:
    AnimCanvasArmatureTest() {
        RegisterAnimComponents(ComponentRegistry::Global());
        engine.AddModule(&animation);
    }
    // Members are destroyed before the base class, so the module leaves the engine while it still
    // exists.
    ~AnimCanvasArmatureTest() override { engine.RemoveModule(&animation); }

    // A canvas with a green backdrop and, after it, a host 200 px right of the centre.
    Armature* InCanvas(const char* skeleton) {
        canvas = MakeCanvas("Canvas");
        // Stretched over the whole canvas and made before the host, so it lies under the parts: a
        // pixel that no part covers reads green.
        Fill(MakeElement(canvas, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}), {0, 1, 0, 1});
        GameObject* host = Centered(canvas, "Host", {400, 400}, {200, 0});
        auto* armature = host->AddComponent<Armature>();
        EXPECT_TRUE(armature->Load(skeleton).Ok());
        return armature;
    }
    // Looks for a T on the part's child named "Picture". Null can mean a missing part, child or
    // component, so a check that one kind is absent follows a check that the other kind was found.
    template <class T>
    static T* PictureOf(Armature* a, const std::string& part) {
        GameObject* p = a->Part(part);
        GameObject* picture = p ? p->FindChild("Picture") : nullptr;
        return picture ? picture->GetComponent<T>() : nullptr;
    }
    static std::vector<std::string> ChildNames(const GameObject& o) {
        std::vector<std::string> names;
        for (const auto& child : o.Children()) names.push_back(child->Name());
        return names;
    }

    AnimationModule animation;
    GameObject* canvas = nullptr;
};

TEST_F(AnimCanvasArmatureTest, PartsAreInterfacePicturesOfTheCanvasAtTheirOwnSize) {
    Armature* cards = InCanvas("Skeletal/TestCards/TestCards_ske");
    ASSERT_TRUE(cards->IsLoaded());
    EXPECT_FLOAT_EQ(cards->Root()->GetTransform().localScale.x, 1) << "0.01 for the world is 1 in a canvas";
    for (const char* part : {"top", "under"}) {
        UiSprite* picture = PictureOf<UiSprite>(cards, part);
        ASSERT_NE(picture, nullptr) << part;
        EXPECT_EQ(PictureOf<SpriteRenderer>(cards, part), nullptr) << part;
        EXPECT_EQ(UiRect::RootCanvasOf(picture->Object()), canvas->GetComponent<Canvas>());
        EXPECT_FALSE(picture->raycastTarget) << "parts do not take taps from what lies under them";
        EXPECT_FLOAT_EQ(picture->Object().GetTransform().localScale.x, 1);
    }

    // From the host's centre red spans -50 to 50 px across and blue -10 to 90, so they overlap at
    // the centre. Red is listed first and would be covered by blue if the list order decided.
    auto shot = Shot();
    ASSERT_TRUE(shot);
    // red (order 2, listed first) 100 px square on the host's centre; blue 40 px right of it.
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x, HOST_AT.y), RED)) << "the higher order on top, over the earlier backdrop";
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x + 48, HOST_AT.y + 48), RED));
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x + 80, HOST_AT.y), BLUE)) << "the lower order still above the backdrop";
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x + 95, HOST_AT.y), GREEN)) << "blue ends at 40 + 50 px";
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x - 55, HOST_AT.y), GREEN)) << "red ends at 50 px";
}

TEST_F(AnimCanvasArmatureTest, ClipsMoveTurnScaleAndFadeTheParts) {
    Armature* cards = InCanvas("Skeletal/TestCards/TestCards_ske");
    ASSERT_TRUE(cards->GoToProgress("Slide", 1));
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x, HOST_AT.y), GREEN)) << "red moved away, blue faded out";
    // Only blue covered this point before. Red's near tip is now at 300 - 141 = 159 px, so green
    // here means that blue has faded out.
    EXPECT_TRUE(Near(At(*shot, HOST_AT.x + 60, HOST_AT.y), GREEN));
    // Red at 300 px, twice its size and turned 45 degrees: a diamond reaching 100 * sqrt(2).
    Vec2 red{HOST_AT.x + 300, HOST_AT.y};
    EXPECT_TRUE(Near(At(*shot, red.x, red.y), RED));
    // Needs both changes: doubled but not turned, red would reach 100 px; turned but not doubled,
    // about 71.
    EXPECT_TRUE(Near(At(*shot, red.x + 130, red.y), RED)) << "scaled and turned";
    // In the diamond the two offsets may add up to 141 px at most; here they make 180.
    EXPECT_TRUE(Near(At(*shot, red.x + 90, red.y + 90), GREEN)) << "a corner of the unturned square";

    // Goes back from the end, so the pose must come from the progress asked for and not build on
    // the one before.
    ASSERT_TRUE(cards->GoToProgress("Slide", 0.5f));
    shot = Shot();
    ASSERT_TRUE(shot);
    Rgba8 halfBlue = At(*shot, HOST_AT.x + 40, HOST_AT.y);
    // Half of 255 is 127.5 in both channels: blue from the part, green from the backdrop showing
    // through it.
    EXPECT_NEAR(halfBlue.b, 128, 12) << "half faded over the green";
    EXPECT_NEAR(halfBlue.g, 128, 12);
}

// The order among siblings is the draw order in a canvas, so a part's own picture has to be sorted
// in among its sub-parts: the body's picture (1) comes after arm (0), which is drawn behind it,
// and before head (3).
TEST_F(AnimCanvasArmatureTest, SubPartsAndTheirParentsPictureAreMadeInDrawOrder) {
    Armature* bear = InCanvas("Skeletal/TestBear/TestBear_ske");
    // body (order 1) holds arm (0), head (3) and the bare tail (listed fifth: 4).
    EXPECT_EQ(ChildNames(*bear->Part("body")), (std::vector<std::string>{"arm", "Picture", "head", "tail"}));
    EXPECT_EQ(ChildNames(*bear->Root()), (std::vector<std::string>{"body", "star"}));
}

// Loads the same skeleton as the test above with no canvas over the host, so the host's place
// alone makes the difference.
TEST_F(AnimCanvasArmatureTest, WorldArmaturesKeepWorldSpritesInListOrder) {
    GameObject* host = GameObject::Create("Host");
    auto* bear = host->AddComponent<Armature>();
    ASSERT_TRUE(bear->Load("Skeletal/TestBear/TestBear_ske").Ok());
    EXPECT_FLOAT_EQ(bear->Root()->GetTransform().localScale.x, 0.01f);
    SpriteRenderer* arm = PictureOf<SpriteRenderer>(bear, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(PictureOf<UiSprite>(bear, "arm"), nullptr);
    // Root and picture both carry a scale here; in a canvas both stay at 1.
    EXPECT_FLOAT_EQ(arm->Object().GetTransform().localScale.x, Armature::PICTURE_PIXELS_PER_UNIT);
    // The picture comes first and the sub-parts keep the list's order: head stands before arm
    // although its order number is higher.
    EXPECT_EQ(ChildNames(*bear->Part("body")), (std::vector<std::string>{"Picture", "head", "arm", "tail"}));
}

}  // namespace
}  // namespace floe::test
