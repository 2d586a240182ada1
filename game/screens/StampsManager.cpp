/*
 * The pages in AppData are the single store that the methods here read and change. InitData
 * replaces them and must come first, as it fills in the texts, codes and page numbers that the
 * slots and the detail view show; UpdateStamps then marks stamps in place. Both end in the same
 * reminder check, which looks for a finished page with an unclaimed reward. Lookups return
 * pointers into that store, while the collected list is a separate copy.
 */
#include "StampsManager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Pause.h"
#include "RemindLink.h"
#include "StampRanges.h"
#include "game/store/AppData.h"
#include "game/store/StampPages.h"
#include "game/text/Language.h"

namespace floe {
namespace {

// Stamps per page, pages 1 to 10; a stamp's code is its page and its place on that page.
constexpr int STAMPS_PER_PAGE[StampsManager::PAGE_COUNT] = {4, 4, 4, 4, 4, 4, 3, 3, 1, 1};

// Stamps are numbered straight through the pages. Pages 1 to 6 take 1 to 24 and page 7 takes 25 to
// 27, so stamp 27 is the third of page 7, "07-03". The counts must add up to STAMP_COUNT, or valid
// numbers would be left without a code.
std::map<int, std::string> MakeCodes() {
    std::map<int, std::string> codes;
    int number = 1;
    for (int page = 1; page <= StampsManager::PAGE_COUNT; ++page)
        for (int place = 1; place <= STAMPS_PER_PAGE[page - 1]; ++place) {
            char code[16];
            std::snprintf(code, sizeof code, "%02d-%02d", page, place);
            codes[number++] = code;
        }
    return codes;
}

bool AllCollected(const Http::PageModel& page) {
    return std::all_of(page.stamps.begin(), page.stamps.end(), [](const Http::StampModel& s) { return s.locked == 1; });
}

}  // namespace

StampsManager& StampsManager::Instance() {
    static StampsManager manager;
    return manager;
}

const std::map<int, std::string>& StampsManager::StampsCodeDic() {
    static const std::map<int, std::string> codes = MakeCodes();
    return codes;
}

const std::map<std::string, int>& StampsManager::LevelStampDic() { return StampPages::LevelStampDic(); }

// The list is taken by value, so the pages already held can be passed in without being overwritten
// while they are read.
void StampsManager::InitData(std::vector<Http::PageModel> pages) {
    StampRanges::KeepValidPages(pages);
    AppData::Instance().pageModels = std::move(pages);
    // Fetched before the loop because FillTexts reads this member; it is a copy, so a language
    // change needs another InitData call.
    language = Language::Instance()->GetLanguageConfig();
    std::vector<Http::PageModel>& held = AppData::Instance().pageModels;
    for (size_t i = 0; i < held.size(); ++i) {
        FillTexts(held[i]);
        ShowRemind(held[i], int(i));
    }
}

void StampsManager::FillTexts(Http::PageModel& page) const {
    const std::string* effect = language.StampPageEffect(page.modeNumber);
    page.buff = effect ? *effect : "";
    const std::vector<GuideText>* hints = language.StampPage(page.modeNumber);
    for (size_t k = 0; k < page.stamps.size(); ++k) {
        Http::StampModel& stamp = page.stamps[k];
        // The stamp carries its page's number from here on; background pictures are chosen by it,
        // also for stamps copied out of their page.
        stamp.modeNumber = page.modeNumber;
        auto code = StampsCodeDic().find(stamp.number);
        stamp.numberDes = code != StampsCodeDic().end() ? code->second : "";
        // The hint goes by the stamp's place on the page, counted from 1, not by its number.
        stamp.achieveDes = hints ? LanguageConfig::Entry(*hints, int(k) + 1) : "";
    }
}

void StampsManager::ShowRemind(const Http::PageModel& page, int index) {
    // Only a finished page (locked 1) whose reward is unclaimed (receive 0) raises the reminder.
    if (page.locked != 1 || page.receive != 0) return;
    isShowRemind = true;
    if (RemindLink* level = RemindLink::Current()) level->ShowRemind();
    // A later page overwrites an earlier one, so with pages at places 2 and 5 waiting, a full pass
    // leaves 5.
    showRemindNum = index;
}

// This can raise the flag but does not lower it: with no page waiting, the flag and the place keep
// their values.
void StampsManager::CheckShowRemind() {
    std::vector<Http::PageModel>& pages = AppData::Instance().pageModels;
    for (size_t i = 0; i < pages.size(); ++i) ShowRemind(pages[i], int(i));
}

void StampsManager::UpdateStamps(const std::vector<Http::StampModel>& tmpModels) {
    std::vector<Http::StampModel> valid;
    std::copy_if(tmpModels.begin(), tmpModels.end(), std::back_inserter(valid), StampRanges::ValidWonStamp);
    // With nothing valid won, the pages, the reminder and the result screen stay as they are.
    if (valid.empty()) return;
    std::vector<Http::PageModel>& pages = AppData::Instance().pageModels;
    for (const Http::StampModel& won : valid)
        for (size_t i = 0; i < pages.size(); ++i) {
            Http::PageModel& page = pages[i];
            // Page and number must both match. Marking a stamp that is already collected changes
            // nothing, so repeats are harmless.
            for (Http::StampModel& stamp : page.stamps)
                if (page.modeNumber == won.modeNumber && stamp.number == won.number) stamp.locked = 1;
            if (AllCollected(page)) page.locked = 1;
            ShowRemind(page, int(i));
        }
    if (Pause* result = Pause::Existing()) {
        result->isShowStamp = true;
        // The first in the server's order that passed the range check, not the lowest number.
        result->gainStamp = valid.front();
    }
}

const std::vector<Http::StampModel>& StampsManager::StampList() {
    // The same vector is refilled on each call, so a reference from an earlier call shows the new
    // contents.
    stamps.clear();
    for (const Http::PageModel& page : AppData::Instance().pageModels)
        for (const Http::StampModel& stamp : page.stamps)
            if (stamp.locked == 1) stamps.push_back(stamp);
    return stamps;
}

// The pointer leads into the held pages, so changes through it are kept; it must not be used after
// InitData has replaced them.
Http::StampModel* StampsManager::GetStampModel(int number) {
    for (Http::PageModel& page : AppData::Instance().pageModels)
        for (Http::StampModel& stamp : page.stamps)
            if (stamp.number == number) return &stamp;
    return nullptr;
}

Http::PageModel* StampsManager::GetPageModel(int modeNumber) {
    for (Http::PageModel& page : AppData::Instance().pageModels)
        if (page.modeNumber == modeNumber) return &page;
    return nullptr;
}

}  // namespace floe
