// Takes the drags that start on its element or below it: once a held pointer has moved
// PointerEvents::DRAG_THRESHOLD pixels from where it went down, the drag begins, then every
// move is a drag step (delta in screen pixels), and lifting the pointer ends it.
#pragma once

#include "PointerEventData.h"

namespace floe {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace floe
