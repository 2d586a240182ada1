// The leaderboards view's content: for each board a column "Panel/Boards/<board>" with its
// "Title", the top rows under "List" and the player's own row under "Own" (each from the
// template "row": "Rank", "Name", "Score"); "Status" in the column says while it waits, when
// it failed or when the board has no score yet. Read from the game server when it opens.
#pragma once

#include <string>

#include "common/LeaderboardModel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace floe {

class LeaderboardsView : public Component {
public:
    static constexpr const char* TEMPLATE = "Services/Leaderboards";
    static constexpr const char* DEFAULT_ROW = "Services/LeaderboardRow";
    static constexpr const char* BOARDS = "Panel/Boards/";
    static constexpr Color OWN_ROW_TEXT = {0.11f, 0.42f, 0.24f, 1};

    Prefab row;

    void Load(FieldReader& fields) override;
    void Start() override;

    void Show(const Http::LeaderboardModel& board);

private:
    void Ask(const std::string& board);
    GameObject* Column(const std::string& board) const;
    GameObject* AddRow(GameObject& parent, const Http::LeaderboardRow& entry, const std::string& name);
};

}  // namespace floe
