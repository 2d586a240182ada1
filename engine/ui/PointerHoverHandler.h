// Told when a held pointer comes over its element (or anything below it) and when it
// leaves. Touches have no hover: a pointer enters when it goes down and exits when lifted.
#pragma once

#include "PointerEventData.h"

namespace floe {

class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace floe
