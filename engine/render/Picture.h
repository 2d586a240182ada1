// A picture loaded from an SVG or PNG file: its size in picture pixels (100 per world unit for
// sprites), its named slices when it is a sheet, and its pixels. Vector pictures are
// rasterised again, sharper, when they are shown much larger than their own size.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"
#include "common/Result.h"
#include "engine/core/Math.h"

namespace floe {

// One rectangle of a sheet, in picture pixels from the top left.
struct PictureSlice {
    std::string name;
    Rect rect;
};

// Pixels to draw: a part of a bitmap and the size it stands for in picture pixels.
struct PictureRegion {
    std::shared_ptr<Bitmap> bitmap;
    Rect source;  // bitmap pixels from the top left
    Vec2 size;    // picture pixels
};

class Picture {
public:
    static constexpr float PIXELS_PER_UNIT = 100;
    static constexpr int MAX_SIDE = 4096;

    // Decodes an .svg (its own width and height are its size) or a .png file.
    static Result<std::shared_ptr<Picture>> LoadFile(const std::string& file, std::string resourcePath);
    static Result<std::shared_ptr<Picture>> FromSvg(std::string svgText, std::string resourcePath);
    // A magenta and black checkerboard standing in for a picture that could not be loaded.
    static std::shared_ptr<Picture> Placeholder(std::string resourcePath);

    const std::string& Path() const { return path; }
    Vec2 Size() const { return size; }
    bool IsPlaceholder() const { return placeholder; }
    bool IsVector() const { return !svgText.empty(); }

    const std::vector<PictureSlice>& Slices() const { return slices; }
    void SetSlices(std::vector<PictureSlice> list) { slices = std::move(list); }
    // By name ("CN") or, for a decimal text, by position ("57"); nullptr when absent.
    const PictureSlice* FindSlice(std::string_view nameOrIndex) const;

    // The pixels of a slice (the whole picture for nullptr), rasterised at least `scale`
    // times the picture size where the source allows it.
    PictureRegion Region(const PictureSlice* slice, float scale);

private:
    Picture() = default;
    std::shared_ptr<Bitmap> BitmapAt(int level);

    std::string path;
    Vec2 size;
    std::string svgText;                             // kept to rasterise at other sizes
    std::map<int, std::shared_ptr<Bitmap>> bitmaps;  // by power-of-two level of the size
    std::vector<PictureSlice> slices;
    bool placeholder = false;
};

}  // namespace floe
