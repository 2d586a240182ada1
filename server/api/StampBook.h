// A player's stamp collection as the client sees it: all ten pages with
// their stamps, and the awarding of stamps whose rule the player now meets.
#pragma once

#include "PageModel.h"
#include "StampModel.h"
#include "rules/PlayerFacts.h"
#include "rules/StampTable.h"
#include "storage/CollectionRepository.h"
#include "storage/SqlConnection.h"

#include <cstdint>
#include <vector>

namespace floe {

class StampBook {
public:
    static PlayerFacts LoadFacts(SqlConnection& db, std::int64_t uid);

    // Stores every stamp the player's facts now earn and returns them, in stamp order.
    static std::vector<Http::StampModel> AwardEarned(SqlConnection& db, const StampTable& table, std::int64_t uid,
                                                     std::int64_t now);

    static std::vector<Http::PageModel> Pages(const StampTable& table, const Collection& collection);
};

}  // namespace floe
