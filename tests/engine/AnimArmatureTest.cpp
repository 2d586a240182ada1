/*
 * Builds an Armature from the TestBear skeleton and checks the tree of part objects, the poses its
 * clips give them and the completion callback. Most expected values follow from the clip "Play",
 * which in 1 s turns the arm from 0 to 90 degrees and raises the body from 100 to 200, and from
 * "Spin", which turns the head by 360 in 0.5 s. A frame is about 0.022 s, and the first frame
 * after Play shows the start pose, so n steps advance n - 1 frames. Later tests build armatures
 * from scene data and from broken files.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Armature.h"

namespace floe::test {
namespace {

class AnimArmatureTest : public AnimFixture {
protected:
    // Puts the armature on the child "Win" of "Hero". Without a scale the one in the skeleton file
    // applies.
    Armature* MakeBear(std::optional<float> scale = {}) {
        host = MakeObject("Hero", "Win");
        auto* armature = host->FindChild("Win")->AddComponent<Armature>();
        EXPECT_TRUE(armature->Load("Skeletal/TestBear/TestBear_ske", scale).Ok());
        return armature;
    }
    // A part's picture sits on a child object named "Picture". Returns null for an unknown part
    // and for a bare bone, so callers that dereference the result at once must name a part known
    // to have one.
    static TestPicture* PictureOf(Armature* a, const std::string& part) {
        GameObject* p = a->Part(part);
        GameObject* picture = p ? p->FindChild("Picture") : nullptr;
        return picture ? picture->GetComponent<TestPicture>() : nullptr;
    }
    GameObject* host = nullptr;
};

TEST_F(AnimArmatureTest, BuildsPartsWithPicturesPivotsAndDrawOrder) {
    Armature* bear = MakeBear();
    ASSERT_TRUE(bear->IsLoaded());
    EXPECT_EQ(bear->ArmatureName(), "TestBear");
    GameObject* root = bear->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), &bear->Object());
    EXPECT_EQ(root->Name(), "TestBear");
    EXPECT_FLOAT_EQ(root->GetTransform().localScale.x, 0.01f) << "the skeleton's own scale";

    ASSERT_NE(root->FindChild("body/head"), nullptr) << "parts nest under their parents";
    ASSERT_NE(root->FindChild("body/arm/Picture"), nullptr);
    ASSERT_NE(root->FindChild("body/tail"), nullptr);
    EXPECT_EQ(root->FindChild("body/tail/Picture"), nullptr) << "a bare bone carries no picture";

    TestPicture* arm = PictureOf(bear, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->picture, "Pictures/Test/Bear/arm");
    // The shoulder pivot (14, 8) of a 28x48 picture puts its centre 16 px below the joint.
    Vec3 armOffset = arm->Object().GetTransform().localPosition;
    // The picture's centre is (14, 24). Its x equals the pivot's, giving 0; 24 - 8 = 16 px lies
    // below the joint, negative because y points up.
    EXPECT_FLOAT_EQ(armOffset.x, 0);
    EXPECT_FLOAT_EQ(armOffset.y, -16);
    EXPECT_FLOAT_EQ(arm->Object().GetTransform().localScale.x, Armature::PICTURE_PIXELS_PER_UNIT);
    Vec3 world = arm->Object().GetTransform().Position();
    EXPECT_NEAR(world.x, -0.30f, 1e-4);
    // Offsets add up in pixels before the root's scale applies: the body at 100, the arm joint 12
    // above it and the picture centre 16 below that make 96 px, or 0.96 units.
    EXPECT_NEAR(world.y, (100 + 12 - 16) * 0.01f, 1e-4);

    // Smaller z is nearer, so the two comparisons fix the order from the front: head, body, arm.
    float headZ = PictureOf(bear, "head")->Object().GetTransform().localPosition.z;
    float bodyZ = PictureOf(bear, "body")->Object().GetTransform().localPosition.z;
    EXPECT_LT(headZ, bodyZ) << "a higher draw order sits nearer (drawn in front)";
    EXPECT_LT(bodyZ, armOffset.z);

    EXPECT_FALSE(bear->Part("star")->FindChild("Picture")->ActiveSelf()) << "hidden parts start hidden";
    EXPECT_EQ(bear->ClipNames().size(), 2u);
    EXPECT_EQ(bear->ClipLength("Play"), 1.0f);
    EXPECT_EQ(bear->ClipLength("Spin"), 0.5f);
    EXPECT_FALSE(bear->ClipLength("Dance").has_value());
}

TEST_F(AnimArmatureTest, ScaleGivenOnLoadWinsAndReloadingReplacesTheParts) {
    Armature* bear = MakeBear(0.005f);
    EXPECT_FLOAT_EQ(bear->Root()->GetTransform().localScale.y, 0.005f);
    // The old root can still be read after the reload, because it is destroyed at the end of the
    // frame and no Step has run yet. After the Step one child is left.
    GameObject* first = bear->Root();
    ASSERT_TRUE(bear->Load("Skeletal/TestBear/TestBear_ske").Ok());
    EXPECT_NE(bear->Root(), first);
    EXPECT_FALSE(first->ActiveSelf()) << "the old parts are hidden at once and go at frame end";
    Step();
    EXPECT_EQ(bear->Object().Children().size(), 1u);
    // A scale of zero is refused instead of building an invisible figure.
    EXPECT_FALSE(bear->Load("Skeletal/TestBear/TestBear_ske", 0.0f).Ok());
}

TEST_F(AnimArmatureTest, PlayOnceCompletesHoldingTheLastFrame) {
    Armature* bear = MakeBear();
    std::vector<std::string> completed;
    // Collects every call, so a clip that completed twice would show up as a second entry.
    bear->SetOnComplete([&](const std::string& clip) { completed.push_back(clip); });
    ASSERT_TRUE(bear->Play("Play"));
    EXPECT_EQ(bear->CurrentClip(), "Play");
    Step(23);  // 0.49 s
    EXPECT_TRUE(bear->IsPlaying());
    // 22 frames have moved, about 0.49 s, and at 90 degrees per second the arm stands near 44.
    EXPECT_NEAR(bear->Part("arm")->GetTransform().localRotation, 90 * 22 * GameClock::FRAME_TIME, 1e-3);
    EXPECT_FALSE(bear->Part("star")->FindChild("Picture")->ActiveSelf());
    // 25 steps so far make 24 moved frames, about 0.53 s, just past the keys at 0.5 s.
    Step(2);
    EXPECT_TRUE(bear->Part("star")->FindChild("Picture")->ActiveSelf()) << "stepped at 0.5 s";
    EXPECT_EQ(PictureOf(bear, "head")->picture, "Pictures/Test/Bear/head_happy") << "picture keys use the folder";
    // 49 moved frames are about 1.09 s, beyond the 1 s clip. The values below are those of its
    // last keys, not of a clip that started over.
    Step(25);
    EXPECT_FALSE(bear->IsPlaying());
    EXPECT_TRUE(bear->IsCompleted());
    EXPECT_EQ(completed, (std::vector<std::string>{"Play"}));
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 90);
    EXPECT_FLOAT_EQ(bear->Part("body")->GetTransform().localPosition.y, 200);
    EXPECT_FLOAT_EQ(PictureOf(bear, "head")->color.a, 0);
    EXPECT_FLOAT_EQ(bear->Progress(), 1);
    // The callback must not fire again while the end pose is held.
    Step(10);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(AnimArmatureTest, GoToTimeOrProgressHoldsAPose) {
    Armature* bear = MakeBear();
    // The pose is checked before any Step, so it has to be applied inside the call itself. Half of
    // the 1 s clip gives half of 90 degrees.
    ASSERT_TRUE(bear->GoToProgress("Play", 0.5f));
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 45) << "posed at once";
    EXPECT_FALSE(bear->IsPlaying());
    Step(10);
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 45) << "and held";
    EXPECT_FLOAT_EQ(bear->Progress(), 0.5f);

    // A quarter of a second gives 0.25 * 90 = 22.5 degrees.
    ASSERT_TRUE(bear->GoToTime("Play", 0.25f));
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 22.5f);
    ASSERT_TRUE(bear->GoToTime("Play", 7));
    EXPECT_FLOAT_EQ(bear->Time(), 1) << "clamped to the clip";
    ASSERT_TRUE(bear->GoToProgress("Play", 0));
    EXPECT_FLOAT_EQ(bear->Part("body")->GetTransform().localPosition.y, 100);
}

TEST_F(AnimArmatureTest, BackwardsCountedAndEndlessPlays) {
    Armature* bear = MakeBear();
    bool done = false;
    bear->SetOnComplete([&](const std::string&) { done = true; });
    bear->SetTimeScale(-1);
    ASSERT_TRUE(bear->Play("Play", 1));
    Step();
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 90) << "backwards starts at the end";
    // These 47 frames cover about 1.04 s, enough to run the 1 s clip back to its start.
    Step(47);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(bear->Part("arm")->GetTransform().localRotation, 0) << "and ends at the start";

    bear->SetTimeScale(1);
    done = false;
    ASSERT_TRUE(bear->Play("Spin"));  // its data says 0: for ever
    // 99 moved frames are 2.2 s, over four rounds of 0.5 s, and still no completion is reported.
    Step(100);
    EXPECT_TRUE(bear->IsPlaying());
    EXPECT_FALSE(done);

    // The count passed here overrides the endless setting in the clip's data: three rounds end at
    // 1.5 s.
    ASSERT_TRUE(bear->Play("Spin", 3));
    Step(68);  // 67 frames moved: 1.49 s, still in the third round of 0.5 s
    EXPECT_TRUE(bear->IsPlaying());
    // 69 moved frames are about 1.53 s, past the third round. The head rests at the last key's
    // 360, not wrapped round to 0.
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(bear->Part("head")->GetTransform().localRotation, 360);
}

TEST_F(AnimArmatureTest, SceneDataBuildsArmaturesAndAnimators) {
    LoadSceneText(R"({"objects": [
        {"name": "Ray", "components": [
            {"type": "Armature", "skeleton": "Skeletal/TestBear/TestBear_ske", "scale": 0.02, "play": "Spin"}]},
        {"name": "Book", "components": [
            {"type": "Armature", "skeleton": "Skeletal/TestBear/TestBear_ske", "play": "Play", "playTimes": 2}]},
        {"name": "Hidden", "active": false, "components": [
            {"type": "Armature", "skeleton": "Skeletal/TestBear/TestBear_ske"}]},
        {"name": "Role", "components": [{"type": "Animator", "controller": "clips/Test/Bear"}]}
    ]})");
    auto* ray = GameObject::Find("Ray")->GetComponent<Armature>();
    auto* book = GameObject::Find("Book")->GetComponent<Armature>();
    auto* hidden = GameObject::FindPath("Hidden")->GetComponent<Armature>();
    auto* role = GameObject::Find("Role")->GetComponent<Animator>();
    ASSERT_TRUE(ray && book && hidden && role);
    EXPECT_FLOAT_EQ(ray->Root()->GetTransform().localScale.x, 0.02f);
    EXPECT_NE(hidden->Part("arm"), nullptr) << "built with the scene even while its object is hidden";
    EXPECT_EQ(role->CurrentState(), "Idle");

    // Both figures started with the scene. "Book" needs 2 s for its two plays and is in its second
    // one here.
    Step(70);  // 1.53 s
    EXPECT_TRUE(ray->IsPlaying());
    EXPECT_EQ(ray->CurrentClip(), "Spin");
    EXPECT_TRUE(book->IsPlaying()) << "two plays of a 1 s clip";
    // 95 steps in all make 94 moved frames, about 2.09 s, so both plays are over.
    Step(25);
    EXPECT_TRUE(book->IsCompleted());
    EXPECT_FALSE(hidden->IsPlaying());
}

TEST_F(AnimArmatureTest, PlayWithoutSkeletonIsASceneFileError) {
    auto document = std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"({"objects": [{"name": "A", "components": [{"type": "Armature", "play": "Play"}]}]})"));
    // The builder is driven by hand to get at its error text. The bad component does not stop the
    // queueing; the failure comes out at Finish.
    Scene scene("Bad");
    SceneBuilder builder("scenes/Bad.json", document, scene);
    ASSERT_TRUE(builder.QueueSceneObjects());
    builder.BuildSome(100);
    EXPECT_FALSE(builder.Finish());
    EXPECT_NE(builder.ErrorText().find("\"play\": needs a \"skeleton\""), std::string::npos) << builder.ErrorText();
}

TEST_F(AnimArmatureTest, BrokenOrMissingSkeletonsAndMissingPictureTypeAreClearErrors) {
    auto* armature = MakeObject("Host")->AddComponent<Armature>();
    LogCapture log;
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"Skeletal/Nope/Nope_ske", "skeleton \"Skeletal/Nope/Nope_ske\": no such file"},
        {"Skeletal/Bad/UnknownParent_ske", "parts[0]: \"parent\" must name a part listed before this one"},
        {"Skeletal/Bad/TrackOnBone_ske", "clips \"Play\": tracks[0] (\"bone\" alpha): part \"bone\" has no picture"},
        {"Skeletal/Bad/PivotWithoutSize_ske", "parts[0]: a \"pivot\" needs the picture's \"size\""},
    };
    // The same armature takes each broken file in turn, and afterwards it must still count as not
    // loaded.
    for (const Case& c : cases) {
        Status status = armature->Load(c.path);
        ASSERT_FALSE(status.Ok()) << c.path;
        EXPECT_NE(status.ErrorMessage().find(c.fragment), std::string::npos) << status.ErrorMessage();
        EXPECT_TRUE(log.Contains("Armature on \"Host\": " + status.ErrorMessage()));
    }
    EXPECT_FALSE(armature->IsLoaded());
    EXPECT_FALSE(armature->Play("Play"));
    EXPECT_TRUE(log.Contains("Armature on \"Host\": nothing loaded to play \"Play\""));

    // The part type is static, so it is set for the class and not for this armature alone. An
    // unknown type costs the pictures and a log line, but Load still succeeds.
    Armature::SetPartType("NoSuchSprite");
    ASSERT_TRUE(armature->Load("Skeletal/TestBear/TestBear_ske").Ok());
    EXPECT_TRUE(log.Contains("no component type \"NoSuchSprite\" with a picture is registered"));
    EXPECT_NE(armature->Part("arm"), nullptr) << "the parts are still built and animate";
    EXPECT_TRUE(armature->GoToProgress("Play", 1));
    EXPECT_FLOAT_EQ(armature->Part("arm")->GetTransform().localRotation, 90);
}

}  // namespace
}  // namespace floe::test
