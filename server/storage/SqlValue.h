// A statement parameter: NULL, a 64-bit integer or text. Both backends take
// the same values, so the SQL above the connection is backend-neutral.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace floe {

using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

}  // namespace floe
