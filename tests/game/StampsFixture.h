// Stamp pages as the server sends them at sign-in: the ten pages of 4, 4, 4, 4, 4, 4, 3, 3, 1
// and 1 stamps numbered 1 to 32, with the stamps the test names collected, on an engine
// reading the shipped language files. A level screen stand-in counts the reminders.
#pragma once

#include <set>
#include <vector>

#include "GameFixture.h"
#include "common/PageModel.h"
#include "game/screens/RemindLink.h"
#include "game/screens/StampsManager.h"

namespace floe::test {

inline std::vector<Http::PageModel> StampPages(const std::set<int>& collected = {}) {
    const int perPage[] = {4, 4, 4, 4, 4, 4, 3, 3, 1, 1};
    std::vector<Http::PageModel> pages;
    int number = 1;
    for (int p = 1; p <= 10; ++p) {
        Http::PageModel page;
        page.modeNumber = p;
        page.reward = 100 * p;
        page.stampNum = perPage[p - 1];
        bool full = true;
        for (int k = 0; k < perPage[p - 1]; ++k, ++number) {
            Http::StampModel stamp;
            stamp.number = number;
            stamp.locked = collected.count(number) ? 1 : 0;
            full = full && stamp.locked == 1;
            page.stamps.push_back(stamp);
        }
        page.locked = full ? 1 : 0;
        pages.push_back(page);
    }
    return pages;
}

inline Http::StampModel WonStamp(int page, int number) {
    Http::StampModel stamp;
    stamp.modeNumber = page;
    stamp.number = number;
    stamp.locked = 1;
    return stamp;
}

class CountingRemind : public RemindLink {
public:
    void ShowRemind() override { ++shown; }
    int shown = 0;
};

class StampsFixture : public EngineGameFixture {
protected:
    StampsFixture() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        PrefsManager::SetLang("en");
        StampsManager::Instance() = StampsManager();
        RemindLink::Register(&remind, nullptr);
    }
    ~StampsFixture() override { RemindLink::Unregister(&remind); }

    StampsManager& Stamps() { return StampsManager::Instance(); }
    const std::vector<Http::PageModel>& Held() const { return AppData::Instance().pageModels; }

    CountingRemind remind;
};

}  // namespace floe::test
