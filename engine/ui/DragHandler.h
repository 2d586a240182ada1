// Takes the drags that start on its element or below it. It hears of every press that may
// become its drag (even one a button below takes); once the pointer has moved
// PointerEvents::DRAG_THRESHOLD pixels from where it went down, the drag begins, then every
// move is a drag step (delta in screen pixels), and lifting the pointer ends it.
#pragma once

#include "PointerEventData.h"

namespace floe {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace floe
