/*
 * Fills a column for each board from its own request to the game server. Start settles the row
 * template and the fixed texts, then calls Ask for each board; a good answer goes to Show, which
 * adds the rows, and a failed one becomes the column's status text. The columns do not wait for
 * each other.
 */
#include "LeaderboardsView.h"

#include "AchievementTexts.h"
#include "ServiceView.h"
#include "common/GameServiceKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "game/online/HttpLeaderboardTop.h"
#include "game/text/Language.h"

namespace floe {

void LeaderboardsView::Load(FieldReader& fields) { fields.Read("row", row); }

void LeaderboardsView::Start() {
    // A row given by the scene wins over the default. If the default does not load either, row
    // stays invalid and Show logs an error instead of adding rows.
    if (!row.Valid()) {
        if (auto loaded = Prefab::Load(DEFAULT_ROW)) row = *loaded;
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    ServiceView::SetText(Object(), ServiceView::TITLE, texts.leaderboards_title);
    ServiceView::SetText(Object(), ServiceView::CLOSE_TEXT, texts.close);
    for (const char* board : GameServiceKeys::LEADERBOARDS) Ask(board);
}

GameObject* LeaderboardsView::Column(const std::string& board) const {
    GameObject* column = Object().FindChild(BOARDS + board);
    if (!column) Log::Error("the leaderboards view has no column " + std::string(BOARDS) + board);
    return column;
}

void LeaderboardsView::Ask(const std::string& board) {
    GameObject* column = Column(board);
    if (!column) return;
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    ServiceView::SetText(*column, "Title", AchievementTexts::Board(board, texts));
    ServiceView::SetText(*column, "Status", texts.fetching_data);
    // The answer may come after the view is gone. The handle then gives null and the answer is
    // dropped, where a captured this would dangle; board is captured by copy for the same reason.
    Handle<LeaderboardsView> self(this);
    HttpLeaderboardTop().Request({{"board", board}}, [self, board](const Http::LeaderboardResult& result) {
        LeaderboardsView* view = self.Get();
        if (!view) return;
        if (result.status && result.data) return view->Show(*result.data);
        // Looked up again, so no pointer to the column is held over the wait.
        if (GameObject* failed = view->Column(board))
            ServiceView::SetText(*failed, "Status", Language::Instance()->GetLanguageConfig().network_error);
    });
}

void LeaderboardsView::Show(const Http::LeaderboardModel& board) {
    // The column follows the board named in the answer. Rows are added to those already there, as
    // nothing here removes any.
    GameObject* column = Column(board.board);
    if (!column) return;
    GameObject* list = column->FindChild("List");
    GameObject* own = column->FindChild("Own");
    if (!list || !own || !row.Valid()) {
        Log::Error("the leaderboards view's column " + board.board + " lacks List, Own or its row template");
        return;
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    // With rows to show, the empty text clears the waiting message.
    ServiceView::SetText(*column, "Status", board.list.empty() ? texts.leaderboard_empty : "");
    for (const Http::LeaderboardRow& entry : board.list) AddRow(*list, entry, entry.name);
    if (GameObject* mine = AddRow(*own, board.user, texts.leaderboard_you + " · " + board.user.name))
        for (const char* part : {"Rank", "Name", "Score"})
            if (Text* text = mine->ChildComponent<Text>(part)) text->color = OWN_ROW_TEXT;
}

GameObject* LeaderboardsView::AddRow(GameObject& parent, const Http::LeaderboardRow& entry, const std::string& name) {
    GameObject* line = row.Instantiate(&parent.GetTransform());
    if (!line) return nullptr;
    line->SetName(std::to_string(entry.rank));
    // Rank 3 shows as "3", while a rank of 0 or below shows as "-", though the object's name keeps
    // the raw number.
    ServiceView::SetText(*line, "Rank", entry.rank > 0 ? std::to_string(entry.rank) : "-");
    ServiceView::SetText(*line, "Name", name);
    ServiceView::SetText(*line, "Score", std::to_string(entry.score));
    return line;
}

}  // namespace floe
