// Paints through an SDL renderer (the window's, accelerated where possible) and keeps one
// texture per live bitmap, freed once the bitmap is gone.
#pragma once

#include <unordered_map>

#include "Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace floe {

class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // The size of the renderer's current target; clears any clip.
    void BeginTarget(int width, int height);

    void Clear(Color color) override;
    // Shear is not drawn: SDL places a rectangle with one rotation.
    void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& toScreen, Rect local,
                    Color tint) override;
    void FillRect(const Affine2& toScreen, Rect local, Color color) override;
    void SetClip(const std::optional<Rect>& screen) override;
    void Sweep() override;

private:
    struct Entry {
        std::weak_ptr<Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<Bitmap>& bitmap);

    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Entry> textures;
};

}  // namespace floe
