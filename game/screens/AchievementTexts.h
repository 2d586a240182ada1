// What the achievements view shows of each achievement: its text in the player's language
// (the band's count, or the level's track and difficulty) and its picture.
#pragma once

#include <string>

#include "game/text/LanguageConfig.h"

namespace floe {

class AchievementTexts {
public:
    static constexpr const char* CRYSTALS_PICTURE = "Pictures/Services/crystals";
    static constexpr const char* FALLS_PICTURE = "Pictures/Services/falls";
    static constexpr const char* CLEARS_PICTURE = "Pictures/Services/clears";
    static constexpr const char* LEVEL_PICTURE = "Pictures/Services/level_medal";

    // The key itself for a key the game does not know.
    static std::string Text(const std::string& key, const LanguageConfig& texts);
    // The level medal for a key the game does not know.
    static const char* Picture(const std::string& key);
    // `pattern` with "{0}" replaced by `value`.
    static std::string Fill(const std::string& pattern, const std::string& value);
    // The leaderboard's title in the player's language; the board itself when unknown.
    static std::string Board(const std::string& board, const LanguageConfig& texts);
};

}  // namespace floe
