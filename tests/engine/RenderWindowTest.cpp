/*
 * Draws one demo scene first with the fixture's off-screen renderer and then with a renderer made
 * for an SDL window, and compares the two pictures pixel by pixel. Each test keeps the off-screen
 * shot, swaps the renderer module in the engine, steps a frame, presents it and captures it. The
 * SDL renderer is allowed small differences, the in-memory painter none.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"

namespace floe::test {
namespace {

// SDL's dummy video driver gives a real window and renderer without any display, so the
// window path (SdlPainter) can be compared with the off-screen one.
class RenderWindowTest : public RenderFixture {
protected:
    void SetUp() override {
        // The hint has to be set before the video subsystem starts, because SDL picks its driver
        // at that moment.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("floe test", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // Teardown also runs after a failed assertion, so either pointer may still be null. The
        // engine was given a raw pointer, so the module is taken out before the renderer is freed,
        // and the renderer goes before its window.
        if (windowRenderer) engine.RemoveModule(windowRenderer.get());
        windowRenderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> windowRenderer;
};

TEST_F(RenderWindowTest, TheWindowPathDrawsTheSamePictureAsTheOffscreenOne) {
    ASSERT_TRUE(engine.Scenes().LoadScene("RenderDemo").Ok());
    Step();
    auto offscreen = Shot();
    ASSERT_NE(offscreen, nullptr);

    windowRenderer = Renderer::CreateForWindow(window, Renderer::WindowPainting::SDL_RENDERER);
    ASSERT_NE(windowRenderer, nullptr);
    EXPECT_EQ(windowRenderer->Width(), 1920);
    EXPECT_EQ(windowRenderer->Height(), 1080);
    engine.RemoveModule(renderer.get());
    engine.AddModule(windowRenderer.get());
    Step();
    windowRenderer->Present();
    auto shown = windowRenderer->CaptureFrame();
    ASSERT_TRUE(shown.Ok()) << shown.ErrorMessage();
    ASSERT_EQ((*shown)->Width(), 1920);
    ASSERT_EQ((*shown)->Height(), 1080);

    // Filtering differs a little between the two painters, and only at edges.
    int differing = 0, total = 0;
    for (int y = 0; y < 1080; y += 3)
        for (int x = 0; x < 1920; x += 3) {
            ++total;
            differing += !Near((*shown)->Pixel(x, y), offscreen->Pixel(x, y), 40);
        }
    // Every third pixel each way gives 640 * 360 = 230400 samples, so fewer than 1152 may differ
    // by more than the tolerance.
    EXPECT_LT(differing, total / 200) << differing << " of " << total << " sampled pixels differ";
    EXPECT_TRUE(Near(At(**shown, 360, 740), RED));
}

TEST_F(RenderWindowTest, WithoutAcceleratedDrawingTheWindowIsPaintedInMemory) {
    ASSERT_TRUE(engine.Scenes().LoadScene("RenderDemo").Ok());
    Step();
    auto offscreen = Shot();
    windowRenderer = Renderer::CreateForWindow(window);  // the dummy driver has no accelerated one
    ASSERT_NE(windowRenderer, nullptr);
    EXPECT_TRUE(windowRenderer->IsSoftware());
    engine.RemoveModule(renderer.get());
    engine.AddModule(windowRenderer.get());
    Step();
    windowRenderer->Present();
    auto shown = windowRenderer->CaptureFrame();
    ASSERT_TRUE(shown.Ok()) << shown.ErrorMessage();
    int differing = 0;
    for (int y = 0; y < 1080; y += 2)
        for (int x = 0; x < 1920; x += 2) differing += (*shown)->Pixel(x, y) != offscreen->Pixel(x, y);
    EXPECT_EQ(differing, 0) << "the same painter as off-screen";

    // What reached the window is the painted frame.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    Uint8 r = 0, g = 0, b = 0;
    // Pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, padding included.
    // Surface rows run from the top while At() counts y from the bottom, so y 740 is row 1080 - 1
    // - 740 = 339.
    SDL_GetRGB(static_cast<Uint32*>(surface->pixels)[(1080 - 1 - 740) * (surface->pitch / 4) + 360], surface->format,
               &r, &g, &b);
    EXPECT_TRUE(Near({r, g, b, 255}, RED)) << int(r) << "," << int(g) << "," << int(b);
}

}  // namespace
}  // namespace floe::test
