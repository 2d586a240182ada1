/*
 * Turns an achievement key into its text and picture by trying the key tables in turn: crystal
 * bands, fall bands, the single clears band, then the levels. Text and Picture each walk that
 * order themselves, so a new kind of key needs a branch in both. An unmatched key falls through to
 * a default, never to an error.
 */
#include "AchievementTexts.h"

#include <span>

#include "common/GameServiceKeys.h"

namespace floe {

namespace {

using GameServiceKeys::Band;

const Band* FindBand(std::span<const Band> bands, const std::string& key) {
    for (const Band& band : bands)
        if (key == band.key) return &band;
    return nullptr;
}

const GameServiceKeys::LevelKey* FindLevel(const std::string& key) {
    for (const auto& level : GameServiceKeys::LEVEL_KEYS)
        if (key == level.key) return &level;
    return nullptr;
}

// "41": the fourth track's name and the hard label.
std::string LevelLabel(const std::string& level, const LanguageConfig& texts) {
    // Needs a level of at least two characters, the first a digit: "41" gives track 4 and, from
    // its second character, hard. Any second character but '1' reads as easy.
    const int track = level[0] - '0';
    const bool hard = level[1] == '1';
    return LanguageConfig::Entry(texts.level_names, track) + " " + (hard ? texts.level_hard : texts.level_easy);
}

}  // namespace

std::string AchievementTexts::Fill(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    // Only the first "{0}" is replaced, 3 being its length; a pattern without one comes back
    // unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string AchievementTexts::Text(const std::string& key, const LanguageConfig& texts) {
    if (const Band* band = FindBand(GameServiceKeys::STAR_BANDS, key))
        return Fill(texts.achievement_crystals, std::to_string(band->count));
    if (const Band* band = FindBand(GameServiceKeys::DIE_BANDS, key))
        return Fill(texts.achievement_falls, std::to_string(band->count));
    if (key == GameServiceKeys::SUCCESS_BAND.key)
        return Fill(texts.achievement_clears, std::to_string(GameServiceKeys::SUCCESS_BAND.count));
    if (const auto* level = FindLevel(key)) return Fill(texts.achievement_level, LevelLabel(level->level, texts));
    return key;
}

const char* AchievementTexts::Picture(const std::string& key) {
    if (FindBand(GameServiceKeys::STAR_BANDS, key)) return CRYSTALS_PICTURE;
    if (FindBand(GameServiceKeys::DIE_BANDS, key)) return FALLS_PICTURE;
    if (key == GameServiceKeys::SUCCESS_BAND.key) return CLEARS_PICTURE;
    // Level keys are not looked up here, so they share this picture with unknown keys.
    return LEVEL_PICTURE;
}

std::string AchievementTexts::Board(const std::string& board, const LanguageConfig& texts) {
    if (board == GameServiceKeys::LEADERBOARD_ICE_CUBE) return texts.leaderboard_ice_cube;
    if (board == GameServiceKeys::LEADERBOARD_DEATH) return texts.leaderboard_death;
    if (board == GameServiceKeys::LEADERBOARD_ATTEMPT) return texts.leaderboard_attempt;
    return board;
}

}  // namespace floe
