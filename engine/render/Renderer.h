// The drawing module. Each frame (Draw, called by the engine after the late per-frame hooks)
// it clears, draws every camera's world (in increasing camera depth; sprites by depth, see
// WorldDrawable), then every interface canvas on top. A window with accelerated drawing is
// painted through its SDL renderer; without it, the frame is painted in memory by our
// SoftwarePainter (much faster than SDL's software renderer for scaled and turned pictures)
// and handed to the window on Present. An off-screen renderer paints in memory too and
// needs no display or video driver. Screenshots and camera captures draw a fresh frame into
// an off-screen picture and read it back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Bitmap.h"
#include "Painter.h"
#include "SdlPainter.h"
#include "SoftwarePainter.h"
#include "common/Result.h"
#include "engine/core/EngineModule.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace floe {

class Camera;
class Canvas;

class Renderer : public EngineModule {
public:
    enum class WindowPainting {
        AUTO,          // the SDL renderer when accelerated, else our software painter
        SDL_RENDERER,  // always through the SDL renderer, even a software one
    };
    // nullptr (logged) on failure.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window,
                                                     WindowPainting painting = WindowPainting::AUTO);
    // Draws into memory; sets the screen size (engine/core/Screen.h) to width x height.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The current engine's renderer, or nullptr.
    static Renderer* Current();

    void Draw() override;
    // Off: frames are not drawn by the loop, only screenshots and captures draw (headless
    // runs, where nobody looks at the frames in between).
    void SetDrawEachFrame(bool on) { drawEachFrame = on; }
    // Shows the frame drawn last (windows; nothing to do off-screen).
    void Present();
    // Writes what the screen shows now as a PNG file.
    Status SaveScreenshot(const std::string& pngPath);
    // The screen is now width x height pixels: updates Screen; an off-screen target is remade.
    void Resize(int width, int height);

    // What the screen shows, drawn afresh.
    Result<std::shared_ptr<Bitmap>> CaptureFrame();
    // What one camera sees at width x height, with the interface canvases when asked.
    Result<std::shared_ptr<Bitmap>> CaptureCamera(const Camera& camera, int width, int height, bool withCanvases);
    // One canvas alone (active, as it is laid out on a width x height screen) over the
    // background, with no world: a picture made of interface parts, such as a share card.
    Result<std::shared_ptr<Bitmap>> CaptureCanvas(Canvas& canvas, int width, int height, Color background);

    int Width() const;
    int Height() const;
    // No accelerated drawing: the frame is painted by the processor.
    bool IsSoftware() const { return software; }
    // The window's SDL renderer; nullptr off-screen.
    SDL_Renderer* Sdl() const { return renderer; }
    Painter& GetPainter();

    struct FrameStats {
        int cameras = 0;
        int worldDrawables = 0;
        uint64_t drawCalls = 0;
    };
    const FrameStats& LastFrame() const { return stats; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Window* window, bool software, bool paintInMemory);
    explicit Renderer(std::shared_ptr<Bitmap> frame);
    // The in-memory frame follows the window's size.
    void FitFrameToWindow();
    // Draws into the painter's target of the given size: the world of `only` (every camera
    // when null), then the canvases when asked.
    void DrawScene(Painter& painter, int width, int height, const Camera* only, bool withCanvases);
    void DrawCanvases(Painter& painter, int width, int height);
    void DrawCanvas(Painter& painter, Canvas& canvas, int width, int height);
    // Runs `draw` into a fresh off-screen picture of the given size and reads it back.
    Result<std::shared_ptr<Bitmap>> Capture(int width, int height, const std::function<void(Painter&)>& draw);

    SDL_Renderer* renderer = nullptr;  // windows
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlPainter> sdlPainter;
    std::shared_ptr<Bitmap> frame;  // painted in memory: what the screen shows
    std::unique_ptr<SoftwarePainter> softwarePainter;
    SDL_Texture* upload = nullptr;  // carries the in-memory frame to a window
    bool software = true;
    bool drawEachFrame = true;
    FrameStats stats;
};

}  // namespace floe
