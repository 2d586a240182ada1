// A range to pick random values from: scene data gives one number (always that value) or
// [min, max]. Picks come from the engine's seeded Random.
#pragma once

#include <string>

#include "engine/core/FieldReader.h"

namespace floe {

struct FloatRange {
    float min = 0, max = 0;
    float Pick() const;
};

template <>
struct FieldCodec<FloatRange> {
    static bool Decode(const nlohmann::json& v, FloatRange& out, FieldReader&, std::string& error);
};

}  // namespace floe
