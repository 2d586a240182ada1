/*
 * Checks where GridLayout puts its children and how ContentSizeFitter sizes an element to its
 * content. The fixture builds one grid with five cells; a test changes settings or children, calls
 * Step so that layout runs, and reads the resulting rectangles through At. Expected positions are
 * bottom left corners in canvas units with y pointing up, so rows filled from the top have falling
 * y values. Cells are 110 apart across (100 + 10) and 55 apart down (50 + 5).
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"

namespace floe::test {
namespace {

// A 500x400 grid in the middle of the screen (x 710..1210, y 340..740) with cells of 100x50,
// spacing 10 by 5 and padding left 5, right 7, top 3, bottom 9.
class UiGridLayoutTest : public UiFixture {
protected:
    // The canvas initialiser has already run when this body starts, so the grid can be parented to
    // it.
    UiGridLayoutTest() {
        gridObject = Centered(canvas, "Grid", {500, 400});
        grid = gridObject->AddComponent<GridLayout>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        float pad[4] = {5, 7, 3, 9};
        // Padding is a plain array in the order left, right, top, bottom, so it is filled by
        // copying.
        std::copy(pad, pad + 4, grid->padding);
        for (int i = 0; i < 5; ++i) Cell(i);
    }
    // The values differ from the 100x50 cells the tests expect, and the pivot differs between odd
    // and even cells, so results match only if the grid overrides them.
    GameObject* Cell(int i) {
        // Placed anywhere with any anchors and pivot: the grid decides.
        return MakeElement(gridObject, "Cell" + std::to_string(i), {0.3f, 0.6f}, {0.3f, 0.6f},
                           {i % 2 ? 0.0f : 0.5f, 0.25f}, {33, 44}, {float(i * 7), 11});
    }
    // Finds the cell by name, not by its place in the grid, so a test can follow one cell while
    // others are hidden or added. The index must belong to an existing cell, as the lookup is not
    // checked.
    Rect At(int i) {
        return gridObject->FindChild("Cell" + std::to_string(i))->GetComponent<UiRect>()->Layout().CanvasBounds();
    }

    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* gridObject = nullptr;
    GridLayout* grid = nullptr;
};

// From the upper left, cell 0 starts at x 710 + 5 = 715 and y 740 - 3 - 50 = 687; the next column
// is at 825 and the next rows at 632 and 577. From the lower right it starts at x 1210 - 7 - 100 =
// 1103 and y 340 + 9 = 349, and the cells run leftwards and upwards.
TEST_F(UiGridLayoutTest, CellsFollowTheCornerTheAxisAndTheConstraint) {
    struct Cell {
        int index;
        float x, y;  // bottom left on the canvas
    };
    struct Case {
        const char* what;
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        // Lists just the cells that tell the arrangements apart. In the flexible case 488 is 500
        // less 12 of padding: four columns need 430 and five need 540, so cell 4 wraps. With two
        // fixed rows, five cells need three columns, so a horizontal fill starts its second row at
        // cell 3.
        std::vector<Cell> cells;
    } cases[] = {
        {"two columns from the upper left",
         GridCorner::UPPER_LEFT,
         GridAxis::HORIZONTAL,
         GridConstraint::FIXED_COLUMN_COUNT,
         2,
         {{0, 715, 687}, {1, 825, 687}, {2, 715, 632}, {4, 715, 577}}},
        {"two columns from the lower right",
         GridCorner::LOWER_RIGHT,
         GridAxis::HORIZONTAL,
         GridConstraint::FIXED_COLUMN_COUNT,
         2,
         {{0, 1103, 349}, {1, 993, 349}, {2, 1103, 404}}},
        {"two rows filled column by column",
         GridCorner::UPPER_LEFT,
         GridAxis::VERTICAL,
         GridConstraint::FIXED_ROW_COUNT,
         2,
         {{0, 715, 687}, {1, 715, 632}, {2, 825, 687}, {4, 935, 687}}},
        {"as many columns as fit 488 units",
         GridCorner::UPPER_LEFT,
         GridAxis::HORIZONTAL,
         GridConstraint::FLEXIBLE,
         0,
         {{3, 1045, 687}, {4, 715, 632}}},
        {"two rows from the upper right",
         GridCorner::UPPER_RIGHT,
         GridAxis::HORIZONTAL,
         GridConstraint::FIXED_ROW_COUNT,
         2,
         {{0, 1103, 687}, {2, 883, 687}, {3, 1103, 632}}},
    };
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        // A count of 0 marks the flexible case, which leaves the previous constraintCount in
        // place.
        if (c.count) grid->constraintCount = c.count;
        Step();
        for (const Cell& cell : c.cells) {
            Rect r = At(cell.index);
            EXPECT_NEAR(r.x, cell.x, 0.01) << c.what << ", cell " << cell.index;
            EXPECT_NEAR(r.y, cell.y, 0.01) << c.what << ", cell " << cell.index;
            EXPECT_NEAR(r.width, 100, 0.01) << c.what;
            EXPECT_NEAR(r.height, 50, 0.01) << c.what;
        }
    }
}

TEST_F(UiGridLayoutTest, ItLaysOutAgainOnlyWhenItsChildrenOrSettingsChange) {
    // constraintCount is not set here, so the two columns expected below rest on its default.
    grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    Step();
    EXPECT_EQ(grid->Columns(), 2);
    EXPECT_EQ(grid->Rows(), 3);

    // Moved by code, a cell stays where it was put while nothing else changes.
    UiRect* moved = gridObject->FindChild("Cell4")->GetComponent<UiRect>();
    // Cell 4 stands at x 715, so it should still be at 1015 after three more frames.
    moved->SetAnchoredPosition(moved->AnchoredPosition() + Vec2{300, 0});
    Step(3);
    EXPECT_NEAR(At(4).x, 1015, 0.01);

    // The visible order becomes 0, 2, 3, 4. Cell 2 moves to the second column of the first row,
    // and cell 4 to the second column of the second, at (825, 632).
    gridObject->FindChild("Cell1")->SetActive(false);
    Step();
    EXPECT_NEAR(At(2).x, 825, 0.01) << "cell 2 takes the hidden cell's place";
    EXPECT_NEAR(At(2).y, 687, 0.01);
    EXPECT_NEAR(At(4).x, 825, 0.01) << "and the moved cell is put back in line";
    EXPECT_NEAR(At(4).y, 632, 0.01);

    // Cell 5 is the fifth visible child, so it opens the third row.
    Cell(5);
    Step();
    EXPECT_NEAR(At(5).x, 715, 0.01) << "a new child joins at the end";
    EXPECT_NEAR(At(5).y, 577, 0.01);

    grid->spacing = {20, 5};
    Step();
    // The second column is now at 715 + 100 + 20.
    EXPECT_NEAR(At(2).x, 835, 0.01);
}

TEST_F(UiGridLayoutTest, AFitterSizesTheGridToItsRows) {
    grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    auto* fitter = gridObject->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PREFERRED_SIZE;
    Step();
    // 3 rows of 50 with 2 gaps of 5, and 3 + 9 of padding; the width is left alone.
    Vec2 size = gridObject->GetComponent<UiRect>()->Size();
    EXPECT_NEAR(size.y, 172, 0.01);
    EXPECT_NEAR(size.x, 500, 0.01);
    // Two columns of 100 with one gap of 10 make the 210. The preferred width is reported even
    // though the fitter does not apply it.
    EXPECT_NEAR(grid->PreferredSize().x, 5 + 7 + 210, 0.01);
    Cell(5);
    Cell(6);
    Step();
    // Seven cells need four rows: 200 + 3 gaps of 5 + 12 of padding = 227.
    EXPECT_NEAR(gridObject->GetComponent<UiRect>()->Size().y, 227, 0.01);
    // The grid grows evenly about the middle of the screen, so its top edge is at 540 + 113.5, and
    // the first row's top lies 3 of padding below that.
    EXPECT_NEAR(At(0).y + 50, 540 + 227 / 2.0f - 3, 0.01) << "the first row keeps to the top";
}

TEST_F(UiGridLayoutTest, AFitterSizesATextToItsWords) {
    GameObject* label = Centered(canvas, "Label", {10, 10});
    auto* text = label->AddComponent<Text>();
    // Without wrapping the text stays on one line, so its preferred width follows the words and
    // not the 10 units the label starts with.
    text->wrap = false;
    text->SetText("Floe");
    label->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PREFERRED_SIZE;
    Step();
    float shortWidth = label->GetComponent<UiRect>()->Size().x;
    EXPECT_NEAR(shortWidth, text->PreferredSize().x, 0.01);
    EXPECT_GT(shortWidth, 40);
    text->SetText("Floe on the ice");
    Step();
    // Only a rough ratio is checked, because the exact width depends on the font.
    EXPECT_GT(label->GetComponent<UiRect>()->Size().x, shortWidth * 2);
    EXPECT_NEAR(label->GetComponent<UiRect>()->Size().y, 10, 0.01) << "the other axis is left alone";
}

}  // namespace
}  // namespace floe::test
