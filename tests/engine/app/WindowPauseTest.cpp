#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/WindowPause.h"

namespace floe {
namespace {

using Change = WindowPause::Change;

// A window sent away and brought back in the ways window managers report it.
TEST(WindowPauseTest, EachTripToTheBackgroundIsOnePauseAndOneResume) {
    struct Step {
        uint8_t event;
        Change change;
        bool pausedAfter;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::NONE, false},  // never paused: nothing to resume
        {SDL_WINDOWEVENT_MINIMIZED, Change::PAUSE, true},
        {SDL_WINDOWEVENT_HIDDEN, Change::NONE, true},
        {SDL_WINDOWEVENT_MAXIMIZED, Change::RESUME, false},  // back straight into a maximised window
        {SDL_WINDOWEVENT_RESTORED, Change::NONE, false},
        {SDL_WINDOWEVENT_FOCUS_LOST, Change::NONE, false},  // another window in front is no pause
        {SDL_WINDOWEVENT_HIDDEN, Change::PAUSE, true},
        {SDL_WINDOWEVENT_SHOWN, Change::RESUME, false},
        {SDL_WINDOWEVENT_MINIMIZED, Change::PAUSE, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::RESUME, false},
        {SDL_WINDOWEVENT_RESIZED, Change::NONE, false},
    };
    WindowPause pause;
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(pause.OnWindowEvent(s.event), s.change) << "step " << i;
        EXPECT_EQ(pause.Paused(), s.pausedAfter) << "step " << i;
        ++i;
    }
}

}  // namespace
}  // namespace floe
