// The level catalogue: the tracks and their names, the level to play, how many stars of every
// four are shown (more once the level's stamp page is finished), the current track, and the
// way on to the next level. Made on first use; lives for the whole launch.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace floe {

class LevelManager {
public:
    static constexpr int LEVEL_NUM = 8;  // tracks

    static LevelManager& Instance();

    // Track index -> display name, in the language chosen at first use (Chinese for the
    // China location); not rebuilt afterwards.
    const std::map<int, std::string>& NameList();
    static const char* TrackName(int index, bool chinese);

    static constexpr const char* EASY_LABEL = "  EASY";
    static constexpr const char* HARD_LABEL = "  HARD";
    static constexpr const char* EASY_LABEL_CHINA = "  简单";
    static constexpr const char* HARD_LABEL_CHINA = "  困难";

    int StarsTimes() const { return starsTimes; }
    // Stores `value`; a level whose stamp page is finished shows 2 (easy) or 3 (hard).
    void SetStarsTimes(int value);
    // The list position of the current track (stored "LEVEL_ITEM_INDEX").
    static int CenterIndex();
    // The current track's name and difficulty, as the tutorial's introduction shows it.
    std::string MusicName();
    // The next track's level, hard when the last one was played hard and the next is
    // unlocked there; nothing on the last track.
    void NextLevel();
    const std::optional<std::string>& LevelJsonName() const { return levelJsonName; }
    void SetLevelJsonName(std::optional<std::string> name) { levelJsonName = std::move(name); }

    // The player moved on to the next level; readers clear it.
    bool isNext = false;

private:
    int starsTimes = 3;
    std::optional<std::string> levelJsonName;
    std::optional<std::map<int, std::string>> nameList;
};

}  // namespace floe
