// Clips everything below this element to its rectangle (its axis-aligned bounds when turned),
// for drawing and for the pointer: scroll views show their content through one.
// The element's own graphic is not clipped.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class RectMask : public Component {};

}  // namespace floe
