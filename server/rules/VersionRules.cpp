/*
 * Turns dotted version text into lists of numbers and compares them place by place. Check makes
 * two such comparisons, against the latest and the minimum version, to fill the notice.
 */
#include "VersionRules.h"

#include <cstdint>
#include <vector>

namespace floe {

namespace {

std::vector<std::uint64_t> Components(std::string_view version) {
    std::vector<std::uint64_t> parts;
    std::size_t start = 0;
    while (start <= version.size()) {
        std::size_t end = version.find('.', start);
        if (end == std::string_view::npos) {
            end = version.size();
        }
        std::uint64_t value = 0;
        for (std::size_t i = start; i < end && version[i] >= '0' && version[i] <= '9'; ++i) {
            // The value stops growing once it reaches 1000000000000, so a very long run of digits
            // cannot overflow 64 bits; later digits are ignored.
            value = value < 1000000000000ULL ? value * 10 + static_cast<std::uint64_t>(version[i] - '0') : value;
        }
        parts.push_back(value);
        start = end + 1;
    }
    // Trailing zeros are dropped, so "1.2.0" and "1.2" both give {1, 2}.
    while (!parts.empty() && parts.back() == 0) {
        parts.pop_back();
    }
    return parts;
}

}  // namespace

int VersionRules::Compare(std::string_view left, std::string_view right) {
    const auto a = Components(left);
    const auto b = Components(right);
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::uint64_t x = i < a.size() ? a[i] : 0;
        const std::uint64_t y = i < b.size() ? b[i] : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

UpdateNotice VersionRules::Check(std::string_view clientVersion, std::string_view latest, std::string_view minimum) {
    UpdateNotice notice;
    notice.update = Compare(clientVersion, latest) < 0;
    notice.force = Compare(clientVersion, minimum) < 0;
    // Force implies update: client 1.5 with latest 1.4 and minimum 1.6 still reports both.
    notice.update = notice.update || notice.force;
    return notice;
}

}  // namespace floe
