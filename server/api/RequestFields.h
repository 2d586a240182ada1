// Typed readers for request fields and the 32-bit cap of reply numbers.
#pragma once

#include "ApiReply.h"
#include "ApiRequest.h"

#include <cstdint>
#include <optional>
#include <string>

namespace floe {

class RequestFields {
public:
    // A decimal integer field within [low, high]; nothing when missing or not such a number.
    static std::optional<std::int64_t> Int(const ApiRequest& request, const std::string& name, std::int64_t low,
                                           std::int64_t high);

    static ApiReply Missing(const std::string& name);
    static ApiReply Invalid(const std::string& name);

    static std::int32_t Cap32(std::int64_t value);
};

}  // namespace floe
