#include <gtest/gtest.h>

#include "ScrollViewFixture.h"
#include "game/screens/DragScroll.h"

namespace floe::test {
namespace {

// A 400x400 vertical panel (x 760..1160, y 340..740) whose content may move up 300, read
// from scene data with a flick time of 0.2 s.
class DragScrollTest : public ScrollViewFixture {
protected:
    DragScrollTest() {
        GameObject* root = Load("DragPanel");
        panel = root ? root->ChildComponent<DragScroll>("Panel") : nullptr;
        content = root ? root->ChildComponent<UiRect>("Panel/Content") : nullptr;
        Step();
    }
    float Y() { return content->AnchoredPosition().y; }

    DragScroll* panel = nullptr;
    UiRect* content = nullptr;
};

TEST_F(DragScrollTest, SceneDataSetsTheAxisBoundsAndFlickTime) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->axis, ScrollAxis::VERTICAL);
    EXPECT_EQ(panel->MaxLeft(), 0);
    EXPECT_EQ(panel->MaxRight(), 300);
    EXPECT_EQ(panel->flickTime, 0.2f);
    EXPECT_EQ(DragScroll::_oldSmoothTime, 0.96f);

    input.MouseWheel({960, 540}, {0, -1});  // towards the player: further down the list
    Step();
    EXPECT_NEAR(Y(), 100, 1e-3);
    input.MouseWheel({960, 540}, {0, -5});
    Step();
    EXPECT_NEAR(Y(), 300, 1e-3) << "kept to MaxRight";

    // Released 0.25 s after the drag began: slow for this panel, so no glide.
    content->SetAnchoredPosition({0, 100});
    input.FingerDown(3, {960, 400});
    engine.Frame(0.05f);
    input.FingerMove(3, {960, 420});
    engine.Frame(0.05f);
    for (int i = 1; i <= 5; ++i) {
        input.FingerMove(3, {960, 420 + 16.0f * float(i)});
        engine.Frame(0.05f);
    }
    input.FingerUp(3, {960, 500});
    engine.Frame(0.05f);
    EXPECT_FALSE(panel->Flicked());
    EXPECT_TRUE(panel->IsForward()) << "the last step went up";
    float released = Y();
    Step(10);
    EXPECT_NEAR(Y(), released, 1e-3);
}

// Arrival is judged on x alone, so on a vertical panel a move is placed in its first frame.
TEST_F(DragScrollTest, MoveToTargetOnAVerticalPanelArrivesAtOnce) {
    ASSERT_NE(panel, nullptr);
    int arrived = 0;
    panel->MoveToTarget({0, 250}, [&] { ++arrived; });
    Step();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Y(), 250);
    EXPECT_EQ(panel->TargetPos().y, 250);
    EXPECT_FALSE(panel->Moving());
}

}  // namespace
}  // namespace floe::test
