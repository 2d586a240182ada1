// How the rankings panel writes its figures: rank changes, energies, shares and the banner's
// goal marks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace floe::RankingFigures {

// |change| in decimal below 10000, else thousands with "k": 12300 -> "12k".
std::string Change(int change);
// A decimal energy text with thousands separators ("1234567" -> "1,234,567").
std::string Energy(std::string_view energy);
// The share in its shortest exact form with "%": 12.5 -> "12.5%", 3 -> "3%".
std::string Percent(double percent);
// A goal mark: thousands with "K" below ten million, else millions with "Mil".
std::string GoalMark(int64_t value);

}  // namespace floe::RankingFigures
