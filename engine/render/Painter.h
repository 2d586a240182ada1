// Draws bitmaps and plain rectangles into the renderer's current target. Coordinates are
// screen pixels with the origin at the bottom left, the engine's screen convention. Keeps
// one texture per live bitmap and frees it once the bitmap is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "Affine2.h"
#include "Bitmap.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace floe {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* Sdl() const { return renderer; }
    // The size of what is drawn into now; clears any clip.
    void BeginTarget(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }

    void Clear(Color color);
    // Draws the source part of bitmap (bitmap pixels from the top left) over the local
    // rectangle, placed on screen by toScreen. Rotation and mirroring come from toScreen;
    // shear is not drawn.
    void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& toScreen, Rect local,
                    Color tint);
    void FillRect(const Affine2& toScreen, Rect local, Color color);
    // Limits drawing to a screen rectangle; nullopt draws everywhere.
    void SetClip(const std::optional<Rect>& screen);

    // Frees the textures of bitmaps that no longer exist.
    void Sweep();
    void ForgetTextures();
    size_t TextureCount() const { return textures.size(); }
    uint64_t DrawCount() const { return drawCount; }

private:
    struct Entry {
        std::weak_ptr<Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<Bitmap>& bitmap);

    SDL_Renderer* renderer;
    int width = 0, height = 0;
    std::unordered_map<uint64_t, Entry> textures;
    uint64_t drawCount = 0;
};

}  // namespace floe
