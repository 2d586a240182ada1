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
constexpr Uint32 SURFACE_FORMAT = SDL_PIXELFORMAT_RGBA32;
}  // namespace

Renderer::Renderer(SDL_Renderer* r, SDL_Window* w, SDL_Surface* s, bool sw)
    : renderer(r), window(w), surface(s), software(sw), painter(std::make_unique<Painter>(r)) {}

Renderer::~Renderer() {
    if (Engine::HasCurrent()) Engine::Current().RemoveModule(this);
    painter.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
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
    if (SDL_GetRendererInfo(r, &info) == 0) sw = sw || (info.flags & SDL_RENDERER_SOFTWARE);
    std::unique_ptr<Renderer> out(new Renderer(r, window, nullptr, sw));
    out->Resize(out->Width(), out->Height());
    return out;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SURFACE_FORMAT);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        Log::Error(std::string("Renderer: cannot draw off-screen: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer(r, nullptr, target, true));
    Screen::Set(width, height, Screen::Dpi());
    return out;
}

Renderer* Renderer::Current() { return Engine::HasCurrent() ? Engine::Current().FindModule<Renderer>() : nullptr; }

int Renderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void Renderer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    Screen::Set(width, height, Screen::Dpi());
    if (!surface || (surface->w == width && surface->h == height)) return;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SURFACE_FORMAT);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        Log::Error(std::string("Renderer: cannot resize the off-screen target: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return;
    }
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    renderer = r;
    surface = target;
    painter = std::make_unique<Painter>(renderer);
}

void Renderer::Draw() {
    SDL_SetRenderTarget(renderer, nullptr);
    DrawScene(Width(), Height(), nullptr, true);
    painter->Sweep();
}

void Renderer::Present() {
    if (window) SDL_RenderPresent(renderer);
}

void Renderer::DrawScene(int width, int height, const Camera* only, bool withCanvases) {
    uint64_t callsBefore = painter->DrawCount();
    stats = {};
    painter->BeginTarget(width, height);
    painter->Clear({0, 0, 0, 1});
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();

    std::vector<const Camera*> cameras;
    if (only) {
        cameras.push_back(only);
    } else {
        for (Camera* c : engine.FindComponents<Camera>()) cameras.push_back(c);
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    }
    if (!cameras.empty()) {
        struct Item {
            WorldDrawable* drawable;
            float depth;
            int order;
        };
        std::vector<Item> items;
        for (WorldDrawable* d : engine.FindComponents<WorldDrawable>()) items.push_back({d, d->DrawDepth(), d->SortingOrder()});
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        });
        for (const Camera* camera : cameras) {
            if (camera->clear) painter->Clear(camera->background);
            CameraView view = camera->View(width, height);
            for (const Item& item : items) item.drawable->DrawWorld(view, *painter);
        }
        stats.cameras = int(cameras.size());
        stats.worldDrawables = int(items.size());
    }
    if (withCanvases) DrawCanvases(width, height);
    stats.drawCalls = painter->DrawCount() - callsBefore;
}

void Renderer::DrawCanvases(int width, int height) {
    for (Canvas* canvas : CanvasWalker::Canvases()) {
        std::optional<Rect> currentClip;
        CanvasWalker::Walk(*canvas, width, height, [&](const UiNode& node) {
            if (node.alpha <= 0) return;
            if (node.clip.has_value() != currentClip.has_value() ||
                (node.clip && (node.clip->x != currentClip->x || node.clip->y != currentClip->y ||
                               node.clip->width != currentClip->width || node.clip->height != currentClip->height))) {
                currentClip = node.clip;
                std::optional<Rect> screen;
                if (node.clip) {
                    float s = node.layout.canvasScale;
                    screen = Rect{node.clip->x * s, node.clip->y * s, node.clip->width * s, node.clip->height * s};
                }
                painter->SetClip(screen);
            }
            for (UiGraphic* g : node.object->GetComponents<UiGraphic>())
                if (g->Enabled()) g->DrawUi(node, *painter);
        });
        painter->SetClip(std::nullopt);
    }
}

Result<std::shared_ptr<Bitmap>> Renderer::Capture(int width, int height, const Camera* only, bool withCanvases) {
    if (width < 1 || height < 1) return Error{"capture size must be at least 1x1"};
    SDL_Texture* target = SDL_CreateTexture(renderer, SURFACE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return Error{std::string("cannot make an off-screen picture: ") + SDL_GetError()};
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    DrawScene(width, height, only, withCanvases);
    auto bitmap = Bitmap::Create(width, height);
    int read = bitmap ? SDL_RenderReadPixels(renderer, nullptr, SURFACE_FORMAT, bitmap->Surface()->pixels,
                                             bitmap->Surface()->pitch)
                      : -1;
    std::string failure = read != 0 ? SDL_GetError() : "";
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    if (read != 0) return Error{"cannot read the drawn pixels: " + failure};
    return bitmap;
}

Result<std::shared_ptr<Bitmap>> Renderer::CaptureFrame() { return Capture(Width(), Height(), nullptr, true); }

Result<std::shared_ptr<Bitmap>> Renderer::CaptureCamera(const Camera& camera, int width, int height,
                                                        bool withCanvases) {
    return Capture(width, height, &camera, withCanvases);
}

Status Renderer::SaveScreenshot(const std::string& pngPath) {
    auto frame = CaptureFrame();
    if (!frame) return Error{"screenshot \"" + pngPath + "\": " + frame.ErrorMessage()};
    return (*frame)->SavePng(pngPath);
}

}  // namespace floe
