/*
 * Builds each identifier from a fixed prefix, a name and a suffix that depends on the build's
 * location; a level's name comes from a table searched by level text.
 */
#include "iOSGameCenterIDS.h"

#include <array>
#include <utility>

#include "game/store/RunTimeControl.h"

namespace floe {

namespace {

// What follows "ACHIEVEMENTS_LEVEL_" in each level's accessor, which is also its identifier.
constexpr std::array<std::pair<const char*, const char*>, 16> LEVEL_NAMES = {{
    {"10", "InspiringPianoEasy"},
    {"11", "InspiringPianoHard"},
    {"20", "RalaxPianoEasy"},
    {"21", "RalaxPianoHard"},
    {"30", "LiveMyLifeEasy"},
    {"31", "LiveMyLifeHard"},
    {"40", "RalaxPiano2Easy"},
    {"41", "RalaxPiano2Hard"},
    {"50", "InspirationEasy"},
    {"51", "InspirationHard"},
    {"60", "RalaxPiano3Easy"},
    {"61", "RalaxPiano3Hard"},
    {"70", "ElegantRedemptionEasy"},
    {"71", "ElegantRedemptionHard"},
    {"80", "LitteSunshineEasy"},
    {"81", "LitteSunshineHard"},
}};

}  // namespace

// The location is read on every call, so nothing is cached: "die50" gives "com.orvale.floe.die50",
// and "com.orvale.floe.die50.cn" in the China location.
std::string iOSGameCenterIDS::Id(const std::string& name) {
    const bool china = RunTimeControl::Instance()->build.isLocationChina;
    return PREFIX + name + (china ? CHINA_SUFFIX : "");
}

std::optional<std::string> iOSGameCenterIDS::arrchiveNamesiOS(const std::string& levelName) {
    // The level must match a table entry in full, so "4" finds nothing although "40" and "41"
    // exist.
    for (const auto& [level, name] : LEVEL_NAMES)
        if (levelName == level) return Id(name);
    return std::nullopt;
}

}  // namespace floe
