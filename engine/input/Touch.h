// One finger on the screen, in screen pixels with the origin at the bottom left.
#pragma once

#include "engine/core/Math.h"

namespace floe {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::BEGAN;
    bool fromKey = false;  // a synthetic touch of a held key, not a finger or the mouse
};

enum class Key { LEFT, RIGHT, UP, DOWN, A, D, SPACE, ESCAPE, RETURN, BACKSPACE, F11, COUNT };

}  // namespace floe
