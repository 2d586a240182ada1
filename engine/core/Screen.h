// The size of what the player sees, in pixels, and its density. Set by the window or the
// headless runner; reference 1920x1080.
#pragma once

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

private:
    static inline int width = 1920;
    static inline int height = 1080;
    static inline float dpi = 96;
};

}  // namespace floe
