/*
 * Draws the cameras' worlds and then the canvases through one of two painters, chosen at
 * construction. The in-memory frame decides the path: when it exists the software painter fills
 * it, otherwise the SDL painter draws to the window's renderer. Frames and captures share the same
 * scene code and differ in the target set up beforehand. In a window, Draw must come before
 * Present, which shows what was painted.
 */
#include "Renderer.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "Camera.h"
#include "Canvas.h"
#include "CanvasWalker.h"
#include "UiGraphic.h"
#include "WorldDrawable.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace floe {
namespace {
constexpr Uint32 CAPTURE_FORMAT = SDL_PIXELFORMAT_RGBA32;  // the Bitmap layout

// Exact comparison is enough, because a tiny difference just sets the clip once more. Two absent
// clips count as equal.
bool SameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

// Takes over the SDL renderer, which the destructor destroys, but not the window. Just one painter
// is made. The frame can still be null afterwards if its memory could not be had, which
// CreateForWindow checks.
Renderer::Renderer(SDL_Renderer* r, SDL_Window* w, bool sw, bool paintInMemory) : renderer(r), window(w), software(sw) {
    if (paintInMemory) {
        softwarePainter = std::make_unique<SoftwarePainter>();
        FitFrameToWindow();
    } else {
        sdlPainter = std::make_unique<SdlPainter>(r);
    }
}

Renderer::Renderer(std::shared_ptr<Bitmap> target)
    : frame(std::move(target)), softwarePainter(std::make_unique<SoftwarePainter>()) {}

Renderer::~Renderer() {
    // Leaves the engine first, while the painters and the frame are still whole.
    if (Engine::HasCurrent()) Engine::Current().RemoveModule(this);
    sdlPainter.reset();  // its textures go before their renderer
    if (upload) SDL_DestroyTexture(upload);
    if (renderer) SDL_DestroyRenderer(renderer);
}

// Tries accelerated drawing first, then SDL's software renderer. With AUTO a software result leads
// to painting in memory; with SDL_RENDERER the SDL painter is used either way.
std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, WindowPainting painting) {
    if (!window) {
        Log::Error("Renderer: no window to draw into");
        return nullptr;
    }
    bool sw = false;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        Log::Warning(std::string("Renderer: no accelerated drawing (") + SDL_GetError() + "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        sw = true;
    }
    if (!r) {
        Log::Error(std::string("Renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // SDL's own description can turn the software flag on, but never off again after the fallback.
    if (SDL_GetRendererInfo(r, &info) == 0) sw = sw || (info.flags & SDL_RENDERER_SOFTWARE);
    bool inMemory = sw && painting == WindowPainting::AUTO;
    std::unique_ptr<Renderer> out(new Renderer(r, window, sw, inMemory));
    // Without a frame there is nothing to paint into; dropping the object also destroys the SDL
    // renderer.
    if (inMemory && !out->frame) return nullptr;
    // Publishes the real output size to Screen before the first frame.
    out->Resize(out->Width(), out->Height());
    return out;
}

// Sizes below 1 are raised to 1, and Screen is given the size actually made while its dpi is kept.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    auto target = Bitmap::Create(std::max(1, width), std::max(1, height));
    if (!target) {
        Log::Error(std::string("Renderer: no memory for a ") + std::to_string(width) + "x" + std::to_string(height) +
                   " picture: " + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer(std::move(target)));
    Screen::Set(out->Width(), out->Height(), Screen::Dpi());
    return out;
}

Renderer* Renderer::Current() { return Engine::HasCurrent() ? Engine::Current().FindModule<Renderer>() : nullptr; }

Painter& Renderer::GetPainter() {
    if (softwarePainter) return *softwarePainter;
    return *sdlPainter;
}

// Does nothing when the size is unchanged, so Draw can call it for every frame.
void Renderer::FitFrameToWindow() {
    int w = 0, h = 0;
    // Asks for output pixels, which can differ from the window's own size on high-density
    // displays.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    if (frame && frame->Width() == w && frame->Height() == h) return;
    // The new frame is made before the old one is dropped, so a failure leaves the old frame in
    // use.
    auto resized = Bitmap::Create(w, h);
    if (!resized) {
        Log::Error("Renderer: no memory for a " + std::to_string(w) + "x" + std::to_string(h) + " frame");
        return;
    }
    frame = std::move(resized);
    // The upload texture has to match the frame's size, since Present copies the whole frame into
    // it.
    if (upload) SDL_DestroyTexture(upload);
    upload = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    // The frame replaces what the window held, without blending by its alpha.
    if (upload) SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
}

int Renderer::Width() const {
    if (frame) return frame->Width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    if (frame) return frame->Height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void Renderer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    Screen::Set(width, height, Screen::Dpi());
    // For a window the arguments just go to Screen; the frame takes its size from SDL's output
    // instead.
    if (window) {
        if (frame) FitFrameToWindow();
        return;
    }
    if (!frame || (frame->Width() == width && frame->Height() == height)) return;
    if (auto resized = Bitmap::Create(width, height)) {
        frame = std::move(resized);
    } else {
        Log::Error("Renderer: no memory to resize the off-screen picture; keeping the old size");
    }
}

void Renderer::Draw() {
    if (!drawEachFrame) return;
    // Catches size changes that did not come through Resize.
    if (frame && window) FitFrameToWindow();
    if (frame) {
        // Set for each frame, because the frame may just have been replaced and the painter is
        // given a plain pointer to it.
        softwarePainter->SetTarget(frame.get());
        DrawScene(*softwarePainter, frame->Width(), frame->Height(), nullptr, true);
        softwarePainter->Sweep();
        return;
    }
    // A null target means the window itself. BeginTarget must follow, as the SDL painter needs the
    // height to flip y.
    SDL_SetRenderTarget(renderer, nullptr);
    sdlPainter->BeginTarget(Width(), Height());
    DrawScene(*sdlPainter, Width(), Height(), nullptr, true);
    sdlPainter->Sweep();
}

void Renderer::Present() {
    if (!window) return;
    if (frame && upload) {
        // Backgrounds are opaque, so the painted pixels need no conversion to be shown.
        SDL_UpdateTexture(upload, nullptr, frame->Surface()->pixels, frame->Surface()->pitch);
        SDL_RenderCopy(renderer, upload, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

// Also used by captures, so the statistics describe the scene drawn last, whether or not it was a
// frame.
void Renderer::DrawScene(Painter& painter, int width, int height, const Camera* only, bool withCanvases) {
    // The painter's count keeps running, so the scene's own calls are the difference between end
    // and start.
    uint64_t callsBefore = painter.DrawCount();
    stats = {};
    std::vector<const Camera*> cameras;
    if (Engine::HasCurrent()) {
        if (only) {
            cameras.push_back(only);
        } else {
            for (Camera* c : Engine::Current().FindComponents<Camera>()) cameras.push_back(c);
            // Stable, so cameras of equal depth keep the order in which the engine lists them.
            std::stable_sort(cameras.begin(), cameras.end(),
                             [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        }
    }
    // Old pixels would remain if the first camera does not clear, so the target is made black
    // here. A first camera that clears makes this needless.
    if (cameras.empty() || !cameras.front()->clear) painter.Clear({0, 0, 0, 1});
    if (!Engine::HasCurrent()) {
        painter.Finish();
        return;
    }

    if (!cameras.empty()) {
        struct Item {
            WorldDrawable* drawable;
            float depth;
            int order;
        };
        std::vector<Item> items;
        // Depth and order are read once, then serve both the sort and all cameras.
        for (WorldDrawable* d : Engine::Current().FindComponents<WorldDrawable>())
            items.push_back({d, d->DrawDepth(), d->SortingOrder()});
        // Larger depths are drawn first, so smaller ones cover them. For (depth 5, order 0), (2,
        // 1) and (2, 0), the drawing order is (5, 0), (2, 0), (2, 1).
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        });
        for (const Camera* camera : cameras) {
            // A camera that does not clear draws over what earlier cameras left.
            if (camera->clear) painter.Clear(camera->background);
            CameraView view = camera->View(width, height);
            for (const Item& item : items) item.drawable->DrawWorld(view, painter);
        }
        stats.cameras = int(cameras.size());
        stats.worldDrawables = int(items.size());
    }
    if (withCanvases) DrawCanvases(painter, width, height);
    // Finishing comes before the count is read, so calls made while finishing are included.
    painter.Finish();
    stats.drawCalls = painter.DrawCount() - callsBefore;
}

void Renderer::DrawCanvases(Painter& painter, int width, int height) {
    for (Canvas* canvas : CanvasWalker::Canvases()) DrawCanvas(painter, *canvas, width, height);
}

void Renderer::DrawCanvas(Painter& painter, Canvas& canvas, int width, int height) {
    // Starts as no clip, so the painter must be unclipped on entry. The clip is changed just when
    // a node's differs from the last one drawn.
    std::optional<Rect> currentClip;
    CanvasWalker::Walk(canvas, width, height, [&](const UiNode& node) {
        if (node.alpha <= 0) return;
        if (!SameRect(node.clip, currentClip)) {
            currentClip = node.clip;
            std::optional<Rect> screen;
            if (node.clip) {
                // Clips are in canvas units and the painter wants screen pixels: at scale 2, (10,
                // 20, 100, 50) becomes (20, 40, 200, 100).
                float s = node.layout.canvasScale;
                screen = Rect{node.clip->x * s, node.clip->y * s, node.clip->width * s, node.clip->height * s};
            }
            painter.SetClip(screen);
        }
        for (UiGraphic* g : node.object->GetComponents<UiGraphic>())
            if (g->Enabled()) g->DrawUi(node, painter);
    });
    // Without this the last node's clip would also cut the next canvas, which assumes it starts
    // with none.
    painter.SetClip(std::nullopt);
}

// Runs the drawing on the renderer's own painter with a temporary target, then puts the previous
// target back. A software capture paints straight into the new bitmap; an SDL one draws into a
// texture and reads it back.
Result<std::shared_ptr<Bitmap>> Renderer::Capture(int width, int height, const std::function<void(Painter&)>& draw) {
    if (width < 1 || height < 1) return Error{"capture size must be at least 1x1"};
    auto bitmap = Bitmap::Create(width, height);
    if (!bitmap) return Error{"no memory for a " + std::to_string(width) + "x" + std::to_string(height) + " picture"};
    if (frame) {
        softwarePainter->SetTarget(bitmap.get());
        draw(*softwarePainter);
        softwarePainter->SetTarget(frame.get());
        // The painted colours are multiplied by their alpha; the bitmap handed out holds plain
        // ones.
        SoftwarePainter::Unpremultiply(*bitmap);
        return bitmap;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer, CAPTURE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return Error{std::string("cannot make an off-screen picture: ") + SDL_GetError()};
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    // The painter keeps this size until the next BeginTarget, which Draw calls for each frame.
    sdlPainter->BeginTarget(width, height);
    draw(*sdlPainter);
    int read =
        SDL_RenderReadPixels(renderer, nullptr, CAPTURE_FORMAT, bitmap->Surface()->pixels, bitmap->Surface()->pitch);
    // The message is copied now, because the clean-up calls below could replace it.
    std::string failure = read != 0 ? SDL_GetError() : "";
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    if (read != 0) return Error{"cannot read the drawn pixels: " + failure};
    return bitmap;
}

// Does not look at drawEachFrame, so it works when Draw is switched off.
Result<std::shared_ptr<Bitmap>> Renderer::CaptureFrame() {
    return Capture(Width(), Height(), [&](Painter& p) { DrawScene(p, Width(), Height(), nullptr, true); });
}

Result<std::shared_ptr<Bitmap>> Renderer::CaptureCamera(const Camera& camera, int width, int height,
                                                        bool withCanvases) {
    return Capture(width, height, [&](Painter& p) { DrawScene(p, width, height, &camera, withCanvases); });
}

// Bypasses DrawScene, so it has to clear and finish by itself and leaves the statistics alone.
Result<std::shared_ptr<Bitmap>> Renderer::CaptureCanvas(Canvas& canvas, int width, int height, Color background) {
    return Capture(width, height, [&](Painter& p) {
        p.Clear(background);
        DrawCanvas(p, canvas, width, height);
        p.Finish();
    });
}

Status Renderer::SaveScreenshot(const std::string& pngPath) {
    auto shot = CaptureFrame();
    if (!shot) return Error{"screenshot \"" + pngPath + "\": " + shot.ErrorMessage()};
    return (*shot)->SavePng(pngPath);
}

}  // namespace floe
