/*
 * Keeps a fixed row of views cycling under a dragged strip. Start finds the grid, and SetUpRing
 * measures the views' places on screen once; the jump length, the two limits and the end of the
 * drag come from these. Update lets DragScroll move the content first, then Recycle moves views
 * that passed a limit, then FollowBar matches bar and content. With fewer than three views nothing
 * is measured and the steps after the drag are skipped.
 */
#include "LoopScrollView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/HandleField.h"

namespace floe {
namespace {
constexpr float REFERENCE_WIDTH = 1920;

UiLayout LayoutOf(const GameObject& o) { return UiRect::LayoutOf(o, Screen::Width(), Screen::Height()); }

// Where the object's pivot lies across the screen, in pixels.
float ScreenX(const GameObject& o) { return LayoutOf(o).ToScreen().Apply({0, 0}).x; }

// Converts both the old and the shifted screen point to the parent's units and adds their
// difference, so under a scaled parent the view still moves dx pixels.
void ShiftOnScreen(GameObject& o, float dx) {
    Vec3& at = o.GetTransform().localPosition;
    if (const GameObject* parent = o.Parent()) {
        UiLayout layout = LayoutOf(*parent);
        Vec2 from = LayoutOf(o).ToScreen().Apply({0, 0});
        at.x += layout.ScreenToLocal({from.x + dx, from.y}).x - layout.ScreenToLocal(from).x;
    } else {
        at.x += dx;
    }
}
}  // namespace

void LoopScrollView::Load(FieldReader& f) {
    DragScroll::Load(f);
    f.Read("scrbar", scrbar);
    f.Read("MaxLen", maxLen);
}

void LoopScrollView::SetMaxLen(int length) {
    maxLen = length;
    SetMax();
}

void LoopScrollView::Start() {
    const auto& children = Object().Children();
    if (!children.empty() && !children.front()->Children().empty()) grid = children.front()->Children().front().get();
    if (!grid) return;
    if (!target.Get()) target = Handle<UiRect>(grid->GetComponent<UiRect>());
    const Vec3& at = grid->GetTransform().localPosition;
    SetFollowPosition({at.x, at.y});
    SetUpRing();
}

void LoopScrollView::SetUpRing() {
    items.clear();
    const auto& children = grid->Children();
    for (size_t i = 1; i < children.size(); ++i) items.push_back(children[i].get());
    InitEvent.Invoke(ItemLen());
    ring.Reset(ItemLen());
    if (ItemLen() < 3) return;  // the spacing is measured between views 1 and 2
    spacing = ScreenX(*items[1]) - ScreenX(*items[2]);
    float firstX = ScreenX(*items.front()), lastX = ScreenX(*items.back());
    // Left to right, spacing is negative: five views 100 pixels apart from 0 to 400 give spacing
    // -100, a jump of 0 - 400 - 100 = -500, and limits of -200 and 700.
    needMoveDistance = firstX - lastX + spacing;
    SetMax();
    // Two spacings before the first view and three past the last: the band is wider than
    // the ring's jump, so a view that jumped lands inside it and the list rests.
    firstPos = firstX + 2 * spacing;
    lastPos = lastX - 3 * spacing;
}

void LoopScrollView::SetMax() {
    // Before Start there are no views, so SetMaxLen only stores the length; SetUpRing comes back
    // here once spacing is known.
    if (ItemLen() < 3) return;
    minPosition = (spacing * float(maxLen) + ScreenX(Object())) * REFERENCE_WIDTH / float(Screen::Width());
}

void LoopScrollView::Update() {
    DragScroll::Update();
    if (ItemLen() < 3) return;
    Recycle();
    FollowBar();
}

void LoopScrollView::Recycle() {
    for (GameObject* view : items) {
        if (ScreenX(*view) <= firstPos) {
            ItemRing::Recycled r = ring.Forward();
            // The ring, not the loop, names the view to move.
            GameObject& moved = *items[size_t(r.view)];
            moved.SetName(std::to_string(r.position));
            ShiftOnScreen(moved, -needMoveDistance);
            MoveUpEvent.Invoke(moved, r.position);
        }
        if (ScreenX(*view) >= lastPos) {
            ItemRing::Recycled r = ring.Back();
            GameObject& moved = *items[size_t(r.view)];
            ShiftOnScreen(moved, needMoveDistance);
            moved.SetName(std::to_string(r.position));
            MoveDownEvent.Invoke(moved, r.position);
            if (r.position < 0) canDragDown = false;
        }
    }
}

void LoopScrollView::FollowBar() {
    ScrollBar* bar = scrbar.Get();
    UiRect* content = target.Get();
    if (!bar || !content) return;
    barHeld = bar->IsPointerDown();
    Vec2 at = content->AnchoredPosition();
    // Bar value 0.5 puts the content at half of minPosition; the other way round, a minPosition of
    // 0 would divide by zero.
    if (barHeld)
        content->SetAnchoredPosition({minPosition * bar->Value(), at.y});
    else if (minPosition != 0)
        bar->SetValueWithoutNotify(at.x / minPosition);
}

}  // namespace floe
