// The size of what the player sees, in pixels, and its density. Set by the window or the
// headless runner; reference 1920x1080. Full screen is asked of the window layer through the
// handler it installs; without one (headless, tests) only the wish is kept.
#pragma once

#include <functional>
#include <utility>

namespace floe {

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static float Dpi() { return dpi; }
    static void Set(int w, int h, float d = 96) {
        width = w;
        height = h;
        dpi = d;
    }

    static bool FullScreen() { return fullScreen; }
    static void SetFullScreen(bool on) {
        fullScreen = on;
        if (fullScreenHandler) fullScreenHandler(on);
    }
    // The window layer's way to go full screen or back; empty to remove it.
    static void SetFullScreenHandler(std::function<void(bool)> handler, bool current = false) {
        fullScreenHandler = std::move(handler);
        fullScreen = current;
    }

private:
    static inline int width = 1920;
    static inline int height = 1080;
    static inline float dpi = 96;
    static inline bool fullScreen = false;
    static inline std::function<void(bool)> fullScreenHandler;
};

}  // namespace floe
