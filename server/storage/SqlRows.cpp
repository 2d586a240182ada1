/*
 * Converts stored text cells on access; a row or column out of range throws std::out_of_range
 * through at().
 */
#include "SqlRows.h"

#include <charconv>

namespace floe {

bool SqlRows::IsNull(std::size_t row, std::size_t column) const { return !rows.at(row).at(column).has_value(); }

std::string SqlRows::Text(std::size_t row, std::size_t column) const {
    return rows.at(row).at(column).value_or(std::string());
}

std::int64_t SqlRows::Int(std::size_t row, std::size_t column, std::int64_t fallback) const {
    const auto& cell = rows.at(row).at(column);
    if (!cell) {
        return fallback;
    }
    std::int64_t value = 0;
    const char* begin = cell->data();
    const char* end = begin + cell->size();
    // PostgreSQL writes SUM() of integers as numeric, possibly with a ".0" tail.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Reads "120.0" as 120 and cuts other decimals too, so "12.7" gives 12; overflow, empty text
    // or trailing letters give the fallback.
    if (ec != std::errc() || (ptr != end && *ptr != '.')) {
        return fallback;
    }
    return value;
}

}  // namespace floe
