// Paints into a bitmap in memory without SDL's renderer: affine texture mapping with bilinear
// filtering and "over" blending on premultiplied pixels, and a straight copy for bitmaps shown
// pixel for pixel (texts). Needs no display. Drawing calls are recorded and carried out by
// Finish() tile by tile, so each tile of the target stays in the processor's cache while
// everything over it is drawn; tiles are shared among a few worker threads
// (FLOE_RENDER_THREADS sets how many; 1 draws on the calling thread only). The workers touch
// nothing but pixels, and Finish returns only when they are done.
// Keeps a premultiplied copy of each live bitmap; the target holds premultiplied pixels
// (see Unpremultiply).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Painter.h"

namespace floe {

class SoftwarePainter : public Painter {
public:
    SoftwarePainter();
    ~SoftwarePainter() override;
    SoftwarePainter(const SoftwarePainter&) = delete;
    SoftwarePainter& operator=(const SoftwarePainter&) = delete;

    // Finishes what was drawn so far, then draws into target; clears any clip.
    void SetTarget(Bitmap* target);

    void Clear(Color color) override;
    void DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& toScreen, Rect local,
                    Color tint) override;
    void FillRect(const Affine2& toScreen, Rect local, Color color) override;
    void SetClip(const std::optional<Rect>& screen) override;
    void Finish() override;
    void Sweep() override;

    int Threads() const { return threadCount; }
    // Back to straight alpha, for reading or saving a target.
    static void Unpremultiply(Bitmap& target);

    struct Texels;
    struct Command;
    struct Workers;

private:
    const Texels& TexelsFor(const std::shared_ptr<Bitmap>& bitmap);
    void Execute(const Command& command, int x0, int y0, int x1, int y1) const;
    uint32_t* Row(int y) const;

    Bitmap* target = nullptr;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // y down, exclusive ends
    std::unordered_map<uint64_t, std::unique_ptr<Texels>> texels;
    std::vector<Command> commands;
    std::unique_ptr<Workers> workers;
    int threadCount = 1;
};

}  // namespace floe
