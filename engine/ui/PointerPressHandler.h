// Told when a pointer goes down on its element (or on an element below it that handles no
// press itself) and when that pointer is lifted again, wherever it is by then.
#pragma once

#include "PointerEventData.h"

namespace floe {

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
};

}  // namespace floe
