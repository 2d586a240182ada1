/*
 * Places children in equal cells by writing their anchors, sizeDelta and position. Refresh
 * compares a Snapshot of the layout's inputs with the last one and stops when they match, unless
 * SetDirty was called. Otherwise Grid turns the child count into columns and rows, and each
 * child's index gives its cell. PreferredSize uses the same Grid result, so measuring and placing
 * agree.
 */
#include "GridLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/EnumField.h"
#include "engine/render/UiRect.h"

namespace floe {

void GridLayout::Load(FieldReader& f) {
    f.Read("cellSize", cellSize);
    f.Read("spacing", spacing);
    std::vector<float> pad;
    if (f.Read("padding", pad)) {
        // A list of the wrong length is reported and the earlier padding stays.
        if (pad.size() != 4)
            f.Fail("padding", "expected [left, right, top, bottom]");
        else
            std::copy(pad.begin(), pad.end(), padding);
    }
    ReadEnum(f, "startCorner", startCorner,
             {{"upperLeft", GridCorner::UPPER_LEFT},
              {"upperRight", GridCorner::UPPER_RIGHT},
              {"lowerLeft", GridCorner::LOWER_LEFT},
              {"lowerRight", GridCorner::LOWER_RIGHT}});
    ReadEnum(f, "startAxis", startAxis, {{"horizontal", GridAxis::HORIZONTAL}, {"vertical", GridAxis::VERTICAL}});
    ReadEnum(f, "constraint", constraint,
             {{"flexible", GridConstraint::FLEXIBLE},
              {"fixedColumnCount", GridConstraint::FIXED_COLUMN_COUNT},
              {"fixedRowCount", GridConstraint::FIXED_ROW_COUNT}});
    if (f.Read("constraintCount", constraintCount) && constraintCount < 1) {
        f.Fail("constraintCount", "must be at least 1");
        constraintCount = 1;
    }
}

bool GridLayout::Snapshot::operator==(const Snapshot& o) const {
    return children == o.children && cellSize == o.cellSize && spacing == o.spacing && size == o.size &&
           std::memcmp(padding, o.padding, sizeof padding) == 0 && corner == o.corner && axis == o.axis &&
           constraint == o.constraint && count == o.count;
}

std::vector<GameObject*> GridLayout::LaidOutChildren() const {
    std::vector<GameObject*> list;
    // A child left out here takes no cell, so the ones after it move up. Refresh relies on the
    // UiRect check, as it uses that component without testing for null.
    for (const auto& child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed() && child->GetComponent<UiRect>()) list.push_back(child.get());
    return list;
}

Vec2 GridLayout::OwnSize() const { return UiRect::LayoutOf(Object(), Screen::Width(), Screen::Height()).size; }

void GridLayout::Grid(int n, int& columns, int& rows) const {
    auto fit = [](float room, float cell, float gap) {
        // A row of n cells has n - 1 gaps, so one more gap is added to the room before dividing:
        // room 430 with cell 100 and gap 10 gives 440 / 110 = 4. The 0.001 keeps rounding from
        // losing a cell that just fits, and the outer max gives one cell even when none fits.
        return std::max(1, int(std::floor((room + gap + 0.001f) / std::max(cell + gap, 0.001f))));
    };
    // Divides rounding up, so a part-filled line counts: 7 children at 3 per line give 9 / 3 = 3
    // lines.
    auto over = [](int n, int per) { return per > 0 ? (n + per - 1) / per : 0; };
    switch (constraint) {
        case GridConstraint::FIXED_COLUMN_COUNT:
            columns = std::max(1, constraintCount);
            rows = over(n, columns);
            return;
        case GridConstraint::FIXED_ROW_COUNT:
            rows = std::max(1, constraintCount);
            columns = over(n, rows);
            return;
        case GridConstraint::FLEXIBLE: {
            // Only the flexible constraint depends on the grid's own size; the fixed counts do not
            // need it.
            Vec2 size = OwnSize();
            if (startAxis == GridAxis::HORIZONTAL) {
                columns = fit(size.x - padding[0] - padding[1], cellSize.x, spacing.x);
                rows = over(n, columns);
            } else {
                rows = fit(size.y - padding[2] - padding[3], cellSize.y, spacing.y);
                columns = over(n, rows);
            }
            return;
        }
    }
}

int GridLayout::Columns() const {
    int c = 0, r = 0;
    Grid(int(LaidOutChildren().size()), c, r);
    return c;
}

int GridLayout::Rows() const {
    int c = 0, r = 0;
    Grid(int(LaidOutChildren().size()), c, r);
    return r;
}

Vec2 GridLayout::PreferredSize() const {
    int n = int(LaidOutChildren().size());
    int c = 0, r = 0;
    Grid(n, c, r);
    // Grid reports at least one column or row even without children; clearing both leaves just the
    // padding.
    if (n == 0) c = r = 0;
    // Gaps lie only between cells: 3 cells of 100 with gap 10 span 320.
    auto span = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0; };
    return {padding[0] + padding[1] + span(c, cellSize.x, spacing.x),
            padding[2] + padding[3] + span(r, cellSize.y, spacing.y)};
}

GridLayout::Snapshot GridLayout::Take() const {
    Snapshot s;
    s.children = LaidOutChildren();
    s.cellSize = cellSize;
    s.spacing = spacing;
    s.size = OwnSize();
    std::copy(padding, padding + 4, s.padding);
    s.corner = startCorner;
    s.axis = startAxis;
    s.constraint = constraint;
    s.count = constraintCount;
    return s;
}

void GridLayout::Refresh() {
    Snapshot now = Take();
    if (!dirty && now == last) return;
    dirty = false;
    last = now;
    int n = int(now.children.size());
    int columns = 0, rows = 0;
    Grid(n, columns, rows);
    bool left = startCorner == GridCorner::UPPER_LEFT || startCorner == GridCorner::LOWER_LEFT;
    bool upper = startCorner == GridCorner::UPPER_LEFT || startCorner == GridCorner::UPPER_RIGHT;
    // Anchors have their origin at the bottom left, so an upper corner has y = 1.
    Vec2 corner{left ? 0.0f : 1.0f, upper ? 1.0f : 0.0f};
    for (int i = 0; i < n; ++i) {
        // With 4 columns filled by rows, index 5 lands in column 1, row 1. Inside this loop there
        // is at least one child, so neither divisor is zero.
        int column = startAxis == GridAxis::HORIZONTAL ? i % columns : i / rows;
        int row = startAxis == GridAxis::HORIZONTAL ? i / columns : i % rows;
        // inX and inY are distances inward from the start corner, so the padding comes from the
        // side the grid starts at.
        float inX = (left ? padding[0] : padding[1]) + column * (cellSize.x + spacing.x);
        float inY = (upper ? padding[2] : padding[3]) + row * (cellSize.y + spacing.y);
        UiRect* rect = now.children[size_t(i)]->GetComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = corner;
        rect->sizeDelta = cellSize;
        Vec2 p = rect->pivot;
        // The position is that of the child's pivot, so the pivot's share of the cell is added,
        // and the sign points inward. With cell 100, spacing 10, pivot 0.5 and no padding, column
        // 1 sits at 110 + 50 = 160 from a left corner, or -160 from a right one.
        rect->SetAnchoredPosition({left ? inX + p.x * cellSize.x : -(inX + (1 - p.x) * cellSize.x),
                                   upper ? -(inY + (1 - p.y) * cellSize.y) : inY + p.y * cellSize.y});
    }
}

}  // namespace floe
