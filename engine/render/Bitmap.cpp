/*
 * Wraps one SDL surface per bitmap, held in a single byte order so that pixels can be read and
 * written as plain bytes. Adopt and Create are the ways in: they return null on failure, and the
 * bitmap they return frees its surface when the last shared pointer goes. PNG output goes through
 * SDL_image, either to a file or through a small in-memory stream.
 */
#include "Bitmap.h"

#include <atomic>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace floe {
namespace {
constexpr Uint32 FORMAT = SDL_PIXELFORMAT_RGBA32;  // bytes r, g, b, a in memory
// Atomic, so bitmaps made on different threads still get different ids; unlike a surface address,
// an id is not handed out again after its bitmap dies.
std::atomic<uint64_t> nextId{1};
}  // namespace

Bitmap::Bitmap(SDL_Surface* s) : surface(s), id(nextId++) {}

Bitmap::~Bitmap() { SDL_FreeSurface(surface); }

std::shared_ptr<Bitmap> Bitmap::Adopt(SDL_Surface* source) {
    if (!source) return nullptr;
    if (source->format->format == FORMAT) return std::shared_ptr<Bitmap>(new Bitmap(source));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, FORMAT, 0);
    // The source is freed even when the conversion failed, so the caller must not touch it after
    // Adopt in either case.
    SDL_FreeSurface(source);
    if (!converted) return nullptr;
    return std::shared_ptr<Bitmap>(new Bitmap(converted));
}

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height) {
    // Sizes below 1 are raised to 1, so 0 by -5 gives a 1 by 1 bitmap.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width < 1 ? 1 : width, height < 1 ? 1 : height, 32, FORMAT);
    if (!s) return nullptr;
    std::memset(s->pixels, 0, size_t(s->pitch) * size_t(s->h));
    return std::shared_ptr<Bitmap>(new Bitmap(s));
}

int Bitmap::Width() const { return surface->w; }
int Bitmap::Height() const { return surface->h; }

Rgba8 Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    // Rows are pitch bytes apart, which may exceed width * 4; with a pitch of 16, pixel (2, 1)
    // starts at byte 24.
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch) + size_t(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Rgba8 v) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    auto* p = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch) + size_t(x) * 4;
    p[0] = v.r;
    p[1] = v.g;
    p[2] = v.b;
    p[3] = v.a;
}

Status Bitmap::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface, path.c_str()) != 0) return Error{"cannot write PNG \"" + path + "\": " + SDL_GetError()};
    return Status::Success();
}

Result<std::vector<uint8_t>> Bitmap::EncodePng() const {
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return Error{std::string("cannot encode PNG: ") + SDL_GetError()};
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream holds a bare pointer to the local vector, so it must be closed before this method
    // returns.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* ops) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ops, Sint64, int whence) -> Sint64 {
        // Writing only appends; report the end for any question about the position.
        auto* out = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? Sint64(out->size()) : 0;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        out->insert(out->end(), p, p + size * count);
        // SDL expects the number of items written, not bytes.
        return count;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    // The 1 makes SDL_image close the stream, which runs the close callback above and frees rw.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) return Error{std::string("cannot encode PNG: ") + SDL_GetError()};
    return bytes;
}

}  // namespace floe
