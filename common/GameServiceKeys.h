// The game service's achievement and leaderboard keys, one table for the client (which decides
// what to report) and floe-server (which keeps what was reported and refuses any other key).
// A band is reached at `count` and more; bands run from the lowest up.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace floe::GameServiceKeys {

struct Band {
    std::int64_t count;
    const char* key;
};

struct LevelKey {
    const char* level;  // the level's name: tens digit the track, units digit 0 easy, 1 hard
    const char* key;
};

inline constexpr std::array<Band, 5> STAR_BANDS = {{{10, "achievement_10_ice_cubes"},
                                                    {100, "achievement_100_ice_cubes"},
                                                    {500, "achievement_500_ice_cubes"},
                                                    {1000, "achievement_1000_ice_cubes"},
                                                    {5000, "achievement_5000_ice_cubes"}}};

inline constexpr std::array<Band, 5> DIE_BANDS = {{{10, "achievement_hard_work"},
                                                   {50, "achievement_persistent"},
                                                   {100, "achievement_undefeated"},
                                                   {500, "achievement_godlike"},
                                                   {1000, "achievement_legendary"}}};

inline constexpr Band SUCCESS_BAND = {100, "achievement_success_100"};
// Another name of the success achievement on the platform; the server keeps it under SUCCESS_BAND.
inline constexpr const char* ACHIEVEMENT_DIVINE = "achievement_divine";

inline constexpr std::array<LevelKey, 16> LEVEL_KEYS = {{{"10", "achievement_inspiring_pianoeasy"},
                                                         {"11", "achievement_inspiring_pianohard"},
                                                         {"20", "achievement_ralax_pianoeasy"},
                                                         {"21", "achievement_ralax_pianohard"},
                                                         {"30", "achievement_live_my_lifeeasy"},
                                                         {"31", "achievement_live_my_lifehard"},
                                                         {"40", "achievement_ralax_piano_easy"},
                                                         {"41", "achievement_ralax_piano_hard"},
                                                         {"50", "achievement_inspirationeasy"},
                                                         {"51", "achievement_inspirationhard"},
                                                         {"60", "achievement_relax_piano_easy"},
                                                         {"61", "achievement_relax_piano_hard"},
                                                         {"70", "achievement_elegant_redemptioneasy"},
                                                         {"71", "achievement_elegant_redemptionhard"},
                                                         {"80", "achievement_litte_sunshineeasy"},
                                                         {"81", "achievement_litte_sunshinehard"}}};

inline constexpr const char* LEADERBOARD_ICE_CUBE = "leaderboard_ice_cube";
inline constexpr const char* LEADERBOARD_DEATH = "leaderboard_death";
inline constexpr const char* LEADERBOARD_ATTEMPT = "leaderboard_attempt";
inline constexpr std::array<const char*, 3> LEADERBOARDS = {LEADERBOARD_ICE_CUBE, LEADERBOARD_DEATH,
                                                            LEADERBOARD_ATTEMPT};

inline constexpr int FULL_PROGRESS = 100;  // percent at which an achievement is unlocked

// Every achievement, in the order the views list them: ice cubes, deaths, success, levels.
inline std::vector<const char*> Achievements() {
    std::vector<const char*> keys;
    for (const Band& band : STAR_BANDS) keys.push_back(band.key);
    for (const Band& band : DIE_BANDS) keys.push_back(band.key);
    keys.push_back(SUCCESS_BAND.key);
    for (const LevelKey& level : LEVEL_KEYS) keys.push_back(level.key);
    return keys;
}

inline bool IsAchievement(std::string_view key) {
    for (const char* known : Achievements())
        if (key == known) return true;
    return false;
}

inline bool IsLeaderboard(std::string_view board) {
    for (const char* known : LEADERBOARDS)
        if (board == known) return true;
    return false;
}

}  // namespace floe::GameServiceKeys
