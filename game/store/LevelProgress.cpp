/*
 * Builds, merges and updates the per-track progress list, which PrefsManager stores. InitLevels
 * starts from the stored list or a new one and copies the given level results over it. SaveLevels
 * works on the list held in memory: it finds the level the reader loaded last, updates its record,
 * stores the list and then reports the totals. Both rely on level names of the form 10 * (track +
 * 1), plus 1 for the hard level.
 */
#include "LevelProgress.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "LevelOrder.h"
#include "PrefsManager.h"
#include "ProgressReporter.h"
#include "RunTimeControl.h"
#include "engine/core/Log.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"

namespace floe {
namespace {

// The built-in level the level reader read last ("levelsV8/21" -> "21"), or nothing.
std::optional<std::string> PlayedLevel() {
    const std::string prefix = std::string(RunTimeControl::LEVEL_CONFIG_DIR) + "/";
    const std::string& path = JsonManager::Instance().LastJsonName();
    // The <= also refuses a path that is only the folder prefix, which would give an empty level
    // name.
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return path.substr(prefix.size());
}

LevelItemModel NewEntry(int track, int hardLevel, const std::string& musicName) {
    LevelItemModel entry;
    // Track 0 gives "10" and "11", track 3 gives "40" and "41". LevelNumber and InitLevels undo
    // this, so the two must change together.
    entry.name = std::to_string(10 * (track + 1) + hardLevel);
    entry.musicName = musicName;
    entry.isUnlock = hardLevel == 0;
    entry.hardLevel = hardLevel;
    return entry;
}

// Limits a 64-bit total to what an int can hold: 3000000000 becomes 2147483647 instead of wrapping
// round.
int Saturated(int64_t value) { return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

std::optional<int> LevelProgress::LevelNumber(const std::string& name) {
    int value = 0;
    const char* first = name.data();
    const char* last = first + name.size();
    // from_chars does not take a leading plus, so it is skipped by hand. A minus after it is
    // refused here, or "+-5" would be read as -5.
    if (first != last && *first == '+' && ++first != last && *first == '-') return std::nullopt;
    auto [end, error] = std::from_chars(first, last, value);
    // Requiring the end to be reached refuses trailing text such as "21a".
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

LevelProgress& LevelProgress::Instance() {
    static LevelProgress progress;
    return progress;
}

std::vector<LevelModel>& LevelProgress::LevelModelList() {
    // Loaded on first use; while the list is empty, each call asks the store again.
    if (levelModelList.empty()) levelModelList = PrefsManager::GetLevelModelLocal();
    return levelModelList;
}

LevelModel* LevelProgress::LevelModelWithIndex(int index, std::vector<LevelModel>& list) {
    // The pointer returned points into `list`, so it holds only until the list is resized or
    // replaced.
    for (LevelModel& model : list)
        if (model.index == index) return &model;
    return nullptr;
}

std::vector<LevelModel> LevelProgress::NewList() {
    const auto& names = LevelManager::Instance().NameList();
    std::vector<LevelModel> list;
    for (int track = 0; track < LevelManager::LEVEL_NUM; ++track) {
        auto name = names.find(track);
        const std::string musicName = name == names.end() ? "" : name->second;
        LevelModel model;
        model.index = track;
        model.isEasySelected = true;
        model.LevelItemModelA = NewEntry(track, 0, musicName);
        model.LevelItemModelB = NewEntry(track, 1, musicName);
        // Place expects tracks in rising order: track 6 arrives when the list is 2, 0, 1, 3, 4, 5
        // and goes in before 4.
        LevelOrder::Place(list, track, std::move(model));
    }
    return list;
}

void LevelProgress::InitLevels(const std::optional<std::vector<Http::Levels>>& levels) {
    std::vector<LevelModel> list = PrefsManager::GetLevelModelLocal();
    if (PrefsManager::GetFirstInThisVersion()) {
        list.clear();
        PrefsManager::SetFirstInThisVersion(1);
    }
    // Old progress is kept only if it has one item per track and results were given; an empty set
    // of results therefore starts a new list.
    bool keep = list.size() == size_t(LevelManager::LEVEL_NUM) && levels && !levels->empty();
    if (!keep) list = NewList();
    if (!levels) return;

    for (const Http::Levels& entry : *levels) {
        auto n = LevelNumber(entry.level);
        if (!n || (*n >= -9 && *n <= 9)) continue;
        // The tens give the track and an odd number means hard: 21 is track 1, hard, since 21 / 10
        // - 1 = 1.
        int track = *n / 10 - 1;
        if (track < 0 || track >= LevelManager::LEVEL_NUM) continue;
        LevelModel* model = LevelModelWithIndex(track, list);
        if (!model) continue;
        bool hard = *n % 2 != 0;
        LevelItemModel& item = hard ? model->LevelItemModelB : model->LevelItemModelA;
        item.percent = entry.percent;
        item.tryTimes = entry.attempt;
        item.successTimes = entry.clear;
        // Any result for the hard level shows it was open, and a fully completed easy level opens
        // it. Nothing here locks it again.
        if (hard || item.percent == 100) model->LevelItemModelB.isUnlock = true;
    }
    PrefsManager::SetLevelModelLocal(list);
}

void LevelProgress::SaveLevels(float percent) {
    std::vector<LevelModel>& list = LevelModelList();
    auto played = PlayedLevel();
    LevelModel* record = nullptr;
    LevelItemModel* item = nullptr;
    for (LevelModel& model : list) {
        for (LevelItemModel* entry : {&model.LevelItemModelA, &model.LevelItemModelB})
            if (played && entry->name == *played) item = entry;
        if (item) {
            record = &model;
            break;
        }
    }
    if (!item) {
        Log::Warning("run result not saved: " + (played ? "level " + *played + " is not in the level list"
                                                        : std::string("no level of the catalogue was played")));
        return;
    }
    // NaN would fail both comparisons below yet still count as a try, and infinity would be stored
    // as 100 percent.
    if (!std::isfinite(percent)) {
        Log::Warning("run result not saved: the progress is not a number");
        return;
    }

    const bool easy = item == &record->LevelItemModelA;
    // Only a better run replaces the stored percent, and the fraction is cut off: 57.9 is kept as
    // 57.
    if (float(item->percent) < percent) item->percent = int(std::clamp(percent, 0.0f, 100.0f));
    if (percent > CLEAR_PERCENT) {
        item->successTimes += 1;
        if (easy) record->LevelItemModelB.isUnlock = true;
    }
    item->tryTimes += 1;
    // Stored before the reporter is looked up, so the result is kept even when there is none.
    PrefsManager::SetLevelModelLocal(list);

    ProgressReporter* reporter = ProgressReporter::Current();
    if (!reporter) return;
    // Sends the best percent so far, which may be higher than this run's.
    reporter->ReportLevelArchievementsProgress(item->name, float(item->percent));
    int64_t tries = 0, clears = 0;
    for (const LevelModel& model : list) {
        tries += model.LevelItemModelA.tryTimes + model.LevelItemModelB.tryTimes;
        clears += model.LevelItemModelA.successTimes + model.LevelItemModelB.successTimes;
    }
    reporter->TryLeaderboard(Saturated(tries));
    // Tries that did not end in a clear: 10 tries with 4 clears give 6.
    reporter->DieLeaderboard(Saturated(tries - clears));
    reporter->StarLeaderboard(Saturated(PrefsManager::GetEnergyMe()));
    reporter->SuccessAchievements(Saturated(clears));
}

}  // namespace floe
