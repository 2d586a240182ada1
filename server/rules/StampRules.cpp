/*
 * Compares a player's facts with the rules in the stamp table, and the owned stamp numbers with a
 * page, without changing either.
 */
#include "StampRules.h"

#include <algorithm>

namespace floe {

bool StampRules::IsMet(const StampRule& rule, const PlayerFacts& facts) {
    switch (rule.kind) {
        case StampRuleKind::CLEAR_LEVELS:
            // all_of is true for an empty list, which would give the stamp to everybody;
            // StampTable::Parse therefore refuses a rule without levels.
            return std::all_of(rule.levels.begin(), rule.levels.end(),
                               [&](const std::string& level) { return facts.clearedLevels.count(level) > 0; });
        case StampRuleKind::ENERGY: return facts.energy >= rule.target;
        case StampRuleKind::SHARES: return facts.shares >= rule.target;
        case StampRuleKind::RUNS: return facts.runs >= rule.target;
        case StampRuleKind::CLEARS: return facts.clears >= rule.target;
        case StampRuleKind::DEATHS: return facts.Deaths() >= rule.target;
    }
    return false;
}

std::vector<int> StampRules::NewlyEarned(const StampTable& table, const PlayerFacts& facts,
                                         const std::set<int>& owned) {
    std::vector<int> earned;
    for (const auto& page : table.Pages()) {
        for (const auto& stamp : page.stamps) {
            // The facts stay fixed during the call, so a stamp earned here cannot help to meet the
            // rule of a later one.
            if (owned.count(stamp.number) == 0 && IsMet(stamp.rule, facts)) {
                earned.push_back(stamp.number);
            }
        }
    }
    return earned;
}

bool StampRules::PageFinished(const PageDefinition& page, const std::set<int>& owned) {
    // A page without stamps would count as finished; the parsed table has at least one on each
    // page.
    return std::all_of(page.stamps.begin(), page.stamps.end(),
                       [&](const StampDefinition& stamp) { return owned.count(stamp.number) > 0; });
}

}  // namespace floe
