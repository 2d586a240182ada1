/*
 * Turns each frame's touches into press, move and release steps on a record kept per finger, and
 * sends the matching handler calls. BeforeUpdate drives it: Press picks the objects that own the
 * gesture, and Move and Release keep using those picks even when the finger has left them. The
 * wheel keeps no record and is routed afresh each time. Handlers can destroy objects between
 * steps, so a target carries a component handle, which Send checks before it touches the object.
 */
#include "PointerEvents.h"

#include <algorithm>
#include <set>

#include "DragHandler.h"
#include "PointerClickHandler.h"
#include "PointerHoverHandler.h"
#include "PointerPressHandler.h"
#include "ScrollHandler.h"
#include "SelectHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/UiGraphic.h"
#include "engine/render/UiRaycaster.h"

namespace floe {
namespace {
GameObject* TopAt(Vec2 screen) {
    auto hit = UiRaycaster::Raycast(screen);
    return hit ? hit->object : nullptr;
}
}  // namespace

PointerEvents* PointerEvents::Current() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<PointerEvents>() : nullptr;
}

bool PointerEvents::IsOverInterface(Vec2 screen) { return UiRaycaster::Raycast(screen).has_value(); }

template <class H>
PointerEvents::Target PointerEvents::On(GameObject* object) {
    if (!object) return {};
    // The first active and enabled match becomes the target's token; an object whose matches are
    // all disabled doesn't count, so Nearest goes on to its parent.
    for (const auto& c : object->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return {object, Handle<Component>(c.get())};
    return {};
}

template <class H>
PointerEvents::Target PointerEvents::Nearest(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (Target t = On<H>(o); t.object) return t;
    return {};
}

template <class H, class F>
void PointerEvents::Send(const Target& target, F&& call) {
    if (!target.Alive()) return;
    // A handler may add components; tell the ones there now.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : target.object->Components())
        if (dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
    // Each handle is resolved just before its call, so a receiver that an earlier one destroyed or
    // disabled is skipped.
    for (const auto& r : receivers)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

PointerEventData PointerEvents::EventFor(int id, const Pointer& p, Vec2 delta, GameObject* hit) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.delta = delta;
    e.dragging = p.dragging;
    e.hitObject = hit;
    // The raw pointer is handed out only while the pressed graphic's handle still resolves;
    // otherwise handlers get null.
    e.pressObject = p.pressed.Alive() ? p.pressed.object : nullptr;
    return e;
}

void PointerEvents::BeforeUpdate() {
    std::set<int> seen;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fromKey) continue;
        seen.insert(t.fingerId);
        auto it = pointers.find(t.fingerId);
        if (it == pointers.end()) {
            // A finger first met in mid-gesture is stored as ignored rather than skipped, so that
            // later frames find its record and don't take it for a new press.
            Pointer& p = pointers[t.fingerId];
            // A touch that began and ended within one frame arrives already ended.
            if (t.phase == TouchPhase::BEGAN || t.phase == TouchPhase::ENDED)
                Press(t.fingerId, p, t.position);
            else
                p.ignored = true;
            it = pointers.find(t.fingerId);
        } else if (!it->second.ignored && !(t.position == it->second.position)) {
            Move(t.fingerId, it->second, t.position);
        }
        // Not an else branch: a touch that is new and already ended is pressed above and released
        // here in the same pass, so a quick tap still clicks.
        if (t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED) {
            if (!it->second.ignored) Release(t.fingerId, it->second, t.position, t.phase == TouchPhase::CANCELED);
            pointers.erase(it);
        }
    }
    Wheel();
    // Fingers gone without an end (input reset): their gestures are cancelled.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // Released at its last known position, since there is no touch left to ask; passing true
        // holds back the click.
        if (!it->second.ignored) Release(it->first, it->second, it->second.position, true);
        it = pointers.erase(it);
    }
}

void PointerEvents::Wheel() {
    Vec2 notches = Input::WheelNotches();
    if (notches.x == 0 && notches.y == 0) return;
    PointerEventData e;
    e.position = e.pressPosition = Input::WheelPosition();
    e.scrollDelta = notches;
    e.hitObject = TopAt(e.position);
    Send<ScrollHandler>(Nearest<ScrollHandler>(e.hitObject), [&](ScrollHandler& h) { h.OnScroll(e); });
}

void PointerEvents::Press(int id, Pointer& p, Vec2 position) {
    p.position = p.pressPosition = position;
    auto hit = UiRaycaster::Raycast(position);
    GameObject* top = hit ? hit->object : nullptr;
    if (hit) p.pressed = {top, Handle<Component>(hit->graphic)};
    PointerEventData e = EventFor(id, p, {0, 0}, top);
    Hover(p, top, e);
    // Each part of the gesture is looked up separately, so a child can take the click while a
    // parent further up takes the drag.
    p.press = Nearest<PointerPressHandler>(top);
    p.click = Nearest<PointerClickHandler>(top);
    p.drag = Nearest<DragHandler>(top);
    // With no SelectHandler in the chain this passes null, which clears the selection.
    Select(Nearest<SelectHandler>(top).object);
    Send<PointerPressHandler>(p.press, [&](PointerPressHandler& h) { h.OnPointerDown(e); });
    Send<DragHandler>(p.drag, [&](DragHandler& h) { h.OnPotentialDrag(e); });
}

GameObject* PointerEvents::Move(int id, Pointer& p, Vec2 position) {
    Vec2 delta = position - p.position;
    p.position = position;
    GameObject* top = TopAt(position);
    PointerEventData e = EventFor(id, p, delta, top);
    Hover(p, top, e);
    // Measured from the press point, not the last step, so slow movement adds up: three 4 pixel
    // steps give 4, 8 and 12, and the third begins the drag.
    if (!p.dragging && p.drag.Alive() && (position - p.pressPosition).Length() >= DRAG_THRESHOLD) {
        p.dragging = true;
        // The event was built before the flag changed, so its copy is set too.
        e.dragging = true;
        Send<DragHandler>(p.drag, [&](DragHandler& h) { h.OnBeginDrag(e); });
    }
    // Also runs in the move that began the drag, so OnBeginDrag is followed at once by OnDrag with
    // the same delta.
    if (p.dragging) Send<DragHandler>(p.drag, [&](DragHandler& h) { h.OnDrag(e); });
    return top;
}

void PointerEvents::Release(int id, Pointer& p, Vec2 position, bool canceled) {
    GameObject* top = position == p.position ? TopAt(position) : Move(id, p, position);
    PointerEventData e = EventFor(id, p, {0, 0}, top);
    // Sent for cancelled and dragged pointers too, so a pressed control is told in every case.
    Send<PointerPressHandler>(p.press, [&](PointerPressHandler& h) { h.OnPointerUp(e); });
    // Compares the nearest click handlers, not the topmost elements: pressing a button's label and
    // lifting over its icon still clicks the button.
    if (!canceled && !p.dragging && p.click.Alive() && Nearest<PointerClickHandler>(top).object == p.click.object)
        Send<PointerClickHandler>(p.click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (p.dragging) Send<DragHandler>(p.drag, [&](DragHandler& h) { h.OnEndDrag(e); });
    Hover(p, nullptr, e);
}

void PointerEvents::Hover(Pointer& p, GameObject* top, const PointerEventData& e) {
    std::vector<Target> now;
    // Collects the whole parent chain, so moving between two children of one parent gives that
    // parent neither exit nor enter.
    for (GameObject* o = top; o; o = o->Parent())
        if (Target t = On<PointerHoverHandler>(o); t.object) now.push_back(t);
    auto contains = [](const std::vector<Target>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Target& t) { return t.object == o; });
    };
    std::vector<Target> before = std::move(p.hovered);
    // Stored before any handler runs; exits are then sent before enters.
    p.hovered = now;
    for (const Target& t : before)
        if (!contains(now, t.object)) Send<PointerHoverHandler>(t, [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
    for (const Target& t : now)
        if (!contains(before, t.object))
            Send<PointerHoverHandler>(t, [&](PointerHoverHandler& h) { h.OnPointerEnter(e); });
}

GameObject* PointerEvents::Selected() const { return selected.Alive() ? selected.object : nullptr; }

void PointerEvents::Select(GameObject* object) {
    if (object && selected.Alive() && selected.object == object) return;
    if (!object && !selected.Alive()) {
        selected = {};
        return;
    }
    Target old = selected;
    selected = On<SelectHandler>(object);
    // An object without an enabled SelectHandler can still be selected: its first component serves
    // as the token. One with no components at all leaves the selection empty.
    if (object && !selected.object && !object->Components().empty())
        selected = {object, Handle<Component>(object->Components().front().get())};
    // The selection has already changed here, so Selected() called from OnDeselect gives the new
    // object.
    Send<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(selected, [](SelectHandler& h) { h.OnSelect(); });
}

}  // namespace floe
