// The Game Center identifiers of the achievements and leaderboards: fixed texts, each with
// ".cn" appended in the China location (the build's isLocationChina). The desktop reports by
// the Google Play keys (common/GameServiceKeys.h); these are kept as data for other builds.
#pragma once

#include <optional>
#include <string>

namespace floe {

class iOSGameCenterIDS {
public:
    static constexpr const char* PREFIX = "com.orvale.floe.";
    static constexpr const char* CHINA_SUFFIX = ".cn";

    // The ice-cube bands run star10 to star50 by band, not by threshold.
    static std::string ACHIEVEMENTS_STAR_10() { return Id("star10"); }
    static std::string ACHIEVEMENTS_STAR_100() { return Id("star20"); }
    static std::string ACHIEVEMENTS_STAR_500() { return Id("star30"); }
    static std::string ACHIEVEMENTS_STAR_1000() { return Id("star40"); }
    static std::string ACHIEVEMENTS_STAR_5000() { return Id("star50"); }
    static std::string ACHIEVEMENTS_DIE_10() { return Id("die10"); }
    static std::string ACHIEVEMENTS_DIE_50() { return Id("die50"); }
    static std::string ACHIEVEMENTS_DIE_100() { return Id("die100"); }
    static std::string ACHIEVEMENTS_DIE_500() { return Id("die500"); }
    static std::string ACHIEVEMENTS_DIE_1000() { return Id("die1000"); }
    static std::string ACHIEVEMENTS_SUCCESS_100() { return Id("success100"); }
    static std::string LEADERBOARD_ICE_CUBE() { return Id("star"); }
    static std::string LEADERBOARD_DEATH_TIMES() { return Id("dietimes"); }
    static std::string LEADERBOARD_ATTEMPT_TIMES() { return Id("trytimes"); }

    // arrchiveNamesiOS: the level achievement of a level name ("41": Relax Piano II, hard),
    // e.g. "com.orvale.floe.RalaxPiano2Hard"; nothing for a name without one.
    static std::optional<std::string> arrchiveNamesiOS(const std::string& levelName);

private:
    static std::string Id(const std::string& name);
};

}  // namespace floe
