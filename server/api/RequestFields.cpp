/*
 * Turns request text into checked numbers, words the two bad-field replies and narrows 64-bit
 * values for the reply.
 */
#include "RequestFields.h"

#include <charconv>
#include <limits>

namespace floe {

std::optional<std::int64_t> RequestFields::Int(const ApiRequest& request, const std::string& name, std::int64_t low,
                                               std::int64_t high) {
    const std::string* text = request.Field(name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // from_chars stops at the first character it cannot use, so ptr must have reached the end:
    // "12x" is refused, as are "+5" and " 5". A number beyond 64 bits sets ec.
    const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || ptr != text->data() + text->size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

ApiReply RequestFields::Missing(const std::string& name) {
    return ApiReply::Fail(ResultCode::BAD_FIELD, "field " + name + " missing");
}

ApiReply RequestFields::Invalid(const std::string& name) {
    return ApiReply::Fail(ResultCode::BAD_FIELD, "field " + name + " invalid");
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
std::int32_t RequestFields::Cap32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace floe
