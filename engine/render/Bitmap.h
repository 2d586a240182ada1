// Pixels in memory, 32-bit RGBA with straight alpha: decoded pictures, rendered texts and
// frames read back from the renderer. The renderer keeps one texture per bitmap (by Id)
// for as long as the bitmap lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Result.h"

struct SDL_Surface;

namespace floe {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Bitmap {
public:
    // Takes ownership of surface, converting it to the bitmap format; nullptr for a null surface.
    static std::shared_ptr<Bitmap> Adopt(SDL_Surface* surface);
    // Transparent black pixels.
    static std::shared_ptr<Bitmap> Create(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const;
    int Height() const;
    uint64_t Id() const { return id; }
    SDL_Surface* Surface() const { return surface; }

    // x from the left, y from the top; outside the bitmap gives transparent black.
    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    // Writes a PNG file; the folder must exist.
    Status SavePng(const std::string& path) const;
    // The PNG file's bytes, for sending rather than saving.
    Result<std::vector<uint8_t>> EncodePng() const;

private:
    explicit Bitmap(SDL_Surface* surface);
    SDL_Surface* surface;
    uint64_t id;
};

}  // namespace floe
