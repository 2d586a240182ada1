// When the window's events send the game to the background and back. Minimising pauses it;
// coming back - restored, maximised straight from the task bar, or focused again while
// minimised - resumes it. Each change is reported once, so the game never hears a resume
// without a pause before it.
#pragma once

#include <cstdint>

namespace floe {

class WindowPause {
public:
    enum class Change { NONE, PAUSE, RESUME };

    // An SDL_WINDOWEVENT_* code.
    Change OnWindowEvent(uint8_t event);
    bool Paused() const { return paused; }

private:
    bool paused = false;
};

}  // namespace floe
