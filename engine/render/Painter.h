// Draws bitmaps and plain rectangles into a target. Coordinates are screen pixels with the
// origin at the bottom left, the engine's screen convention. Two kinds: SdlPainter through an
// SDL renderer (windows), SoftwarePainter into memory (off-screen, no display needed).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Affine2.h"
#include "Bitmap.h"
#include "engine/core/Math.h"

namespace floe {

class Painter {
public:
    virtual ~Painter() = default;

    int Width() const { return width; }
    int Height() const { return height; }

    virtual void Clear(Color color) = 0;
    // Draws the source part of bitmap (bitmap pixels from the top left) over the local
    // rectangle, placed on screen by toScreen (rotation and mirroring included).
    virtual void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& toScreen, Rect local,
                            Color tint) = 0;
    virtual void FillRect(const Affine2& toScreen, Rect local, Color color) = 0;
    // Limits drawing to a screen rectangle; nullopt draws everywhere.
    virtual void SetClip(const std::optional<Rect>& screen) = 0;
    // Completes the drawing asked for so far (a painter may defer it).
    virtual void Finish() {}
    // Frees what was kept for bitmaps that no longer exist.
    virtual void Sweep() {}

    uint64_t DrawCount() const { return drawCount; }

protected:
    int width = 0, height = 0;
    uint64_t drawCount = 0;
};

}  // namespace floe
