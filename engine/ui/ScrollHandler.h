// Takes the mouse wheel while the pointer is over its element or an element below it that
// takes no wheel itself. The event's scrollDelta is in notches (y > 0: turned away).
#pragma once

#include "PointerEventData.h"

namespace floe {

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace floe
