/*
 * Answers questions about the current track by looking up its stored position in the progress
 * list, and moves that position on. The position lives in PrefsManager and the easy or hard choice
 * in the track's own record, so both are read again on each call; only the star count, the level
 * name and the name list are kept here. The position can lie outside the list, so callers of
 * TrackAt check for null.
 */
#include "LevelManager.h"

#include "engine/core/Log.h"
#include "game/store/AppData.h"
#include "game/store/LevelProgress.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/store/StampPages.h"

namespace floe {

namespace {
struct TrackNames {
    const char* english;
    const char* chinese;
};
// Rows follow the track index. Raising LEVEL_NUM without adding a row leaves null pointers, which
// NameList would try to turn into strings.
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

int LevelManager::CenterIndex() { return PrefsManager::GetLevelIndex(); }

namespace {

// The pointer leads into the shared list itself, so a write through it changes the stored
// progress, as NextLevel does with isEasySelected.
LevelModel* TrackAt(int position) {
    std::vector<LevelModel>& list = LevelProgress::Instance().LevelModelList();
    if (position < 0 || size_t(position) >= list.size()) return nullptr;
    return &list[size_t(position)];
}

const LevelItemModel& Selected(const LevelModel& track) {
    return track.isEasySelected ? track.LevelItemModelA : track.LevelItemModelB;
}

}  // namespace

void LevelManager::SetStarsTimes(int value) {
    // Stored before the lookups, so the caller's value stands when there is no track, no stamp
    // page for the level or no matching page model.
    starsTimes = value;
    const LevelModel* track = TrackAt(CenterIndex());
    if (!track) return;
    const auto& pages = StampPages::LevelStampDic();
    auto page = pages.find(Selected(*track).name);
    if (page == pages.end()) return;
    for (const Http::PageModel& model : AppData::Instance().pageModels) {
        if (model.modeNumber != page->second) continue;
        if (model.locked == 1) starsTimes = track->isEasySelected ? 2 : 3;
        // The first model with the page's number decides, whether or not it changed the value.
        return;
    }
}

std::string LevelManager::MusicName() {
    const LevelModel* track = TrackAt(CenterIndex());
    if (!track) return "";
    bool china = RunTimeControl::Instance()->build.isLocationChina;
    const char* label =
        track->isEasySelected ? (china ? EASY_LABEL_CHINA : EASY_LABEL) : (china ? HARD_LABEL_CHINA : HARD_LABEL);
    // Names are keyed by the track's own index, which need not be its list position. An index
    // without a name gives the difficulty label alone.
    auto name = NameList().find(track->index);
    return (name == NameList().end() ? std::string() : name->second) + label;
}

void LevelManager::NextLevel() {
    int center = CenterIndex();
    if (center >= LEVEL_NUM - 1) return;
    const LevelModel* previous = TrackAt(center);
    bool playedHard = previous && !previous->isEasySelected;
    // The new position is saved before the next track is looked up, so it stays saved even if the
    // list has no such track; the level name and isNext are then left alone.
    PrefsManager::SetLevelIndex(center + 1);
    LevelModel* next = TrackAt(center + 1);
    if (!next) return;
    levelJsonName = next->LevelItemModelA.name;
    Log::Debug("levelJsonName = " + *levelJsonName);
    // The easy level set above stands unless both conditions hold.
    if (playedHard && next->LevelItemModelB.isUnlock) {
        levelJsonName = next->LevelItemModelB.name;
        next->isEasySelected = false;
    }
    isNext = true;
}

}  // namespace floe
