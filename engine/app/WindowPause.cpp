/*
 * Folds window events into one paused flag and reports only its changes: a hide that follows a
 * minimise returns NONE, and so does a focus gain while not paused.
 */
#include "WindowPause.h"

#include <SDL.h>

namespace floe {

WindowPause::Change WindowPause::OnWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (paused) return Change::NONE;
            paused = true;
            return Change::PAUSE;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!paused) return Change::NONE;
            paused = false;
            return Change::RESUME;
        default: return Change::NONE;
    }
}

}  // namespace floe
