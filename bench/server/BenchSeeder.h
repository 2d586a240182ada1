// Fills a fresh database with the benchmark's players: accounts, one valid
// token each, and the ranking buckets, country totals and world total that
// the server would have built from their uploads.
#pragma once

#include "Result.h"

#include <cstdint>
#include <string>

namespace floe {

class BenchSeeder {
public:
    static Status Seed(const std::string& databaseUrl, std::int64_t players);
};

}  // namespace floe
