/*
 * Decodes and picks from a range; equal ends return without drawing from Random, so a fixed value
 * leaves the seeded sequence untouched.
 */
#include "FloatRange.h"

#include "engine/core/Random.h"

namespace floe {

float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

// Writes out only after the checks pass, so a rejected value leaves the earlier range.
bool FieldCodec<FloatRange>::Decode(const nlohmann::json& v, FloatRange& out, FieldReader&, std::string& error) {
    if (v.is_number()) {
        out.min = out.max = v.get<float>();
        return true;
    }
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
        v[0].get<float>() <= v[1].get<float>()) {
        out.min = v[0].get<float>();
        out.max = v[1].get<float>();
        return true;
    }
    error = "expected a number or [min, max] with min <= max";
    return false;
}

}  // namespace floe
