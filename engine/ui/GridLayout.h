// Lays its active children with a UiRect out in a grid of equal cells, from a start corner,
// filling rows first (startAxis horizontal) or columns first. The column count is fixed,
// follows a fixed row count, or (flexible) is as many as fit the width. Each child is
// anchored at the start corner and sized to the cell, so resizing the grid keeps the
// children in place. It lays out again only when something it depends on changed: the
// children (added, removed, shown, hidden, reordered), its settings or its own size, so code
// may move a child between those times (looping lists do).
// Scene data: {"type": "GridLayout", "cellSize": [200, 80], "spacing": [10, 10],
// "padding": [left, right, top, bottom], "startCorner": "upperLeft" | "upperRight" |
// "lowerLeft" | "lowerRight", "startAxis": "horizontal" | "vertical",
// "constraint": "flexible" | "fixedColumnCount" | "fixedRowCount", "constraintCount": 1}.
#pragma once

#include <vector>

#include "LayoutController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

class GameObject;

enum class GridCorner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };
enum class GridAxis { HORIZONTAL, VERTICAL };
enum class GridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

class GridLayout : public Component, public LayoutController {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float padding[4] = {0, 0, 0, 0};  // left, right, top, bottom
    GridCorner startCorner = GridCorner::UPPER_LEFT;
    GridAxis startAxis = GridAxis::HORIZONTAL;
    GridConstraint constraint = GridConstraint::FLEXIBLE;
    int constraintCount = 2;

    void Load(FieldReader& fields) override;

    void Refresh() override;
    // Lays out on the next Refresh even when nothing seems changed.
    void SetDirty() { dirty = true; }
    // Columns and rows for the current children and size.
    int Columns() const;
    int Rows() const;
    // The size the grid needs for its children, padding included.
    Vec2 PreferredSize() const;

    void LateUpdate() override { Refresh(); }

private:
    struct Snapshot {
        std::vector<GameObject*> children;
        Vec2 cellSize, spacing, size;
        float padding[4];
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        bool operator==(const Snapshot& o) const;
    };
    std::vector<GameObject*> LaidOutChildren() const;
    Vec2 OwnSize() const;
    void Grid(int n, int& columns, int& rows) const;
    Snapshot Take() const;

    Snapshot last{};
    bool dirty = true;
};

}  // namespace floe
