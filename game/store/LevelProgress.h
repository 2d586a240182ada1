// The level progress list: one LevelModel per track in the level screen's order (LevelOrder),
// rebuilt from the server's copy at sign-in (InitLevels), updated when a run's result is shown
// (SaveLevels) and kept under LEVEL_ITEM_INFO. Made on first use; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LevelModel.h"
#include "common/Levels.h"

namespace floe {

class LevelProgress {
public:
    // A run above this percentage is a clear (99.5 itself is not).
    static constexpr float CLEAR_PERCENT = 99.5f;

    static LevelProgress& Instance();

    // The list held in memory; read from the store when it is empty.
    std::vector<LevelModel>& LevelModelList();
    // The first record whose `index` is `index`, in list order; nullptr when none.
    static LevelModel* LevelModelWithIndex(int index, std::vector<LevelModel>& list);
    // A level name as a number ("21" -> 21); nothing when it is not a 32-bit decimal integer.
    static std::optional<int> LevelNumber(const std::string& name);
    // Every track of the catalogue with no progress: easy levels unlocked, hard ones locked.
    static std::vector<LevelModel> NewList();

    // At sign-in, with the answer's `levels` (nothing when the answer had none): the server's
    // values replace the stored ones; entries naming no level of the catalogue are skipped.
    // Without `levels` the store is left as it is. The list in memory is not replaced.
    void InitLevels(const std::optional<std::vector<Http::Levels>>& levels);
    // Records a finished run of the level that was played (the level reader's last level,
    // found in the list by name) and reports the totals to the registered ProgressReporter.
    // A run of no listed level (tutorial, editor test) changes nothing and logs a warning.
    void SaveLevels(float percent);

private:
    std::vector<LevelModel> levelModelList;
};

}  // namespace floe
