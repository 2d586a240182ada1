/*
 * Splits picture references into path and slice, and checks them when scene data is read.
 */
#include "PictureRef.h"

namespace floe {

PictureRef PictureRef::Parse(std::string_view text) {
    PictureRef ref;
    size_t hash = text.find('#');
    // Without a '#' the whole text is the path; "a#b#c" gives path "a" and slice "b#c".
    ref.path = std::string(text.substr(0, hash));
    if (hash != std::string_view::npos) ref.slice = std::string(text.substr(hash + 1));
    return ref;
}

bool FieldCodec<PictureRef>::Decode(const nlohmann::json& v, PictureRef& out, FieldReader&, std::string& error) {
    if (!v.is_string()) {
        error = "expected a picture path such as \"Pictures/Game/star\"";
        return false;
    }
    out = PictureRef::Parse(v.get<std::string>());
    // An empty text passes as no picture, but "#CN" is refused.
    if (out.path.empty() && !out.slice.empty()) {
        error = "a slice needs a picture path before the '#'";
        return false;
    }
    return true;
}

}  // namespace floe
