// The layout of an interface element inside its parent's rectangle, as in a rect transform:
// anchors (0..1 of the parent's rectangle), pivot (0..1 of its own), sizeDelta (the size
// beyond the anchors' span: the plain size when both anchors are equal), and the anchored
// position, which is the object's Transform localPosition x and y (z is unused). Rotation
// and scale come from the Transform too and turn about the pivot. Units are canvas units.
// An object under a canvas without a UiRect fills its parent's rectangle, moved by its
// localPosition.
#pragma once

#include "UiLayout.h"
#include "engine/core/Component.h"

namespace floe {

class Canvas;
class GameObject;

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Fields "anchorMin", "anchorMax", "pivot", "size" (sizeDelta) and "anchoredPosition"
    // (the same as the object's position).
    void Load(FieldReader& fields) override;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Sets sizeDelta so the element gets this size in its current parent.
    void SetSize(Vec2 size);

    // For the current screen (Screen::Width/Height).
    UiLayout Layout() const;
    Vec2 Size() const { return Layout().size; }
    Rect LocalRect() const { return Layout().LocalRect(); }
    bool ContainsScreenPoint(Vec2 screen) const { return Layout().ContainsScreenPoint(screen); }
    // Screen pixels (origin bottom left) to local canvas units from the pivot, and back.
    Vec2 ScreenToLocal(Vec2 screen) const { return Layout().ScreenToLocal(screen); }
    Vec2 LocalToScreen(Vec2 local) const { return Layout().ToScreen().Apply(local); }
    // The root canvas this element is drawn on, or nullptr.
    Canvas* GetCanvas() const;

    // The layout of any object under a canvas, for a screen of this size. Objects outside
    // every canvas lay out against a reference canvas (1920x1080, scale 1).
    static UiLayout LayoutOf(const GameObject& object, int screenWidth, int screenHeight);
    // A child's layout from its parent's (rect may be null: the child fills the parent).
    static UiLayout ChildLayout(const UiLayout& parent, const UiRect* rect, const GameObject& child);
    // The outermost canvas above or on the object.
    static Canvas* RootCanvasOf(const GameObject& object);
};

}  // namespace floe
