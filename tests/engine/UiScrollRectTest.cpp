/*
 * Drives scrolling lists and scroll bars with simulated touches on a whole canvas and reads back
 * where things ended up. One fixture builds a masked view over a taller grid of buttons and
 * records row clicks and the reported vertical position; the other builds a bar on its own and
 * records its values. Tests act through a gesture or a setter, run frames with Step where needed,
 * then compare offsets, normalized positions or handle anchors. Drag leaves the finger down, so a
 * gesture can be checked both before and after Lift.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollRect.h"

namespace floe::test {
namespace {

// A 400x400 vertical list in the middle of the screen (x 760..1160, y 340..740) showing 4 of
// its 12 rows of 100; each row is a button.
class UiScrollRectTest : public UiFixture {
protected:
    UiScrollRectTest() {
        GameObject* view = Centered(canvas, "View", {400, 400});
        Fill(view, {0.1f, 0.1f, 0.1f, 1});
        view->AddComponent<RectMask>();
        // Anchored and pivoted at its top edge, the content hangs from the top of the view: an
        // anchored y of 0 shows row 0, and a larger y moves the content up to bring in later rows.
        GameObject* content = MakeElement(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
        auto* grid = content->AddComponent<GridLayout>();
        grid->cellSize = {400, 100};
        grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
        grid->constraintCount = 1;
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PREFERRED_SIZE;
        for (int i = 0; i < 12; ++i) {
            // The 10x10 given here does not last: the grid makes each row a 400x100 cell, which is
            // why a tap at y 590 lands on row 1 (y 540..640).
            GameObject* row = Centered(content, "Row" + std::to_string(i), {10, 10});
            Fill(row, {0.2f, 0.5f, 0.9f, 1});
            row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->SetContent(content->GetComponent<UiRect>());
        scroll->onValueChanged.AddListener([this](Vec2 p) { reported.push_back(p.y); });
        Step();
    }
    float ContentY() { return scroll->Content()->AnchoredPosition().y; }

    GameObject* canvas = MakeCanvas("Canvas");
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
    std::vector<float> reported;
};

TEST_F(UiScrollRectTest, ContentGrowsWithItsListAndRowsAreClickableOnlyInTheView) {
    EXPECT_NEAR(scroll->Content()->Size().y, 1200, 0.01) << "the fitter sized the content to the grid";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4) << "the top is showing";
    Tap({960, 590});
    Tap({960, 190});  // row 5 lies below the view: masked
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(UiScrollRectTest, DragMovesTheContentWithTheFingerAndCancelsTheRowsClick) {
    Drag({960, 400}, {960, 800}, 8);
    // Content of 1200 in a view of 400 can travel 800. Moving the finger up by 400 goes half way,
    // and the normalized position, which is 1 at the top, falls to 1 - 400/800 = 0.5.
    EXPECT_NEAR(ContentY(), 400, 0.01);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.5f, 1e-4);
    Lift({960, 800});
    EXPECT_EQ(clicked, std::vector<int>{}) << "the press began on row 3";
}

TEST_F(UiScrollRectTest, PastTheEdgeTheMovementTypeDecides) {
    struct Case {
        MovementType type;
        float held, released;
    } cases[] = {
        // Pulled 200 past the top of a 400 view, elastic content shows (1 - 1/1.275) * 400.
        {MovementType::ELASTIC, -86.27f, 0},
        {MovementType::CLAMPED, 0, 0},
        {MovementType::UNRESTRICTED, -200, -200},
    };
    // Without inertia the release adds no glide, so what happens in the 45 frames after it comes
    // from the movement type alone.
    scroll->inertia = false;
    for (const Case& c : cases) {
        scroll->movementType = c.type;
        scroll->Content()->SetAnchoredPosition({0, 0});
        Step();
        Drag({960, 600}, {960, 400}, 5);
        EXPECT_NEAR(ContentY(), c.held, 0.05) << int(c.type);
        Lift({960, 400});
        Step(45);
        EXPECT_NEAR(ContentY(), c.released, 0.5) << int(c.type);
    }
}

TEST_F(UiScrollRectTest, AFlickGlidesOnInRealTimeSlowsAndStaysInBounds) {
    engine.Clock().SetTimeScale(0);  // lists scroll while the game is frozen
    Drag({960, 400}, {960, 600}, 2);
    Lift({960, 600});
    float released = ContentY();
    Step(5);
    EXPECT_GT(ContentY(), released + 20) << "it goes on after the finger left";
    // 300 frames are about 6.7 s, enough for the glide to die out completely. 800 is the furthest
    // the content may go, with its last row at the bottom of the view.
    Step(300);
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_LE(ContentY(), 800.01f);
    EXPECT_GT(ContentY(), released + 20);

    // A press stops a glide.
    scroll->Content()->SetAnchoredPosition({0, 100});
    // Left running, 2000 units a second would carry the content about 133 units in the three
    // frames below, so staying at 100 shows that the press took the speed away.
    scroll->SetVelocity({0, 2000});
    input.FingerDown(3, {960, 500});
    Step(3);
    EXPECT_NEAR(ContentY(), 100, 0.01);
    Lift({960, 500});
}

TEST_F(UiScrollRectTest, AScrollBarMirrorsAndDrivesThePosition) {
    GameObject* barObject = MakeElement(canvas, "Bar", {1, 0}, {1, 1}, {1, 0.5f}, {40, 0});
    Fill(barObject, {0.3f, 0.3f, 0.3f, 1});
    GameObject* area = MakeElement(barObject, "Sliding", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    GameObject* handle = MakeElement(area, "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    Fill(handle, {1, 1, 1, 1});
    auto* bar = barObject->AddComponent<ScrollBar>();
    bar->direction = ScrollDirection::BOTTOM_TO_TOP;
    bar->SetHandleRect(handle->GetComponent<UiRect>());
    scroll->SetVerticalScrollbar(bar);
    scroll->Content()->SetAnchoredPosition({0, 200});
    Step();
    // The size is the visible share of the content, 400/1200. The value matches the normalized
    // position, 1 - 200/800, and needs the bottom-to-top direction so that 1 means the top on both
    // sides.
    EXPECT_NEAR(bar->Size(), 1 / 3.0f, 1e-4);
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-4);

    scroll->SetNormalizedPosition({0, 0});
    Step();
    EXPECT_NEAR(ContentY(), 800, 0.01) << "the bottom row at the bottom of the view";
    EXPECT_NEAR(bar->Value(), 0, 1e-4);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0, 1e-4);

    bar->SetValue(0.5f);
    Step();
    EXPECT_NEAR(ContentY(), 400, 0.01);
}

class UiScrollBarTest : public UiFixture {
protected:
    // A 400x40 bar (x 760..1160, y 220..260) with its handle a quarter of its length.
    UiScrollBarTest() {
        GameObject* o = Centered(canvas, "Bar", {400, 40}, {0, -300});
        Fill(o, {0.3f, 0.3f, 0.3f, 1});
        GameObject* area = MakeElement(o, "Sliding", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        handle = MakeElement(area, "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})->GetComponent<UiRect>();
        Fill(&handle->Object(), {1, 1, 1, 1});
        bar = o->AddComponent<ScrollBar>();
        // A quarter of 400 makes the handle 100 wide and leaves it 300 to travel; the distances
        // dragged in the tests depend on both.
        bar->SetSize(0.25f);
        bar->SetHandleRect(handle);
        bar->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        Step();
    }
    GameObject* canvas = MakeCanvas("Canvas");
    UiRect* handle = nullptr;
    ScrollBar* bar = nullptr;
    std::vector<float> values;
};

// The handle begins at value * (1 - size) along the bar, or at (1 - value) * (1 - size) for the
// two reversed directions: right to left at 0.2 gives 0.8 * 0.75 = 0.6, ending at 0.85. Across the
// bar it fills 0 to 1.
TEST_F(UiScrollBarTest, TheHandleStandsForValueAndSizeInEachDirection) {
    struct Case {
        ScrollDirection direction;
        float value;
        Vec2 anchorMin, anchorMax;
    } cases[] = {
        {ScrollDirection::LEFT_TO_RIGHT, 0.5f, {0.375f, 0}, {0.625f, 1}},
        {ScrollDirection::RIGHT_TO_LEFT, 0.2f, {0.6f, 0}, {0.85f, 1}},
        {ScrollDirection::BOTTOM_TO_TOP, 1, {0, 0.75f}, {1, 1}},
        {ScrollDirection::TOP_TO_BOTTOM, 0, {0, 0.75f}, {1, 1}},
    };
    for (const Case& c : cases) {
        bar->direction = c.direction;
        bar->SetValue(c.value);
        bar->SetSize(0.25f);
        // No frame runs before these checks, so the setters must have moved the anchors by the
        // time they return.
        EXPECT_NEAR(handle->anchorMin.x, c.anchorMin.x, 1e-5) << int(c.direction);
        EXPECT_NEAR(handle->anchorMin.y, c.anchorMin.y, 1e-5) << int(c.direction);
        EXPECT_NEAR(handle->anchorMax.x, c.anchorMax.x, 1e-5) << int(c.direction);
        EXPECT_NEAR(handle->anchorMax.y, c.anchorMax.y, 1e-5) << int(c.direction);
    }
}

TEST_F(UiScrollBarTest, DraggingTheHandleAndPressingTheTrackSetTheValue) {
    Drag({810, 240}, {960, 240}, 3);  // the handle's middle to the bar's middle
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    EXPECT_TRUE(bar->IsPointerDown());
    Lift({960, 240});
    EXPECT_FALSE(bar->IsPointerDown());
    // The handle spans 910..1010 and is gripped 30 left of its middle. Moving 75 of the 300 adds
    // 0.25; centring it on the finger instead would give 0.65.
    Drag({930, 240}, {1005, 240}, 2);  // taken off-centre, it keeps its grip
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-4);
    Lift({1005, 240});
    // Centred on 770, the handle would begin at 720, before the bar's start at 760, so the value
    // is held at 0.
    Tap({770, 240});  // beside the handle: it jumps there
    EXPECT_NEAR(bar->Value(), 0, 1e-4);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 0);

    bar->interactable = false;
    Tap({1150, 240});
    EXPECT_EQ(bar->Value(), 0);
}

}  // namespace
}  // namespace floe::test
