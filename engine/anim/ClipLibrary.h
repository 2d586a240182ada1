// Clips by resource path ("clips/Start/EarthUp" reads data/clips/Start/EarthUp.json), each
// file read once and shared. A missing or broken file is an error naming the file and the fault.
#pragma once

#include <string>
#include <string_view>

#include "Clip.h"
#include "common/Result.h"

namespace floe {

class ClipLibrary {
public:
    static Result<ClipPtr> Load(std::string_view resourcePath);
    // The name players know a clip by: the last part of its path ("EarthUp").
    static std::string NameOf(std::string_view resourcePath);
};

}  // namespace floe
