/*
 * Filters a ranking reply before it is shown. Checked tests the page numbers first and gives up on
 * the whole reply if they do not fit; then it runs Fault over the own row and each list row,
 * copying the good ones into a new model. The reply itself is never changed, and what is dropped
 * goes to the log through Skip.
 */
#include "RankingGuard.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace floe::RankingGuard {
namespace {

bool IsEnergy(std::string_view energy) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(energy.data(), energy.data() + energy.size(), value);
    // The whole text must be digits: "12a" stops early and fails, as do an empty text, a negative
    // number and one too large for 64 bits.
    return error == std::errc() && end == energy.data() + energy.size() && value >= 0;
}

// Why the row cannot be shown, or nothing.
std::optional<std::string> Fault(const Http::User& row, int firstRank, int lastRank) {
    if (row.sort < firstRank || row.sort > lastRank) return "rank " + std::to_string(row.sort) + " is outside the page";
    if (!IsEnergy(row.energy)) return "energy is no count";
    if (row.countryCode.size() > MAX_CODE_BYTES || !IsUtf8(row.countryCode)) return "bad country code";
    if (row.name.size() > MAX_NAME_BYTES || !IsUtf8(row.name)) return "bad name";
    return std::nullopt;
}

void Skip(std::string_view list, const std::string& why) {
    Log::Warning("ranking " + std::string(list) + ": " + why + "; left out");
}

}  // namespace

bool IsUtf8(std::string_view text) {
    // The decoder replaces broken bytes, so well-formed text is what encodes back unchanged.
    std::string again;
    for (const CodePoint& point : Utf8::Decode(text)) Utf8::Append(again, point.value);
    return again == text;
}

std::optional<Http::RankingModel> Checked(const Http::RankingModel& reply, std::string_view list) {
    // An empty ranking is page 1 of 0.
    if (reply.page < 1 || reply.totalPages < 0 || reply.page > std::max(reply.totalPages, 1)) {
        Skip(list, "page " + std::to_string(reply.page) + " of " + std::to_string(reply.totalPages));
        return std::nullopt;
    }
    // Page 3 allows ranks up to 60. The division test comes first so that a huge page number
    // cannot overflow the product.
    const int lastRank = reply.page > INT32_MAX / PAGE_SIZE ? INT32_MAX : reply.page * PAGE_SIZE;
    Http::RankingModel checked{reply.totalPages, reply.page, reply.user, {}};
    // The own row may sit anywhere in the list, or be unranked (0).
    if (auto fault = Fault(reply.user, 0, INT32_MAX)) {
        Skip(list, "own row: " + *fault);
        checked.user = {};
        // The blank row still needs an energy that reads as a number.
        checked.user.energy = "0";
    }
    for (const Http::User& row : reply.list) {
        // List rows must be ranked, so here 0 is refused.
        if (auto fault = Fault(row, 1, lastRank))
            Skip(list, "row " + std::to_string(row.sort) + ": " + *fault);
        else
            checked.list.push_back(row);
    }
    return checked;
}

}  // namespace floe::RankingGuard
