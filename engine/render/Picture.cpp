/*
 * Decodes picture files and supplies the pixels to draw at a given scale. The loaders store the
 * natural size and a level 0 bitmap, which everything else relies on. Region turns a scale into a
 * power-of-two level, and BitmapAt rasterises that level on demand and keeps it. Pictures without
 * SVG text stay at level 0.
 */
#include "Picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Resources.h"

namespace floe {
namespace {
// Levels are exponents of two, so vector pictures are rasterised from a quarter to four times
// their size.
constexpr int MIN_LEVEL = -2, MAX_LEVEL = 2;

SDL_Surface* RasteriseSvg(const std::string& text, int width, int height) {
    // The stream reads the text in place, so the text must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

Result<std::shared_ptr<Picture>> Picture::FromSvg(std::string svgText, std::string resourcePath) {
    SDL_Surface* natural = RasteriseSvg(svgText, 0, 0);
    auto bitmap = Bitmap::Adopt(natural);
    if (!bitmap || bitmap->Width() < 1 || bitmap->Height() < 1)
        return Error{std::string("cannot decode SVG: ") + SDL_GetError()};
    std::shared_ptr<Picture> picture(new Picture());
    picture->path = std::move(resourcePath);
    picture->size = {float(bitmap->Width()), float(bitmap->Height())};
    // Keeping this text is what makes IsVector() true.
    picture->svgText = std::move(svgText);
    picture->bitmaps[0] = std::move(bitmap);
    return picture;
}

Result<std::shared_ptr<Picture>> Picture::LoadFile(const std::string& file, std::string resourcePath) {
    // The test is case sensitive; other names go to IMG_Load and keep one resolution.
    if (EndsWith(file, ".svg")) {
        auto text = Resources::ReadFile(file);
        if (!text) return Error{text.ErrorMessage()};
        return FromSvg(std::move(*text), std::move(resourcePath));
    }
    auto bitmap = Bitmap::Adopt(IMG_Load(file.c_str()));
    if (!bitmap) return Error{std::string("cannot decode picture: ") + SDL_GetError()};
    std::shared_ptr<Picture> picture(new Picture());
    picture->path = std::move(resourcePath);
    picture->size = {float(bitmap->Width()), float(bitmap->Height())};
    picture->bitmaps[0] = std::move(bitmap);
    return picture;
}

std::shared_ptr<Picture> Picture::Placeholder(std::string resourcePath) {
    constexpr int SIDE = 100, CELL = 25;  // one unit, drawn pixel for pixel at 1080 lines
    auto bitmap = Bitmap::Create(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            bitmap->SetPixel(x, y, ((x / CELL + y / CELL) % 2) ? Rgba8{0, 0, 0, 255} : Rgba8{255, 0, 255, 255});
    std::shared_ptr<Picture> picture(new Picture());
    picture->path = std::move(resourcePath);
    picture->size = {PIXELS_PER_UNIT, PIXELS_PER_UNIT};
    picture->bitmaps[0] = std::move(bitmap);
    picture->placeholder = true;
    return picture;
}

const PictureSlice* Picture::FindSlice(std::string_view key) const {
    for (const auto& s : slices)
        if (s.name == key) return &s;
    // Names are tried first, so a slice named "3" wins over the one at position 3.
    size_t index = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be digits: "5a" stops early and finds nothing.
    if (ec == std::errc() && end == key.data() + key.size() && index < slices.size()) return &slices[index];
    return nullptr;
}

std::shared_ptr<Bitmap> Picture::BitmapAt(int level) {
    if (!IsVector()) level = 0;
    if (auto it = bitmaps.find(level); it != bitmaps.end()) return it->second;
    float factor = std::ldexp(1.0f, level);
    // A side of 33 at level -1 is 16.5 and rounds to 17. The minimum of 1 matters because
    // RasteriseSvg takes width 0 as a request for the natural size.
    int w = std::max(1, int(std::lround(size.x * factor)));
    int h = std::max(1, int(std::lround(size.y * factor)));
    auto bitmap = Bitmap::Adopt(RasteriseSvg(svgText, w, h));
    if (!bitmap) bitmap = bitmaps.at(0);  // decoded once already, so only memory can fail here
    // A fallback is stored too, so a failed level is not tried again.
    bitmaps[level] = bitmap;
    return bitmap;
}

PictureRegion Picture::Region(const PictureSlice* slice, float scale) {
    int level = 0;
    if (IsVector() && scale > 0) {
        // Scale 3 has log2 1.58 and gives level 2; the 0.01 lets 1.005 stay at level 0. A side of
        // 1500 would reach 6000 at level 2, above MAX_SIDE, so the loop lowers it to level 1.
        level = std::clamp(int(std::ceil(std::log2(scale) - 0.01f)), MIN_LEVEL, MAX_LEVEL);
        while (level > 0 && std::max(size.x, size.y) * std::ldexp(1.0f, level) > MAX_SIDE) --level;
    }
    auto bitmap = BitmapAt(level);
    // Measured from the real bitmap, since rounding or the fallback can make it differ from the
    // level's factor.
    float fx = bitmap->Width() / size.x, fy = bitmap->Height() / size.y;
    Rect whole{0, 0, size.x, size.y};
    Rect r = slice ? slice->rect : whole;
    return {bitmap, {r.x * fx, r.y * fy, r.width * fx, r.height * fy}, {r.width, r.height}};
}

}  // namespace floe
