// Told when a pointer went down and came up on its element without starting a drag.
#pragma once

#include "PointerEventData.h"

namespace floe {

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData&) = 0;
};

}  // namespace floe
