// The achievements view's content: every achievement the game has, reached or not, one row
// each under "Panel/List" (from the template "row": its "Picture", "Title", "Progress" and
// "Mark"); a reached one in colour and marked, a missing one greyed. Read from the game
// server when the view opens; "Panel/Status" says while it waits or when it failed.
#pragma once

#include "common/AchievementModel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace floe {

class AchievementsView : public Component {
public:
    static constexpr const char* TEMPLATE = "Services/Achievements";
    static constexpr const char* DEFAULT_ROW = "Services/AchievementRow";
    static constexpr const char* LIST = "Panel/List";
    static constexpr Color MISSING_TINT = {0.55f, 0.58f, 0.62f, 0.55f};
    static constexpr Color MISSING_TEXT = {0.45f, 0.48f, 0.52f, 1};

    Prefab row;

    void Load(FieldReader& fields) override;
    void Start() override;

    // One row per achievement, in the list's order.
    void Show(const std::vector<Http::AchievementModel>& achievements);
};

}  // namespace floe
