// Reads a JSON resource for the animation data loaders, with errors that name the file and,
// for broken JSON, the line and column.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/Result.h"

namespace floe {

class DataFile {
public:
    std::string resourcePath;  // "clips/Start/EarthUp"
    std::string file;          // the file it was read from
    nlohmann::json document;

    static Result<DataFile> Read(std::string_view resourcePath, std::string_view what);
    // "clips/Start/EarthUp (data/clips/Start/EarthUp.json)"
    std::string Label() const;
};

}  // namespace floe
