/*
 * Checks the server's stamp numbers against the ranges of StampsManager and logs a warning for
 * what it rejects. A page list is corrected in place, whereas a won stamp is only judged, leaving
 * it to the caller to drop it.
 */
#include "StampRanges.h"

#include <algorithm>
#include <string>

#include "StampsManager.h"
#include "engine/core/Log.h"

namespace floe::StampRanges {
namespace {

bool ValidPage(int modeNumber) { return modeNumber >= 1 && modeNumber <= StampsManager::PAGE_COUNT; }

bool ValidNumber(int number) { return number >= 1 && number <= StampsManager::STAMP_COUNT; }

void Ignored(const std::string& what) { Log::Warning("stamps: ignored " + what + " from the server"); }

}  // namespace

// Pages go first, so the stamps of a dropped page are neither checked nor logged. The order of
// what remains is unchanged.
void KeepValidPages(std::vector<Http::PageModel>& pages) {
    std::erase_if(pages, [](const Http::PageModel& page) {
        if (ValidPage(page.modeNumber)) return false;
        Ignored("page " + std::to_string(page.modeNumber));
        return true;
    });
    for (Http::PageModel& page : pages) {
        std::erase_if(page.stamps, [&](const Http::StampModel& stamp) {
            if (ValidNumber(stamp.number)) return false;
            Ignored("stamp " + std::to_string(stamp.number) + " of page " + std::to_string(page.modeNumber));
            return true;
        });
        // A negative reward does not cost the page its place; only the amount is set to 0.
        if (page.reward < 0) {
            Ignored("reward " + std::to_string(page.reward) + " of page " + std::to_string(page.modeNumber));
            page.reward = 0;
        }
    }
}

bool ValidWonStamp(const Http::StampModel& stamp) {
    // Both numbers must fit: page 7 with stamp 33 is refused just as page 11 with stamp 27 is.
    if (ValidPage(stamp.modeNumber) && ValidNumber(stamp.number)) return true;
    Ignored("won stamp " + std::to_string(stamp.number) + " of page " + std::to_string(stamp.modeNumber));
    return false;
}

}  // namespace floe::StampRanges
