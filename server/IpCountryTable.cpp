/*
 * Turns a CSV file into a sorted list of IPv4 ranges and finds an address's country by binary
 * search. Load parses a line at a time, sorts the ranges and refuses the whole file at a bad line
 * or an overlap. Lookup depends on that order: without overlaps at most one range can hold an
 * address, so it tests a single candidate.
 */
#include "IpCountryTable.h"

#include "rules/CountryRules.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace floe {

namespace {

// Line ends and outer spaces go first, since a trailing '\r' would otherwise hide the closing
// quote. One pair of quotes is then removed; spaces inside it stay.
std::string Unquote(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    while (!text.empty() && text.front() == ' ') {
        text.erase(text.begin());
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<std::uint32_t> ParseAddress(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) == 1) {
        return ntohl(address.s_addr);
    }
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || value > 0xffffffffULL) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

Result<IpCountryTable> IpCountryTable::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return Error{"cannot read IP country file " + path};
    }
    IpCountryTable table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#' || line == "\r") {
            continue;
        }
        std::vector<std::string> parts;
        std::stringstream fields(line);
        std::string part;
        while (std::getline(fields, part, ',')) {
            parts.push_back(Unquote(part));
        }
        const auto first = parts.size() >= 3 ? ParseAddress(parts[0]) : std::nullopt;
        const auto last = parts.size() >= 3 ? ParseAddress(parts[1]) : std::nullopt;
        const auto code = parts.size() >= 3 ? CountryRules::Normalise(parts[2]) : std::nullopt;
        // A range of one address (first equal to last) passes. An empty code is refused because
        // Lookup returns empty for "unknown".
        if (!first || !last || *last < *first || !code || code->empty()) {
            return Error{path + ":" + std::to_string(lineNumber) + ": expected first,last,CC"};
        }
        table.ranges.push_back(Range{*first, *last, *code});
    }
    std::sort(table.ranges.begin(), table.ranges.end(),
              [](const Range& a, const Range& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < table.ranges.size(); ++i) {
        // Both ends belong to a range, so 10-20 followed by 20-30 overlaps, while 21-30 does not.
        // After the sort, comparing neighbours is enough.
        if (table.ranges[i].first <= table.ranges[i - 1].last) {
            return Error{path + ": ranges overlap near " + table.ranges[i].code};
        }
    }
    return table;
}

std::string IpCountryTable::Lookup(const std::string& address) const {
    in_addr parsed{};
    if (ranges.empty() || inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        return {};
    }
    const std::uint32_t value = ntohl(parsed.s_addr);
    // Finds the first range starting beyond the address; the one before it is the candidate. With
    // 10-20 and 30-40, address 25 leads to 10-20 and then fails the test against its end.
    auto after = std::upper_bound(ranges.begin(), ranges.end(), value,
                                  [](std::uint32_t v, const Range& range) { return v < range.first; });
    if (after == ranges.begin()) {
        return {};
    }
    const Range& range = *(after - 1);
    return value <= range.last ? range.code : std::string();
}

}  // namespace floe
