/*
 * Moves a content rect within a view by drags, by its own glide and through two scrollbars, and
 * reports the normalized position when it changes. Measuring is done in the view's local space:
 * ContentBounds brings the content there, Offset tells how far it must move to meet the view's
 * edges, and MoveContent turns such a step into the content parent's space. Drag events place the
 * content at once. LateUpdate springs, glides or clamps it while no drag is on, estimates the
 * velocity while one is, and then updates bars and listeners.
 */
#include "ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "HandleField.h"
#include "LayoutController.h"
#include "ScrollBar.h"
#include "SmoothDamp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/EnumField.h"
#include "engine/render/UiRect.h"

namespace floe {
namespace {
// Decay and spring only approach zero, so slower speeds are cut to a full stop.
constexpr float STOP_SPEED = 1;  // canvas units per second

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A drag past the edge moves the content less and less: never more than the view's size.
float Stretch(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, an overshoot of 100 shows as (1 - 1/1.55) * 100, about 35.5.
    float shown = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -shown : shown;
}

UiLayout LayoutOf(const GameObject& o) { return UiRect::LayoutOf(o, Screen::Width(), Screen::Height()); }
}  // namespace

void ScrollRect::Load(FieldReader& f) {
    f.Read("content", content);
    f.Read("viewport", viewport);
    f.Read("horizontal", horizontal);
    f.Read("vertical", vertical);
    ReadEnum(f, "movementType", movementType,
             {{"unrestricted", MovementType::UNRESTRICTED},
              {"elastic", MovementType::ELASTIC},
              {"clamped", MovementType::CLAMPED}});
    f.Read("elasticity", elasticity);
    f.Read("inertia", inertia);
    if (f.Read("decelerationRate", decelerationRate) && (decelerationRate < 0 || decelerationRate > 1)) {
        f.Fail("decelerationRate", "must lie in 0..1 (the share of speed kept after a second)");
        decelerationRate = 0.135f;
    }
    f.Read("horizontalScrollbar", horizontalBar);
    f.Read("verticalScrollbar", verticalBar);
}

UiRect* ScrollRect::Viewport() const {
    if (UiRect* v = viewport.Get()) return v;
    return Object().GetComponent<UiRect>();
}

UiLayout ScrollRect::ViewLayout() const {
    if (UiRect* v = Viewport()) return LayoutOf(v->Object());
    return LayoutOf(Object());
}

void ScrollRect::RefreshContentLayout() {
    UiRect* c = content.Get();
    if (!c) return;
    // Twice: a fitter may resize what a grid then lays out again.
    for (int pass = 0; pass < 2; ++pass)
        for (LayoutController* layout : c->Object().GetComponents<LayoutController>())
            if (auto* component = dynamic_cast<Component*>(layout); component && component->IsActiveAndEnabled())
                layout->Refresh();
}

Rect ScrollRect::ViewBounds() { return ViewLayout().LocalRect(); }

Rect ScrollRect::ContentBounds() {
    UiRect* c = content.Get();
    if (!c) return {};
    UiLayout own = LayoutOf(c->Object());
    // From the content's space to the canvas, then back into the view's.
    Affine2 toView = ViewLayout().toCanvas.Inverse() * own.toCanvas;
    Rect r = own.LocalRect();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // Rotation or a negative scale can swap the corners' order, so the box is taken from all four.
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        Vec2 p = toView.Apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 ScrollRect::Offset(Rect bounds) {
    Rect view = ViewBounds();
    Vec2 pivot = content ? content->pivot : Vec2{0.5f, 0.5f};
    Vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        float lo = Min(bounds, axis), hi = lo + Extent(bounds, axis);
        float vlo = Min(view, axis), vhi = vlo + Extent(view, axis);
        // Content smaller than the view keeps to the view at its pivot's side.
        if (float room = (vhi - vlo) - (hi - lo); room > 0) {
            // Treats small content as if it filled the view. With view 0..100, content 10..50 and
            // pivot 0, the range becomes 10..110 and the offset -10, which puts the content at
            // 0..40; pivot 1 would put it at 60..100.
            lo -= room * At(pivot, axis);
            hi += room * (1 - At(pivot, axis));
        }
        // The range is at least as long as the view by now, so it can't fall short at both ends.
        if (lo > vlo)
            At(out, axis) = vlo - lo;
        else if (hi < vhi)
            At(out, axis) = vhi - hi;
    }
    return out;
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
    UiRect* c = content.Get();
    if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    const GameObject* parent = c->Object().Parent();
    Affine2 parentToCanvas = parent ? LayoutOf(*parent).toCanvas : Affine2{};
    Affine2 viewToParent = parentToCanvas.Inverse() * ViewLayout().toCanvas;
    // A step has no position, so the image of the origin is subtracted to drop the translation and
    // keep scale and rotation.
    Vec2 d = viewToParent.Apply(viewDelta) - viewToParent.Apply({0, 0});
    c->SetAnchoredPosition(c->AnchoredPosition() + d);
}

// Gives the share of the hidden length that lies before the view's low edge: content -50..250 in
// view 0..100 has 200 to spare and a gap of 50, so 0.25. With nothing to spare it answers 0 or 1
// instead of dividing.
float ScrollRect::AxisNormalized(Rect bounds, Rect view, int axis) const {
    float spare = Extent(bounds, axis) - Extent(view, axis);
    float gap = Min(view, axis) - Min(bounds, axis);
    if (spare < 0.001f) return gap > 0.001f ? 1.0f : 0.0f;
    return gap / spare;
}

Vec2 ScrollRect::NormalizedPosition() {
    RefreshContentLayout();
    Rect b = ContentBounds(), v = ViewBounds();
    return {AxisNormalized(b, v, 0), AxisNormalized(b, v, 1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float value) {
    // The bounds depend on the layout controllers, so these run before anything is measured.
    RefreshContentLayout();
    Rect b = ContentBounds(), v = ViewBounds();
    float spare = Extent(b, axis) - Extent(v, axis);
    if (spare <= 0) return;
    // The inverse of AxisNormalized: value 0.25 with 200 to spare puts the content's low edge 50
    // below the view's.
    float wantMin = Min(v, axis) - value * spare;
    Vec2 move{0, 0};
    At(move, axis) = wantMin - Min(b, axis);
    MoveContent(move);
    // A glide left running would carry the content away from the position just set.
    At(velocity, axis) = 0;
}

// Any press on the view, a row's button included, stops a glide.
void ScrollRect::OnPotentialDrag(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    UiRect* c = content.Get();
    // One finger drags at a time; a second one is turned away here, and its later events fail the
    // dragPointer test.
    if (dragging || !c || !IsActiveAndEnabled()) return;
    dragging = true;
    dragPointer = e.pointerId;
    // From where the finger went down, so the content stays under it.
    pointerStart = ViewLayout().ScreenToLocal(e.pressPosition);
    contentStart = c->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    UiRect* c = content.Get();
    if (!dragging || e.pointerId != dragPointer || !c) return;
    RefreshContentLayout();
    // Each event applies the whole movement since the press, so edge corrections don't pile up and
    // the content comes back as the finger does.
    Vec2 d = ViewLayout().ScreenToLocal(e.position) - pointerStart;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Back to where the drag began, then the whole pointer movement, then the edges.
    c->SetAnchoredPosition(contentStart);
    MoveContent(d);
    if (movementType == MovementType::UNRESTRICTED) return;
    Vec2 off = Offset(ContentBounds());
    Vec2 view{ViewBounds().width, ViewBounds().height};
    // The full correction would put the content on the edge; elastic gives part of it back. At 100
    // past the edge of a 100 view, -100 + 35.5 leaves it 35.5 past.
    Vec2 fix = off;
    if (movementType == MovementType::ELASTIC)
        for (int axis = 0; axis < 2; ++axis)
            if (At(off, axis) != 0) At(fix, axis) += Stretch(-At(off, axis), At(view, axis));
    MoveContent(fix);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    // The velocity is kept, and LateUpdate glides on with it.
    if (dragging && e.pointerId == dragPointer) dragging = false;
}

void ScrollRect::OnDisable() {
    // PointerEvents skips disabled components, so the drag's end might not arrive; it is dropped
    // here.
    dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    UiRect* c = content.Get();
    if (!c) return;
    RefreshContentLayout();
    // Without a current engine dt is 0, which skips the motion but still reports changes.
    float dt = Engine::HasCurrent() ? Engine::Current().Clock().UnscaledDeltaTime() : 0;
    Rect bounds = ContentBounds();
    Vec2 position{bounds.x, bounds.y};
    if (!dragging && dt > 0) {
        Vec2 off = Offset(bounds);
        Vec2 move{0, 0};
        for (int axis = 0; axis < 2; ++axis) {
            // A reference into velocity, so what is left of it carries over to the next frame.
            float& v = At(velocity, axis);
            if (!AxisOn(axis)) {
                v = 0;
            } else if (movementType == MovementType::ELASTIC && At(off, axis) != 0) {
                // Tested before inertia, so content past an edge springs back even with inertia
                // off.
                float p = At(position, axis);
                float next =
                    SmoothDamp(p, p + At(off, axis), v, elasticity, std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(v) < STOP_SPEED) v = 0;
                At(move, axis) = next - p;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at 0.135, two half-second
                // steps keep about 0.367 each, 0.135 together.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < STOP_SPEED) v = 0;
                At(move, axis) = v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::CLAMPED) {
            // Checks where the step would land and trims it: a low edge at -5 moved by 8 would
            // stand at 3 in a view starting at 0, so 3 is taken off and that axis stops.
            Rect moved{bounds.x + move.x, bounds.y + move.y, bounds.width, bounds.height};
            Vec2 off2 = Offset(moved);
            move = move + off2;
            if (off2.x != 0) velocity.x = 0;
            if (off2.y != 0) velocity.y = 0;
        }
        MoveContent(move);
    }
    // Needs an earlier report, as lastPosition means nothing before it. The blend takes a fifth of
    // the new speed at 0.02 seconds, and a finger held still lets the velocity fade, so lifting it
    // then gives little or no glide.
    if (dragging && inertia && dt > 0 && reported) {
        Vec2 now = (position - lastPosition) * (1 / dt);
        float k = std::min(1.0f, dt * 10);
        velocity = {Lerp(velocity.x, now.x, k), Lerp(velocity.y, now.y, k)};
    }
    Rect after = ContentBounds();
    Vec2 at{after.x, after.y}, size{after.width, after.height};
    // Size counts as well, since content that grows in place changes the normalized position and
    // the bar's size.
    if (!reported || !(at == lastPosition) || !(size == lastSize)) {
        Rect view = ViewBounds();
        Vec2 normalized{AxisNormalized(after, view, 0), AxisNormalized(after, view, 1)};
        UpdateScrollbars(normalized, after, view);
        bool first = !reported;
        reported = true;
        // Stored before the listeners run, so a move made by one of them shows up as a change next
        // time. The first report sets the bars but calls no listener.
        lastPosition = at;
        lastSize = size;
        if (!first) onValueChanged.Invoke(normalized);
    }
}

void ScrollRect::UpdateScrollbars(Vec2 normalized, Rect bounds, Rect view) {
    if (ScrollBar* bar = horizontalBar.Get()) {
        bar->SetSize(bounds.width > 0 ? Clamp01(view.width / bounds.width) : 1);
        // A notifying set would come back through SetAxis and kill the glide.
        bar->SetValueWithoutNotify(normalized.x);
    }
    if (ScrollBar* bar = verticalBar.Get()) {
        bar->SetSize(bounds.height > 0 ? Clamp01(view.height / bounds.height) : 1);
        bar->SetValueWithoutNotify(normalized.y);
    }
}

void ScrollRect::Listen(ScrollBar* bar, int axis, ListenerId& id) {
    if (!bar) return;
    // The listener captures this, so it has to be removed before the object goes; OnDestroy does
    // that.
    id = bar->onValueChanged.AddListener([this, axis](float value) { SetAxis(axis, value); });
}

void ScrollRect::Unlisten(ScrollBar* bar, ListenerId& id) {
    if (bar && id) bar->onValueChanged.RemoveListener(id);
    // Reset even if the bar is already gone, because 0 marks the slot as free.
    id = 0;
}

void ScrollRect::SetHorizontalScrollbar(ScrollBar* bar) {
    // Done while the handle still leads to the old bar, which would otherwise keep its listener.
    Unlisten(horizontalBar.Get(), horizontalListener);
    horizontalBar = Handle<ScrollBar>(bar);
    Listen(bar, 0, horizontalListener);
}

void ScrollRect::SetVerticalScrollbar(ScrollBar* bar) {
    Unlisten(verticalBar.Get(), verticalListener);
    verticalBar = Handle<ScrollBar>(bar);
    Listen(bar, 1, verticalListener);
}

void ScrollRect::Start() {
    // Connects the bars named in the scene data; a non-zero id means a setter has already done so,
    // and listening twice would run SetAxis twice.
    if (!horizontalListener) Listen(horizontalBar.Get(), 0, horizontalListener);
    if (!verticalListener) Listen(verticalBar.Get(), 1, verticalListener);
}

void ScrollRect::OnDestroy() {
    Unlisten(horizontalBar.Get(), horizontalListener);
    Unlisten(verticalBar.Get(), verticalListener);
}

}  // namespace floe
