// The rankings panel of the start screen: the personal and the country list, each fetched
// from the server a page of 20 at a time as the player scrolls past its end, each with the
// player's own row (rank, change since the last look, energy), and the banner with the
// world-wide energy within the current stage of the goal. Rows are made once and reused;
// closing forgets the pages, the next opening overwrites the rows rank by rank.
#pragma once

#include <string>
#include <vector>

#include "common/RankingModel.h"
#include "common/StageGoal.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/PictureRef.h"
#include "game/online/HttpResults.h"

namespace floe {

class GameObject;
class RankingDragEnd;

class Ranking : public SingleInstance<Ranking> {
public:
    static constexpr const char* INSTANCE_NAME = "Ranking";
    static constexpr const char* TEMPLATE = "Start/Ranking";
    static constexpr const char* PERSION_RANK_SORT = "PERSION_RANK_SORT";
    static constexpr const char* COUNTRY_RANK_SORT = "COUNTRY_RANK_SORT";
    static constexpr float PROGRESS_DEFAULT_WIDTH = 20;
    static constexpr float PROGRESS_DEFAULT_ALL_WIDTH = 1320;
    static constexpr Color RISE = {0.14118f, 0.69804f, 0.09804f, 1};
    static constexpr Color FALL = {0.90196f, 0, 0.01176f, 1};

    enum class Tab { PERSION, COUNTRY };

    // One of the two lists: its parts, its pages and the rows made so far (row k-1 shows rank k).
    struct List {
        Tab tab;
        const char* path;     // the list panel under "Background"
        const char* rankKey;  // the stored last seen rank
        Prefab grid;          // the row template
        GameObject* panel = nullptr;
        GameObject* grids = nullptr;
        GameObject* me = nullptr;
        RankingDragEnd* drag = nullptr;
        int page = 1;
        int totalPages = -1;  // nothing loaded since the panel opened
        std::vector<GameObject*> rows;
        Http::User user;
        Vec2 sortTextPosition, sortTextSize, sortSize;
    };

    std::vector<std::string> numbers;  // pictures of ranks 1, 2 and 3
    std::vector<std::string> banners;  // one per stage, in stage order

    void Load(FieldReader& fields) override;
    void Awake() override;

    // Opens the panel on a tab (the start screen's call), or switches tabs while it is open.
    void PersionRanking();
    void CountryRanking();
    void Open(Tab tab);
    void RequestNextPage();
    void Close();
    void ReSetProgress();

    // A ranking reply for a list; a failed one (no data) only hides the loading indicator.
    void Reply(Tab tab, const Http::PersonRankingResult& result);

    const List& ListOf(Tab tab) const { return tab == Tab::PERSION ? persion : country; }
    Tab Visible() const { return visible; }

private:
    List& Of(Tab tab) { return tab == Tab::PERSION ? persion : country; }
    void FindList(List& list);
    void Select(Tab tab);
    void Request(List& list);
    void ShowOwnRow(List& list, bool firstPage);
    void ShowRankChange(List& list, bool firstPage);
    void FillRows(List& list, const std::vector<Http::User>& rows);
    void ShowRankCell(GameObject* cell, int rank);
    void SetTabCaptions();
    void ShowLoading(bool shown);

    List persion{Tab::PERSION, "Background/RankPersion", PERSION_RANK_SORT, {}};
    List country{Tab::COUNTRY, "Background/RankCountry", COUNTRY_RANK_SORT, {}};
    Tab visible = Tab::PERSION;
    GameObject* loading = nullptr;
    GameObject* logo = nullptr;
    std::string countryCode;
    std::string lastLang;
    int64_t lastGlobal = 0;
    Http::StageGoal stage;
    PictureRef selectedPicture, unselectedPicture;
    Color selectedColor = Color::White(), unselectedColor = Color::White();
};

}  // namespace floe
