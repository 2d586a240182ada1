// The rename reply's data, which has no members.
#pragma once

#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct RenameModel {
    static constexpr auto Members() { return std::tuple{}; }
};

}  // namespace floe::Http
