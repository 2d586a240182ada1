// An engine with an off-screen renderer at 1920x1080 over the test data, for drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"

namespace floe::test {

class RenderFixture : public EngineFixture {
protected:
    RenderFixture() {
        RegisterRenderComponents(ComponentRegistry::Global());
        PictureLibrary::Clear();
        renderer = Renderer::CreateOffscreen(1920, 1080);
        engine.AddModule(renderer.get());
    }
    ~RenderFixture() override {
        engine.RemoveModule(renderer.get());
        Screen::Set(1920, 1080);
    }
    // Draws the current frame and reads it back.
    std::shared_ptr<Bitmap> Shot() {
        auto frame = renderer->CaptureFrame();
        EXPECT_TRUE(frame.Ok()) << (frame.Ok() ? "" : frame.ErrorMessage());
        return frame.Ok() ? *frame : nullptr;
    }
    // A pixel by screen coordinates with the origin at the bottom left.
    static Rgba8 At(const Bitmap& b, float x, float y) { return b.Pixel(int(x), b.Height() - 1 - int(y)); }

    std::unique_ptr<Renderer> renderer;
};

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 BLUE{0, 0, 255, 255};
constexpr Rgba8 BLACK{0, 0, 0, 255};

}  // namespace floe::test

namespace floe {
inline std::ostream& operator<<(std::ostream& out, const Rgba8& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace floe
