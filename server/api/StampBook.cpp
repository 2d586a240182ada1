/*
 * Compares a player's stored facts with the stamp table, to award new stamps and to draw the whole
 * collection. AwardEarned reads what is owned and what LoadFacts finds, lets StampRules pick the
 * new numbers and stores them; callers must write their own changes first, or those do not count.
 * Pages works from a loaded collection and touches no database.
 */
#include "StampBook.h"

#include "RequestFields.h"
#include "UtcTime.h"
#include "rules/StampRules.h"
#include "storage/AccountRepository.h"
#include "storage/CollectionRepository.h"
#include "storage/ProgressRepository.h"

#include <map>
#include <optional>
#include <set>

namespace floe {

namespace {

Http::StampModel Model(const PageDefinition& page, const StampDefinition& stamp, std::optional<std::int64_t> wonAt) {
    Http::StampModel model;
    model.modeNumber = page.modeNumber;
    model.number = stamp.number;
    // The field is 1 for a won stamp and 0 for one still open, so it reads the other way round
    // from its name.
    model.locked = wonAt ? 1 : 0;
    model.value = RequestFields::Cap32(stamp.rule.target);
    model.name = stamp.name;
    model.time = wonAt ? UtcTime::DateTime(*wonAt) : std::string();
    return model;
}

}  // namespace

PlayerFacts StampBook::LoadFacts(SqlConnection& db, std::int64_t uid) {
    PlayerFacts facts;
    // Without an account the counters keep the defaults of PlayerFacts.
    if (const auto account = AccountRepository::Load(db, uid)) {
        facts.energy = account->energy;
        facts.runs = account->runs;
        facts.clears = account->clears;
        facts.shares = account->shares;
    }
    for (const auto& level : ProgressRepository::Levels(db, uid)) {
        // A progress row with zero clears stands for a level not yet cleared and must not count.
        if (level.clears > 0) {
            facts.clearedLevels.insert(level.level);
        }
    }
    return facts;
}

std::vector<Http::StampModel> StampBook::AwardEarned(SqlConnection& db, const StampTable& table, std::int64_t uid,
                                                     std::int64_t now) {
    const std::set<int> owned = CollectionRepository::Load(db, uid).StampNumbers();
    const std::vector<int> earned = StampRules::NewlyEarned(table, LoadFacts(db, uid), owned);
    std::vector<Http::StampModel> won;
    for (int number : earned) {
        // A stamp that was not newly stored is left out, so the reply lists just what this call
        // awarded.
        if (!CollectionRepository::AwardStamp(db, uid, number, now)) {
            continue;
        }
        for (const auto& page : table.Pages()) {
            for (const auto& stamp : page.stamps) {
                if (stamp.number == number) {
                    won.push_back(Model(page, stamp, now));
                }
            }
        }
    }
    return won;
}

std::vector<Http::PageModel> StampBook::Pages(const StampTable& table, const Collection& collection) {
    const auto& stamps = collection.stamps;
    const std::set<int> owned = collection.StampNumbers();
    const std::set<int>& claimed = collection.claimedPages;
    std::vector<Http::PageModel> pages;
    for (const auto& page : table.Pages()) {
        Http::PageModel model;
        model.modeNumber = page.modeNumber;
        model.reward = page.reward;
        // As with a stamp, 1 means finished. It does not depend on receive, which tells whether
        // the reward was claimed, so a finished page shows 1 and 0 until the player collects it.
        model.locked = StampRules::PageFinished(page, owned) ? 1 : 0;
        model.receive = claimed.count(page.modeNumber) ? 1 : 0;
        model.stampNum = static_cast<std::int32_t>(page.stamps.size());
        for (const auto& stamp : page.stamps) {
            const auto found = stamps.find(stamp.number);
            model.stamps.push_back(
                Model(page, stamp, found == stamps.end() ? std::nullopt : std::optional<std::int64_t>(found->second)));
        }
        pages.push_back(std::move(model));
    }
    return pages;
}

}  // namespace floe
