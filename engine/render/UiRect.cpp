/*
 * Works out an element's layout by climbing to its outermost canvas and then stepping back down,
 * placing each child inside its parent's rectangle. Nothing is cached: each query walks the
 * ancestors again, so it reflects the current anchors, Transforms and screen size.
 */
#include "UiRect.h"

#include <vector>

#include "Canvas.h"
#include "CanvasScaler.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace floe {

void UiRect::Load(FieldReader& f) {
    f.Read("anchorMin", anchorMin);
    f.Read("anchorMax", anchorMax);
    f.Read("pivot", pivot);
    f.Read("size", sizeDelta);
    Vec2 anchored;
    if (f.Read("anchoredPosition", anchored)) SetAnchoredPosition(anchored);
}

Vec2 UiRect::AnchoredPosition() const { return GetTransform().localPosition.XY(); }

void UiRect::SetAnchoredPosition(Vec2 p) {
    Transform& t = GetTransform();
    t.localPosition = {p.x, p.y, t.localPosition.z};
}

// Solves the size formula of ChildLayout for sizeDelta: with anchors 0 and 1 in a parent 300 wide,
// asking for 250 stores -50. Without a parent the span counts as zero.
void UiRect::SetSize(Vec2 size) {
    Vec2 parentSize{0, 0};
    if (const GameObject* parent = Object().Parent())
        parentSize = LayoutOf(*parent, Screen::Width(), Screen::Height()).size;
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize.x,
                 size.y - (anchorMax.y - anchorMin.y) * parentSize.y};
}

UiLayout UiRect::Layout() const { return LayoutOf(Object(), Screen::Width(), Screen::Height()); }

Canvas* UiRect::GetCanvas() const { return RootCanvasOf(Object()); }

Canvas* UiRect::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // Each canvas found higher up replaces the one before, so the outermost wins.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

UiLayout UiRect::ChildLayout(const UiLayout& parent, const UiRect* rect, const GameObject& child) {
    const Transform& t = child.GetTransform();
    Vec2 aMin = rect ? rect->anchorMin : Vec2{0, 0};
    Vec2 aMax = rect ? rect->anchorMax : Vec2{1, 1};
    Vec2 piv = rect ? rect->pivot : parent.pivot;
    Vec2 delta = rect ? rect->sizeDelta : Vec2{0, 0};

    Rect pr = parent.LocalRect();
    // These are in the parent's local space, whose origin is its pivot: a parent 200 wide with
    // pivot 0.5 runs from -100 to 100, so anchor 0.25 lies at -50.
    Vec2 lo{pr.x + pr.width * aMin.x, pr.y + pr.height * aMin.y};
    Vec2 hi{pr.x + pr.width * aMax.x, pr.y + pr.height * aMax.y};
    UiLayout out;
    out.size = {hi.x - lo.x + delta.x, hi.y - lo.y + delta.y};
    out.pivot = piv;
    out.canvasScale = parent.canvasScale;
    // The pivot picks the point between the anchors from which localPosition is measured.
    Vec2 anchorPoint{Lerp(lo.x, hi.x, piv.x), Lerp(lo.y, hi.y, piv.y)};
    Vec2 position = anchorPoint + t.localPosition.XY();
    out.toCanvas = parent.toCanvas * Affine2::Pose(position, t.localRotation, {t.localScale.x, t.localScale.y});
    return out;
}

UiLayout UiRect::LayoutOf(const GameObject& object, int w, int h) {
    std::vector<const GameObject*> chain;  // the object first, its topmost ancestor last
    for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    size_t start = chain.size();
    const Canvas* root = nullptr;
    for (size_t i = 0; i < chain.size(); ++i)
        if (const Canvas* c = chain[i]->GetComponent<Canvas>()) {
            root = c;
            start = i;
        }
    UiLayout layout;
    if (root) {
        layout = root->RootLayout(w, h);
    } else {
        layout.size = CanvasScaler::REFERENCE_RESOLUTION;
        layout.pivot = {0, 0};
    }
    // Runs from just below the canvas down to the object, as RootLayout already covers the canvas
    // itself. With no canvas, start is the chain's length, so the topmost ancestor is laid out
    // too.
    for (size_t i = start; i-- > 0;) layout = ChildLayout(layout, chain[i]->GetComponent<UiRect>(), *chain[i]);
    return layout;
}

}  // namespace floe
