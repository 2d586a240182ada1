// Creates the tables on an empty database and brings an older one up to
// the current version, one numbered step at a time, each in a transaction.
// Several server processes may start at once: on PostgreSQL the steps run
// under an advisory lock, on SQLite under an immediate transaction.
#pragma once

#include "SqlConnection.h"

namespace floe {

class Schema {
public:
    static constexpr int VERSION = 2;
    static constexpr int WORLD_SLOTS = 16;  // world and country totals are spread over rows to avoid hot rows

    static void Migrate(SqlConnection& connection);
};

}  // namespace floe
