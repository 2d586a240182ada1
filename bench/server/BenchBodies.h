// Signed request bodies for the load generator, one per line, valid for the
// request time window from the moment they are made.
#pragma once

#include "Result.h"

#include <cstdint>
#include <string>

namespace floe {

class BenchBodies {
public:
    // `kind`: gameinfo, signin, upload, ranking.
    static Status Write(const std::string& kind, std::int64_t count, std::int64_t players,
                        const std::string& signingKey, const std::string& outFile);
};

}  // namespace floe
