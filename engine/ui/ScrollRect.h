// A scroll view: its content (a UiRect, usually a child of the viewport) follows drags on
// the view along the enabled axes, glides on when released (inertia, slowed by
// decelerationRate per second), and is kept to the viewport by the movement type: clamped
// at the edges, or elastic (a drag past an edge stretches less and less and springs back in
// about `elasticity` seconds), or unrestricted. Normalized position: 0 shows the content's
// left or bottom edge, 1 its right or top edge. Scroll bars mirror and drive it. Runs on
// real time, so lists scroll while the game is frozen. Put a RectMask on the viewport to
// clip the content (drawing and pointer). Layouts on the content (GridLayout,
// ContentSizeFitter) are brought up to date before it measures. Scene data:
// {"type": "ScrollRect", "content": {"ref": "./Viewport/Content"}, "viewport": {"ref":
// "./Viewport"}, "horizontal": false, "vertical": true, "movementType": "elastic" |
// "clamped" | "unrestricted", "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135,
// "horizontalScrollbar": {"ref": ...}, "verticalScrollbar": {"ref": ...}}.
#pragma once

#include "DragHandler.h"
#include "ScrollBar.h"
#include "UiEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiLayout.h"
#include "engine/render/UiRect.h"

namespace floe {

enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

class ScrollRect : public Component, public DragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Told the normalized position whenever the content moves or changes size.
    UiEvent<Vec2> onValueChanged;

    void Load(FieldReader& fields) override;

    UiRect* Content() const { return content.Get(); }
    void SetContent(UiRect* rect) { content = Handle<UiRect>(rect); }
    // The viewport, or the scroll view's own rectangle when none is set.
    UiRect* Viewport() const;
    void SetViewport(UiRect* rect) { viewport = Handle<UiRect>(rect); }
    void SetHorizontalScrollbar(ScrollBar* bar);
    void SetVerticalScrollbar(ScrollBar* bar);

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

    // Canvas units per second in the viewport's space.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    // The content's bounds and the viewport's rectangle, in the viewport's local units.
    Rect ContentBounds();
    Rect ViewBounds();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void RefreshContentLayout();

private:
    // How far the content must move (viewport units) to sit within the viewport.
    Vec2 Offset(Rect bounds);
    // Moves the content by a distance in viewport units.
    void MoveContent(Vec2 viewDelta);
    UiLayout ViewLayout() const;
    float AxisNormalized(Rect bounds, Rect view, int axis) const;
    void SetAxis(int axis, float value);
    void UpdateScrollbars(Vec2 normalized, Rect bounds, Rect view);
    void Listen(ScrollBar* bar, int axis, ListenerId& id);
    void Unlisten(ScrollBar* bar, ListenerId& id);
    bool AxisOn(int axis) const { return axis == 0 ? horizontal : vertical; }

    Handle<UiRect> content, viewport;
    Handle<ScrollBar> horizontalBar, verticalBar;
    ListenerId horizontalListener = 0, verticalListener = 0;
    Vec2 velocity;
    bool dragging = false;
    int dragPointer = 0;
    Vec2 pointerStart, contentStart;
    Vec2 lastPosition, lastSize;
    bool reported = false;
};

}  // namespace floe
