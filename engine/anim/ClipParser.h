// Turns the JSON of a clip into a Clip, or says exactly which track and key is wrong.
// Skeletal clips name parts instead of paths; the options map those onto the built objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Clip.h"
#include "common/Result.h"

namespace floe {

class ClipParser {
public:
    struct Options {
        // Set for skeletal clips: a track's "part" and property -> the path to animate.
        std::function<Result<std::string>(std::string_view part, ClipProperty property)> partPath;
        std::string picturePrefix;  // put before picture values ("Pictures/Game/Parts/win1/")
        bool allowWrap = true;
    };

    // The error text starts with the place inside the clip ("tracks[2] ..."); callers add the file.
    static Result<Clip> Parse(const nlohmann::json& node, const Options& options);
    static Result<Clip> Parse(const nlohmann::json& node) { return Parse(node, Options{}); }
};

}  // namespace floe
