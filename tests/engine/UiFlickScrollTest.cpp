/*
 * Throws, drags, moves and wheels a wide strip of content inside a narrower view, then reads the
 * content's x back. Input takes effect when a frame runs, so gestures alternate input with frames.
 * The length of those frames matters as much as the distance, because a release counts as a flick
 * by how soon it follows the start of the drag. Whichever way the content is moved, it has to stay
 * within the scroll bounds.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/FlickScroll.h"

namespace floe::test {
namespace {

// A 600x200 panel in the middle of the screen (x 660..1260, y 440..640) whose 2000-wide
// content moves on x between -1400 and 0.
class UiFlickScrollTest : public UiFixture {
protected:
    UiFlickScrollTest() {
        view = Centered(canvas, "View", {600, 200});
        Fill(view, {0.1f, 0.1f, 0.1f, 1});
        content = MakeElement(view, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {2000, 200});
        scroll = view->AddComponent<FlickScroll>();
        scroll->target = Handle<UiRect>(content->GetComponent<UiRect>());
        // Content 2000 wide in a view of 600 can go to 600 - 2000 = -1400 before its right edge
        // meets the view's; at 0 the left edges meet.
        scroll->minPosition = -1400;
        scroll->maxPosition = 0;
        Step();
    }
    float X() { return content->GetComponent<UiRect>()->AnchoredPosition().x; }
    // Presses, drags `distance` on x in `frames` frames of `frameTime` and lifts.
    void Flick(float distance, int frames, float frameTime) {
        Vec2 from{1200, 540};
        input.FingerDown(3, from);
        engine.Frame(frameTime);
        input.FingerMove(3, from + Vec2{distance * 0.1f, 0});  // the drag begins here
        engine.Frame(frameTime);
        // With zero frames the loop is skipped, so nothing is divided by zero, and the remaining
        // nine tenths arrive with the release.
        for (int i = 1; i <= frames; ++i) {
            input.FingerMove(3, from + Vec2{distance * (0.1f + 0.9f * float(i) / float(frames)), 0});
            engine.Frame(frameTime);
        }
        input.FingerUp(3, from + Vec2{distance, 0});
        engine.Frame(frameTime);
    }

    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    FlickScroll* scroll = nullptr;
};

TEST_F(UiFlickScrollTest, AQuickReleaseGlidesLongerTheQuickerItIsAndASlowOneDoesNot) {
    // The factors fit 0.96 + 0.04 * (1 - t / 0.3), with t the time from the drag's start to the
    // release: two frames are 0.1 s and leave 2/3, one is 0.05 s and leaves 5/6. Six frames are
    // 0.3 s, where nothing is left, and that release is no flick.
    struct Case {
        int frames;  // of 0.05 s between the drag's start and the release
        bool flick;
        float factor;
    } cases[] = {
        {2, true, 0.96f + 0.04f * 2 / 3},
        {1, true, 0.96f + 0.04f * 5 / 6},
        {6, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        content->GetComponent<UiRect>()->SetAnchoredPosition({-700, 0});
        // One frame fewer is passed because the release runs a frame of its own.
        Flick(-300, c.frames - 1, 0.05f);
        EXPECT_EQ(scroll->Flicked(), c.flick);
        if (c.flick) {
            EXPECT_NEAR(scroll->GlideFactor(), c.factor, 1e-4);
        }
        EXPECT_LT(scroll->DragSpeed(), 0);
        EXPECT_FALSE(scroll->Forward()) << "the last step went left";
        float released = X();
        Step(3);
        if (c.flick) {
            EXPECT_LT(X(), released - 10) << "it glides on the way it was thrown";
        } else {
            EXPECT_NEAR(X(), released, 1e-3);
        }
        Step(400);
        float settled = X();
        // Compared exactly: the glide has to come to a full stop, not creep on by ever smaller
        // steps.
        Step(5);
        EXPECT_EQ(X(), settled) << "the glide has settled";
        EXPECT_GE(X(), scroll->minPosition);
    }
}

TEST_F(UiFlickScrollTest, ADragPushingPastAnEdgeIsPinnedThereWithNoVelocity) {
    // Unpinned, the drags would end at -50 + 400 = 350 and -1350 - 400 = -1750.
    struct Case {
        float start, distance, pinned;
    } cases[] = {{-50, 400, 0}, {-1350, -400, -1400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        content->GetComponent<UiRect>()->SetAnchoredPosition({c.start, 0});
        Drag({960, 540}, {960 + c.distance, 540}, 8);
        EXPECT_EQ(scroll->FollowPosition().x, c.pinned);
        // The followed position is at the edge at once; the content may trail it and gets these
        // frames to arrive.
        Step(10);
        EXPECT_NEAR(X(), c.pinned, 1e-3);
        EXPECT_NEAR(scroll->FollowVelocity().x, 0, 1e-6) << "once at the edge the follow stops";
        Lift({960 + c.distance, 540});
        Step(60);
        EXPECT_GE(X(), -1400);
        EXPECT_LE(X(), 0);
    }
}

TEST_F(UiFlickScrollTest, AProgrammedMoveGoesAtAFixedPaceArrivesExactlyAndIgnoresDrags) {
    content->GetComponent<UiRect>()->SetAnchoredPosition({-100, 0});
    int arrived = 0;
    scroll->MoveTo({-400, 0}, [&] { ++arrived; });
    Step();
    // One frame covers 70 of the 300, so x goes -170, -240, -310, -380 and the fifth frame stops
    // at -400. The drag takes frames two to four, all within the move.
    EXPECT_NEAR(X(), -170, 1e-3);
    Drag({960, 540}, {1160, 540}, 2);  // ignored while it moves
    Step(4);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(X(), -400);
    EXPECT_FALSE(scroll->Moving());
    Lift({1160, 540});
}

TEST_F(UiFlickScrollTest, AWheelNotchOverTheViewStepsItAndElsewhereDoesNothing) {
    // A positive vertical notch raises x towards 0 and a positive sideways one lowers it. The
    // whole distance is expected after a single frame.
    struct Case {
        Vec2 at, notches;
        float x;
    } cases[] = {
        {{960, 540}, {0, -2}, -700 - 2 * FlickScroll::WHEEL_STEP},  // towards the player: on
        {{960, 540}, {0, 1}, -700 + FlickScroll::WHEEL_STEP},
        {{960, 540}, {0, 20}, 0},                              // kept to the bounds
        {{960, 900}, {0, -1}, -700},                           // off the view
        {{960, 540}, {1, 0}, -700 - FlickScroll::WHEEL_STEP},  // a sideways wheel to the right
    };
    for (const Case& c : cases) {
        content->GetComponent<UiRect>()->SetAnchoredPosition({-700, 0});
        input.MouseWheel(c.at, c.notches);
        Step();
        EXPECT_NEAR(X(), c.x, 1e-3) << c.at.y << " " << c.notches.x << "," << c.notches.y;
    }
}

}  // namespace
}  // namespace floe::test
