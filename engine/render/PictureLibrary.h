// Pictures by resource path, each loaded once. A sheet's slices come from a text resource
// beside it, "<path>.sheet" (a .json file):
//   {"slices": [{"name": "CN", "rect": [x, y, w, h]}, ...]}      picture pixels from the top left
//   {"grid": [columns, rows], "names": ["AD", "AE", ...]}        equal cells, row by row
// What cannot be loaded is logged once, naming the path, and drawn as a placeholder.
#pragma once

#include <memory>
#include <string_view>

#include "Picture.h"

namespace floe {

class PictureLibrary {
public:
    // Never null: a missing or unreadable picture gives a placeholder (IsPlaceholder()).
    static std::shared_ptr<Picture> Get(std::string_view resourcePath, std::string_view requester = {});
    // The placeholder for a slice the sheet does not have, logged once.
    static std::shared_ptr<Picture> MissingSlice(std::string_view resourcePath, std::string_view slice,
                                                 std::string_view requester = {});
    // Forgets every loaded picture (tests, or after the data folder changes).
    static void Clear();
};

}  // namespace floe
