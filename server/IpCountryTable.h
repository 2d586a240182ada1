// Optional IPv4-to-country lookup from a CSV file of ranges, one per line:
// first,last,CC where first and last are dotted IPv4 addresses or decimal
// numbers (quotes allowed). Without a file every lookup is empty.
#pragma once

#include "Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

class IpCountryTable {
public:
    static Result<IpCountryTable> Load(const std::string& path);

    // Upper-case two-letter code, or empty when unknown (IPv6 included).
    std::string Lookup(const std::string& address) const;
    std::size_t Size() const { return ranges.size(); }

private:
    struct Range {
        std::uint32_t first;
        std::uint32_t last;
        std::string code;
    };
    std::vector<Range> ranges;  // sorted by first, not overlapping
};

}  // namespace floe
