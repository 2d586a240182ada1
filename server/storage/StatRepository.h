// Counts of the client's usage steps per UTC day.
#pragma once

#include "SqlConnection.h"

#include <cstdint>
#include <string>

namespace floe {

class StatRepository {
public:
    static void Count(SqlConnection& db, const std::string& day, std::int64_t step);
};

}  // namespace floe
