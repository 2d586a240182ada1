/*
 * Stateless number-to-text helpers; whole-number division cuts the rest off, so shortened figures
 * never round up.
 */
#include "RankingFigures.h"

#include <charconv>
#include <cstdlib>

#include "game/core/Energy.h"

namespace floe::RankingFigures {

std::string Change(int change) {
    // Widened first, because the absolute value of INT_MIN does not fit an int.
    const int64_t size = std::llabs(int64_t(change));
    return size < 10000 ? std::to_string(size) : std::to_string(size / 1000) + "k";
}

std::string Energy(std::string_view energy) {
    // Stays 0 when no number can be read.
    int64_t value = 0;
    std::from_chars(energy.data(), energy.data() + energy.size(), value);
    return floe::Energy::Grouped(value);
}

std::string Percent(double percent) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, percent);
    return std::string(text, error == std::errc() ? end : text) + "%";
}

std::string GoalMark(int64_t value) {
    // 9,999,999 gives "9,999K", 10,000,000 gives "10Mil".
    if (value < 10'000'000) return floe::Energy::Grouped(value / 1000) + "K";
    return floe::Energy::Grouped(value / 1'000'000) + "Mil";
}

}  // namespace floe::RankingFigures
