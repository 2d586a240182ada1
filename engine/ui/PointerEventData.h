// What a control is told about one pointer (a finger or the mouse) when an event reaches it.
// Positions are screen pixels with the origin at the bottom left.
#pragma once

#include "engine/core/Math.h"

namespace floe {

class GameObject;

struct PointerEventData {
    int pointerId = 0;   // the touch's finger id
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // moved since the last event of this pointer
    Vec2 scrollDelta;    // wheel notches, for a scroll event
    bool dragging = false;
    GameObject* hitObject = nullptr;    // the topmost element under the pointer now, or null
    GameObject* pressObject = nullptr;  // the topmost element under it when it went down
};

}  // namespace floe
