// The drawing module. Each frame (Draw, called by the engine after the late per-frame hooks)
// it clears, draws every camera's world (in increasing camera depth; sprites by depth, see
// WorldDrawable), then every interface canvas on top. A window renderer shows the frame on
// Present; an off-screen renderer draws into memory with SDL's software renderer and needs
// no display or video driver. Screenshots and camera captures draw a fresh frame into an
// off-screen picture and read it back.
#pragma once

#include <memory>
#include <string>

#include "Bitmap.h"
#include "Painter.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Result.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace floe {

class Camera;

class Renderer : public EngineModule {
public:
    // Accelerated when the system offers it, software otherwise; nullptr (logged) on failure.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    // Draws into memory; sets the screen size (engine/core/Screen.h) to width x height.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The current engine's renderer, or nullptr.
    static Renderer* Current();

    void Draw() override;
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

    int Width() const;
    int Height() const;
    bool IsSoftware() const { return software; }
    SDL_Renderer* Sdl() const { return renderer; }
    Painter& GetPainter() { return *painter; }

    struct FrameStats {
        int cameras = 0;
        int worldDrawables = 0;
        uint64_t drawCalls = 0;
    };
    const FrameStats& LastFrame() const { return stats; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software);
    // Draws into the current target of the given size: the world of `only` (every camera
    // when null), then the canvases when asked.
    void DrawScene(int width, int height, const Camera* only, bool withCanvases);
    void DrawCanvases(int width, int height);
    Result<std::shared_ptr<Bitmap>> Capture(int width, int height, const Camera* only, bool withCanvases);

    SDL_Renderer* renderer;
    SDL_Window* window;
    SDL_Surface* surface;  // the off-screen target, null for windows
    bool software;
    std::unique_ptr<Painter> painter;
    FrameStats stats;
};

}  // namespace floe
