// A picture as scene data names it: "Pictures/Game/star", or one slice of a sheet,
// "Country/country_flag#CN" (by name) or "Country/country_flag#57" (by position).
// An empty text names no picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace floe {

struct PictureRef {
    std::string path;
    std::string slice;

    static PictureRef Parse(std::string_view text);
    std::string ToString() const { return slice.empty() ? path : path + "#" + slice; }
    bool Empty() const { return path.empty(); }
    bool operator==(const PictureRef&) const = default;
};

// "picture": "Pictures/Game/star" or "Country/country_flag#CN".
template <>
struct FieldCodec<PictureRef> {
    static bool Decode(const nlohmann::json& v, PictureRef& out, FieldReader&, std::string& error);
};

}  // namespace floe
