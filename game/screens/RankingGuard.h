// What the rankings panel takes from a ranking reply: a page within the reply's own page
// count, and rows whose rank, energy, country code and name can be shown. Anything else is
// logged and left out, so a bad reply can neither crash the panel nor reach past its rows.
#pragma once

#include <optional>
#include <string_view>

#include "common/RankingModel.h"

namespace floe::RankingGuard {

inline constexpr int PAGE_SIZE = 20;
inline constexpr size_t MAX_NAME_BYTES = 64;  // 16 characters of up to 4 bytes each
inline constexpr size_t MAX_CODE_BYTES = 3;

// Nothing when the page itself cannot be shown; otherwise the reply with the bad rows left
// out (a bad own row shows as unranked with no energy).
std::optional<Http::RankingModel> Checked(const Http::RankingModel& reply, std::string_view list);

bool IsUtf8(std::string_view text);

}  // namespace floe::RankingGuard
