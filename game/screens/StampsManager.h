// The stamp service of one launch: holds the signed-in player's stamp pages (kept in
// AppData::pageModels), fills in what the server does not send (each page's effect text, each
// stamp's hint text and code, in the current language), merges newly won stamps, hands the
// first of them to the result screen for its reveal, and raises the level screen's reminder
// when a finished page has its reward waiting. Made on first use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/PageModel.h"
#include "common/StampModel.h"
#include "game/text/LanguageConfig.h"

namespace floe {

class StampsManager {
public:
    static constexpr int STAMP_COUNT = 32;  // stamp numbers 1 to 32
    static constexpr int PAGE_COUNT = 10;   // page numbers 1 to 10

    static StampsManager& Instance();

    // Stamp number -> its code: the page and the place on the page, "07-03" for stamp 27.
    static const std::map<int, std::string>& StampsCodeDic();
    // Level name -> the stamp page whose completion raises that level's stars (the level
    // catalogue's table, StampPages).
    static const std::map<std::string, int>& LevelStampDic();

    // The pages of a sign-in, or the pages already held again after a language change:
    // stores them and fills in their texts in the current language. Numbers out of range are
    // logged and left out (StampRanges).
    void InitData(std::vector<Http::PageModel> pages);
    // Newly won stamps (a run upload, a share, a page-reward claim): marks them collected,
    // finishes the pages they complete and lets the result screen reveal the first one. Won
    // stamps out of range are logged and left out.
    void UpdateStamps(const std::vector<Http::StampModel>& tmpModels);
    // The collected stamps, pages in order and each page's stamps in order (rebuilt each call).
    const std::vector<Http::StampModel>& StampList();
    // The first stamp with that number in page order; nullptr when none (or before sign-in).
    Http::StampModel* GetStampModel(int number);
    // The first page with that number; nullptr when none.
    Http::PageModel* GetPageModel(int modeNumber);
    // Looks for a finished page with its reward unclaimed over all pages (after a claim).
    void CheckShowRemind();

    // A finished page has an unclaimed reward; lowered only by the claim.
    bool isShowRemind = false;
    // The place (from 0, in page order) of the last page found with an unclaimed reward.
    int showRemindNum = 0;

private:
    void FillTexts(Http::PageModel& page) const;
    void ShowRemind(const Http::PageModel& page, int index);

    std::vector<Http::StampModel> stamps;
    LanguageConfig language;
};

}  // namespace floe
