// Routes fingers and the mouse to the interface. Runs in the engine's input slot: add it
// after the Input module, so controls and game code see this frame's presses, clicks and
// drags in their Update. Touches made by keys (Input's half-screen taps) are gameplay, not
// pointing, and are left alone.
//
// Each finger is its own pointer. When it goes down, the topmost element under it (see
// UiRaycaster: masks, CanvasGroup.blocksRaycasts, raycastTarget) is hit, and from there up
// through the parents the nearest object carrying each handler interface takes that part
// of the gesture: PointerPressHandler (down, and up when lifted), PointerClickHandler (up
// over the same handler, no drag), DragHandler (told of the press, begins after
// DRAG_THRESHOLD pixels; a drag cancels the click) and SelectHandler (the press selects it; a press elsewhere
// deselects). The mouse wheel goes to the nearest ScrollHandler above the element under the
// pointer. PointerHoverHandler objects along the chain under a held pointer are told of enter and exit. Every
// enabled component on the chosen object that implements the interface is told.
#pragma once

#include <map>
#include <vector>

#include "PointerEventData.h"
#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"

namespace floe {

class PointerEvents : public EngineModule {
public:
    static constexpr float DRAG_THRESHOLD = 10;  // screen pixels

    // The current engine's pointer module, or nullptr.
    static PointerEvents* Current();
    // Whether an interface element that catches the pointer lies under this screen point.
    static bool IsOverInterface(Vec2 screen);

    void BeforeUpdate() override;

    // The selected object (a focused text field, say), or nullptr.
    GameObject* Selected() const;
    // Moves the selection (nullptr clears it), telling the SelectHandlers on both objects.
    void Select(GameObject* object);

private:
    // An object that took part of a gesture, and a component of it that says it still exists.
    struct Target {
        GameObject* object = nullptr;
        Handle<Component> token;
        bool Alive() const { return object && token.Get() != nullptr; }
    };
    struct Pointer {
        Vec2 position, pressPosition;
        Target pressed;  // the topmost element hit on the press
        Target press, click, drag;
        std::vector<Target> hovered;
        bool dragging = false;
        bool ignored = false;  // already down before this module saw it
    };

    void Press(int id, Pointer& p, Vec2 position);
    GameObject* Move(int id, Pointer& p, Vec2 position);
    void Release(int id, Pointer& p, Vec2 position, bool canceled);
    void Wheel();
    void Hover(Pointer& p, GameObject* top, const PointerEventData& e);
    PointerEventData EventFor(int id, const Pointer& p, Vec2 delta, GameObject* hit) const;

    template <class H>
    static Target Nearest(GameObject* from);
    template <class H>
    static Target On(GameObject* object);
    template <class H, class F>
    static void Send(const Target& target, F&& call);

    std::map<int, Pointer> pointers;
    Target selected;
};

}  // namespace floe
