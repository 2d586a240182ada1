// A role the player owns: DEFAULT 1, CRYSTAL 2, GRAY 3, VERERUR 4.
#pragma once

#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct Role {
    static constexpr int DEFAULT = 1;
    static constexpr int CRYSTAL = 2;
    static constexpr int GRAY = 3;
    static constexpr int VERERUR = 4;

    int id = 0;

    static constexpr auto Members() { return std::tuple{RecordMember{"id", &Role::id}}; }
};

}  // namespace floe::Http
