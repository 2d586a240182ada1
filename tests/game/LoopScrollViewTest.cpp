/*
 * Drives a recycling list with swipes, its scroll bar and the wheel, and checks that a few views
 * can stand for a much longer list. A view's name is the list position it shows, so names and
 * screen positions together tell whether the ring is in order. The fixture loads the scene,
 * listens to the list's events and steps once. Tests then move the content and call Fault, which
 * compares the views with the list's own ends and counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScrollViewFixture.h"
#include "game/screens/LoopScrollView.h"

namespace floe::test {
namespace {

// An 800-wide list (x 560..1360) of eight 100-wide views over a list of 40.
class LoopScrollViewTest : public ScrollViewFixture {
protected:
    LoopScrollViewTest() {
        root = Load("LoopList");
        list = root ? root->ChildComponent<LoopScrollView>("List") : nullptr;
        // A constructor cannot use ASSERT, so a failed load leaves list null and the tests check
        // it first.
        if (list) {
            // The listeners go in before the first Step, so the set-up event is caught as well;
            // told must end up holding a single 8.
            list->InitEvent.AddListener([this](int views) { told.push_back(views); });
            list->MoveUpEvent.AddListener([this](GameObject& v, int at) { Note(v, at); });
            list->MoveDownEvent.AddListener([this](GameObject& v, int at) { Note(v, at); });
        }
        Step();
    }
    void Note(GameObject& view, int at) {
        ++recycled;
        // The view must already carry its new name when the event is sent. Mismatches are
        // collected rather than checked here, so a test can compare the whole record at its end.
        if (view.Name() != std::to_string(at)) wrongNames.push_back(view.Name() + " told " + std::to_string(at));
    }
    static float ScreenX(const GameObject& o) { return o.GetComponent<UiRect>()->LocalToScreen({0, 0}).x; }
    // Empty when, left to right, the views show consecutive list positions a spacing apart,
    // and the ends and counters the list keeps agree with them.
    std::string Fault() const {
        // Sorts a copy, because recycling moves views on screen without the ring's order
        // following: the leftmost one can be at any index.
        std::vector<GameObject*> views = list->Items();
        std::sort(views.begin(), views.end(), [](auto* a, auto* b) { return ScreenX(*a) < ScreenX(*b); });
        for (size_t i = 1; i < views.size(); ++i) {
            if (std::stoi(views[i]->Name()) != std::stoi(views[i - 1]->Name()) + 1)
                return "views " + views[i - 1]->Name() + " and " + views[i]->Name() + " side by side";
            if (std::fabs(ScreenX(*views[i]) - ScreenX(*views[i - 1]) - 100) > 0.01f)
                return "uneven at " + views[i]->Name();
        }
        // One and Last are indices into the ring, not list positions, so they are compared by the
        // view they point at.
        if (views.front() != list->Items()[size_t(list->One())]) return "One is not the leftmost view";
        if (views.back() != list->Items()[size_t(list->Last())]) return "Last is not the rightmost view";
        // The counters run one ahead of the names: views 0 to 7 go with 1 and 8.
        if (std::stoi(views.front()->Name()) != list->LoadFirstItem() - 1) return "LoadFirstItem disagrees";
        if (std::stoi(views.back()->Name()) != list->LoadLastItem() - 1) return "LoadLastItem disagrees";
        return {};
    }
    float ContentX() { return list->GridTran()->GetComponent<UiRect>()->AnchoredPosition().x; }

    GameObject* root = nullptr;
    LoopScrollView* list = nullptr;
    std::vector<int> told;
    std::vector<std::string> wrongNames;
    int recycled = 0;
};

TEST_F(LoopScrollViewTest, AtRestNothingIsRecycled) {
    ASSERT_NE(list, nullptr);
    Step(20);
    EXPECT_EQ(recycled, 0) << "the views laid out in the scene are in the band";
    EXPECT_EQ(list->Items().front()->Name(), "0");
    Swipe({1300, 540}, {1000, 540}, 20);  // slow: no glide
    Step(5);
    int moved = recycled;
    EXPECT_GT(moved, 0);
    Step(20);
    EXPECT_EQ(recycled, moved) << "a moved list comes to rest too";
}

TEST_F(LoopScrollViewTest, SetUpMeasuresTheRingFromTheViews) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(told, std::vector<int>{8});
    EXPECT_EQ(list->ItemLen(), 8) << "the template child is not a view";
    EXPECT_EQ(list->NeedMoveDistance(), -800);
    // The outer views centre on 610 (560 + 50) and 1310 (560 + 750), and the band reaches 200
    // beyond the first and 300 beyond the last, from 410 to 1610.
    EXPECT_EQ(list->FirstPos(), 610 - 200);
    EXPECT_EQ(list->LastPos(), 1310 + 300);
    // For 40 entries this is -3040, and for 100 it is -9040; SetMaxLen takes effect without a
    // further step.
    EXPECT_EQ(list->MaxLeft(), (-100.0f * 40 + 960));
    list->SetMaxLen(100);
    EXPECT_EQ(list->MaxLeft(), (-100.0f * 100 + 960));
}

TEST_F(LoopScrollViewTest, DraggingFarBothWaysKeepsEveryViewOnItsListPosition) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Fault(), "");
    for (int i = 0; i < 6; ++i) {
        Swipe({1300, 540}, {700, 540}, 12);
        Step(20);
        ASSERT_EQ(Fault(), "") << "after leftward swipe " << i;
    }
    EXPECT_GT(list->LoadFirstItem(), 20) << "the list has moved on well past one ring";
    EXPECT_LT(ContentX(), -2000);
    // Twice as many swipes as before, 7200 pixels of finger travel against 3600, so the list is
    // pushed past its start and names go negative.
    for (int i = 0; i < 12; ++i) {
        Swipe({700, 540}, {1300, 540}, 12);
        Step(20);
        ASSERT_EQ(Fault(), "") << "after rightward swipe " << i;
    }
    EXPECT_LT(list->LoadFirstItem(), 0) << "back past the list's start";
    EXPECT_FALSE(list->CanDragDown());
    EXPECT_EQ(wrongNames, std::vector<std::string>{});
}

TEST_F(LoopScrollViewTest, TheScrollBarFollowsTheContentAndDrivesItWhileHeld) {
    ASSERT_NE(list, nullptr);
    GameObject* bar = root->FindChild("Bar");
    // Half of -3040 is -1520, which the bar must show as 0.5 after one step.
    list->GridTran()->GetComponent<UiRect>()->SetAnchoredPosition({list->MaxLeft() / 2, 0});
    Step();
    EXPECT_NEAR(bar->GetComponent<ScrollBar>()->Value(), 0.5f, 1e-4);
    input.FingerDown(4, {560 + 800 * 0.25f, 340});
    Step(2);
    EXPECT_TRUE(list->IsDown());
    // Compared with the bar's own value, not with 0.25, so the check is only about content
    // following the bar.
    EXPECT_NEAR(ContentX(), list->MaxLeft() * bar->GetComponent<ScrollBar>()->Value(), 1e-2);
    input.FingerUp(4, {760, 340});
    Step();
}

TEST_F(LoopScrollViewTest, TheWheelOverTheListScrollsIt) {
    ASSERT_NE(list, nullptr);
    float before = ContentX();
    input.MouseWheel({960, 540}, {0, -3});
    Step();
    EXPECT_NEAR(ContentX(), before - 3 * FlickScroll::WHEEL_STEP, 1e-3);
    Step(5);
    EXPECT_EQ(Fault(), "");
}

}  // namespace
}  // namespace floe::test
