// A level file as read: the columns of `up` (and the unused `down`), each a list of entries.
#pragma once

#include <string>
#include <vector>

namespace floe {

// One entry of a column.
struct Level {
    int id = 0;  // platform kind, IDS
    int height = 0;
    int offsety = 0;
    std::string added;    // "Relive", or a tutorial hint
    bool isShow = false;  // stars only: chosen on every load
};

struct JsonLevel {
    std::vector<std::vector<Level>> up;
    std::vector<std::vector<Level>> down;
};

}  // namespace floe
