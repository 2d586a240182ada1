/*
 * Checks clip files and the poses they give, without a player or running frames. Most tests load a
 * clip through ClipLibrary, bind it to an object with an AnimationState, set a time and call
 * Sample, then read the transforms or the TestPicture. SetTime comes before Sample because the
 * pose is written by Sample. The last two tests stay with the library itself: its error messages
 * and its sharing of loaded clips.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipLibrary.h"

namespace floe::test {
namespace {

class AnimClipTest : public AnimFixture {
protected:
    // A failed load is recorded with its message and gives null, so callers that read the clip
    // assert on it first.
    ClipPtr Load(const std::string& path) {
        auto clip = ClipLibrary::Load(path);
        EXPECT_TRUE(clip.Ok()) << (clip.Ok() ? "" : clip.ErrorMessage());
        return clip.Ok() ? *clip : nullptr;
    }
};

TEST_F(AnimClipTest, LinearAndSteppedTracksOnChildPaths) {
    GameObject* root = MakeObject("Mover", "Arm/Hand");
    auto clip = Load("clips/Test/Slide");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Slide");
    EXPECT_FLOAT_EQ(clip->length, 1);
    AnimationState state(clip, "Slide", *root);

    struct Case {
        float time, x, handRotation, armScaleX, armScaleY;
    };
    // Over one second x runs from 0 to 2 and the arm's scale from (1, 1) to (2, 3): at 0.25 s that
    // is x 0.5 and scale (1.25, 1.5). The hand turns to 90 by 0.5 s, holds, and jumps to 180 at 1
    // s.
    const Case cases[] = {
        {0.0f, 0.0f, 0, 1.0f, 1.0f},    {0.25f, 0.5f, 45, 1.25f, 1.5f},
        {0.5f, 1.0f, 90, 1.5f, 2.0f},                                   // the constant key holds 90 ...
        {0.75f, 1.5f, 90, 1.75f, 2.5f}, {1.0f, 2.0f, 180, 2.0f, 3.0f},  // ... until the next key
        {1.5f, 2.0f, 180, 2.0f, 3.0f},                                  // past the last key: its value
    };
    GameObject* arm = root->FindChild("Arm");
    GameObject* hand = root->FindChild("Arm/Hand");
    for (const Case& c : cases) {
        state.SetTime(c.time);
        state.Sample();
        EXPECT_NEAR(root->GetTransform().localPosition.x, c.x, 1e-5) << "t=" << c.time;
        EXPECT_NEAR(hand->GetTransform().localRotation, c.handRotation, 1e-4) << "t=" << c.time;
        EXPECT_NEAR(arm->GetTransform().localScale.x, c.armScaleX, 1e-5) << "t=" << c.time;
        EXPECT_NEAR(arm->GetTransform().localScale.y, c.armScaleY, 1e-5) << "t=" << c.time;
    }
    EXPECT_FLOAT_EQ(root->GetTransform().localPosition.y, 0) << "untouched channels stay as they were";
}

// The clip has no length of its own and eases differently in each of its three seconds.
TEST_F(AnimClipTest, EasedCurvesBetweenKeys) {
    GameObject* root = MakeObject("Eased");
    auto clip = Load("clips/Test/Curves");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 3) << "without a length the last key ends the clip";
    AnimationState state(clip, "Curves", *root);
    // With u as the time since the last key, the values fit u * u for ease in, (1 - u) * (1 - u)
    // for the falling ease out and 3u^2 - 2u^3 for ease in-out: u = 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. The last sample steps back in time, so a pose can't depend on the one before.
    const std::pair<float, float> samples[] = {
        {0.5f, 0.25f},  // ease in from 0 to 1: slow start
        {1.5f, 0.25f},  // ease out from 1 to 0: fast start
        {2.5f, 0.5f},   // ease in-out: halfway at the middle
        {2.25f, 0.15625f},
    };
    for (auto [t, y] : samples) {
        state.SetTime(t);
        state.Sample();
        EXPECT_NEAR(root->GetTransform().localPosition.y, y, 1e-5) << "t=" << t;
    }
}

TEST_F(AnimClipTest, ColourPictureAndActiveThroughTheTarget) {
    GameObject* root = MakeObject("Card", "Panel/Badge");
    GameObject* panel = root->FindChild("Panel");
    GameObject* badge = root->FindChild("Panel/Badge");
    auto* picture = panel->AddComponent<TestPicture>();
    // Differs from the clip's first key in all four channels, so the check below shows that each
    // was written.
    picture->color = {0.2f, 0.9f, 0.3f, 0.7f};
    AnimationState state(Load("clips/Test/Show"), "Show", *root);

    state.SetTime(0);
    state.Sample();
    EXPECT_EQ(picture->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(picture->picture, "Pictures/Test/closed");
    EXPECT_FALSE(badge->ActiveSelf());

    state.SetTime(0.5f);
    state.Sample();
    EXPECT_NEAR(picture->color.a, 0.5f, 1e-5);
    EXPECT_EQ(picture->picture, "Pictures/Test/open");
    EXPECT_TRUE(badge->ActiveSelf());

    // 0.5 and 0.9 s fall under the same picture key, so the second sample must not call SetPicture
    // again.
    int sets = picture->pictureSets;
    state.SetTime(0.9f);
    state.Sample();
    EXPECT_EQ(picture->pictureSets, sets) << "the same picture key is not set again every frame";
}

TEST_F(AnimClipTest, MissingChildOrVisualIsLoggedOnceAndTheRestStillPlays) {
    GameObject* root = MakeObject("Lonely");  // no "Panel", no "Arm"
    AnimationState show(Load("clips/Test/Show"), "Show", *root);
    AnimationState slide(Load("clips/Test/Slide"), "Slide", *root);
    LogCapture log;
    // Three samples of each state, yet each missing child may be logged only once.
    for (float t : {0.2f, 0.4f, 0.6f}) {
        show.SetTime(t);
        show.Sample();
        slide.SetTime(t);
        slide.Sample();
    }
    // The closing quote belongs to the pattern, so a message about "Panel/Badge" is not counted
    // here.
    EXPECT_EQ(log.Count("clip \"clips/Test/Show\" on \"Lonely\": no child \"Panel\""), 1u);
    EXPECT_EQ(log.Count("no child \"Arm/Hand\""), 1u);
    // Slide moves x by 2 per second and was last sampled at 0.6 s.
    EXPECT_NEAR(root->GetTransform().localPosition.x, 1.2f, 1e-5) << "tracks on the object itself still apply";

    // Here the child exists but has no Visual, which is a different message and again logged once
    // over two samples.
    GameObject* bare = MakeObject("Bare", "Panel/Badge");
    AnimationState noVisual(Load("clips/Test/Show"), "Show", *bare);
    noVisual.Sample();
    noVisual.Sample();
    EXPECT_EQ(log.Count("\"Bare/Panel\" has nothing with a colour or picture to animate"), 1u);
}

TEST_F(AnimClipTest, BrokenOrMissingFilesAreClearErrors) {
    // Each fragment must occur somewhere in the message; their order is not checked. Together they
    // pin the file and, inside it, the track, key or line to look at.
    struct Case {
        const char* path;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"clips/Bad/NoSuchClip", {"clip \"clips/Bad/NoSuchClip\": no such file under"}},
        {"clips/Bad/NotJson", {"clips/Bad/NotJson.json", "not valid JSON at line 4"}},
        {"clips/Bad/UnknownProperty", {"UnknownProperty.json", "tracks[0] (\"Arm\" positon.x)", "unknown property"}},
        {"clips/Bad/Backwards", {"Backwards.json", "keys[2]: times must not go backwards"}},
        {"clips/Bad/BadWrap", {"BadWrap.json", "\"wrap\" must be once, loop, pingPong or clampForever"}},
        {"clips/Bad/PictureNumber", {"PictureNumber.json", "keys[0]: a picture value is a resource path"}},
        {"clips/Bad/MixedColor", {"MixedColor.json", "keys[1]: every key needs the same number of values"}},
        {"clips/Bad/Twice", {"Twice.json", "position.y of \"\" is animated twice"}},
    };
    for (const Case& c : cases) {
        auto clip = ClipLibrary::Load(c.path);
        // Stops the test here, because the loop below reads an error message that a loaded clip
        // doesn't have.
        ASSERT_FALSE(clip.Ok()) << c.path;
        for (const char* fragment : c.fragments)
            EXPECT_NE(clip.ErrorMessage().find(fragment), std::string::npos)
                << c.path << ": \"" << clip.ErrorMessage() << "\" lacks \"" << fragment << "\"";
    }
}

TEST_F(AnimClipTest, AClipFileIsReadOnceAndShared) {
    auto a = ClipLibrary::Load("clips/Test/Slide");
    auto b = ClipLibrary::Load("clips/Test/Slide");
    ASSERT_TRUE(a.Ok() && b.Ok());
    // Compares addresses, not contents: a second parse of the file would give an equal clip at
    // another address.
    EXPECT_EQ(a->get(), b->get());
}

}  // namespace
}  // namespace floe::test
