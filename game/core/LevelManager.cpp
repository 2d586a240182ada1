#include "LevelManager.h"

#include "game/store/RunTimeControl.h"

namespace floe {

namespace {
struct TrackNames {
    const char* english;
    const char* chinese;
};
constexpr TrackNames TRACKS[LevelManager::LEVEL_NUM] = {
    {"Inspiring Piano", "鼓舞人心"},    {"Relax Piano Ⅰ", "破冰之旅"},    {"Live My Life", "生命的意义"},
    {"Relax Piano Ⅱ", "星空"},          {"Inspiration", "极光"},          {"Relaxed Piano Ⅲ", "北极旋律"},
    {"Elegant Redemption", "如履薄冰"}, {"Litte Sunshine", "北极的夏天"},
};
}  // namespace

LevelManager& LevelManager::Instance() {
    static LevelManager manager;
    return manager;
}

const char* LevelManager::TrackName(int index, bool chinese) {
    if (index < 0 || index >= LEVEL_NUM) return "";
    return chinese ? TRACKS[index].chinese : TRACKS[index].english;
}

const std::map<int, std::string>& LevelManager::NameList() {
    if (!nameList) {
        bool chinese = RunTimeControl::Instance()->build.isLocationChina;
        nameList.emplace();
        for (int i = 0; i < LEVEL_NUM; ++i) (*nameList)[i] = TrackName(i, chinese);
    }
    return *nameList;
}

}  // namespace floe
