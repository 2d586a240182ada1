/*
 * Builds the stamp table from JSON and looks up its pages. Parse walks the pages in order, checks
 * each page's own members, then its stamps, and hands each stamp's rule to ParseRule. The first
 * problem ends it with an error that names the page, so a table is returned only when everything
 * has passed. Pages and stamps must carry the numbers that their places in the list imply.
 */
#include "StampTable.h"

#include <array>
#include <limits>

namespace floe {

namespace {

// Entry i is for page i + 1. The entries add up to 32, the last stamp number named in the error
// text below, so a change here has to keep the two in step.
constexpr std::array<int, StampTable::PAGE_COUNT> STAMPS_PER_PAGE = {4, 4, 4, 4, 4, 4, 3, 3, 1, 1};

// An absent member counts as success and leaves `out` as it was, so a caller that needs the member
// must test the value as well. Both limits are inclusive, and because they are ints the value fits
// when it is stored.
bool ReadInt(const nlohmann::json& object, const char* key, int& out, int low, int high) {
    if (!object.contains(key)) {
        return true;
    }
    const auto& value = object.at(key);
    if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high) {
        return false;
    }
    out = value.get<int>();
    return true;
}

Result<StampRule> ParseRule(const nlohmann::json& rule) {
    if (!rule.is_object() || !rule.contains("kind") || !rule.at("kind").is_string()) {
        return Error{"rule needs a \"kind\""};
    }
    const auto kind = rule.at("kind").get<std::string>();
    StampRule parsed;
    if (kind == "clearLevels") {
        parsed.kind = StampRuleKind::CLEAR_LEVELS;
        if (!rule.contains("levels") || !rule.at("levels").is_array() || rule.at("levels").empty()) {
            return Error{"clearLevels needs a non-empty \"levels\" list"};
        }
        for (const auto& level : rule.at("levels")) {
            if (!level.is_string()) {
                return Error{"levels are texts"};
            }
            parsed.levels.push_back(level.get<std::string>());
        }
        // StampRules::IsMet goes by the list for this kind and does not read the target, which is
        // just the number of entries.
        parsed.target = static_cast<std::int64_t>(parsed.levels.size());
        return parsed;
    }
    if (kind == "energy") {
        parsed.kind = StampRuleKind::ENERGY;
    } else if (kind == "shares") {
        parsed.kind = StampRuleKind::SHARES;
    } else if (kind == "runs") {
        parsed.kind = StampRuleKind::RUNS;
    } else if (kind == "clears") {
        parsed.kind = StampRuleKind::CLEARS;
    } else if (kind == "deaths") {
        parsed.kind = StampRuleKind::DEATHS;
    } else {
        return Error{"unknown rule kind \"" + kind + "\""};
    }
    // The order matters, since `at` throws for an absent member. A target of 0 would be met by a
    // player who has done nothing, so 1 is the lowest.
    if (!rule.contains("target") || !rule.at("target").is_number_integer() ||
        rule.at("target").get<std::int64_t>() < 1 ||
        rule.at("target").get<std::int64_t>() > std::numeric_limits<int>::max()) {
        return Error{kind + " needs a positive 32-bit \"target\""};
    }
    parsed.target = rule.at("target").get<std::int64_t>();
    return parsed;
}

}  // namespace

Result<StampTable> StampTable::Parse(const nlohmann::json& pages) {
    if (!pages.is_array() || pages.size() != PAGE_COUNT) {
        return Error{"stampPages must list exactly 10 pages"};
    }
    StampTable table;
    // Declared outside the page loop because the numbering runs on across pages: page 1 holds
    // stamps 1 to 4, page 2 starts at 5 and page 7 at 25.
    int nextNumber = 1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        const std::string where = "stamp page " + std::to_string(i + 1) + ": ";
        if (!page.is_object()) {
            return Error{where + "not an object"};
        }
        PageDefinition definition;
        if (!ReadInt(page, "modeNumber", definition.modeNumber, 1, PAGE_COUNT) ||
            definition.modeNumber != static_cast<int>(i) + 1) {
            return Error{where + "modeNumber must be " + std::to_string(i + 1)};
        }
        // These three are optional: an absent one keeps the default from PageDefinition, and only
        // a wrong type or range is refused.
        if (!ReadInt(page, "reward", definition.reward, 0, 1000000) ||
            !ReadInt(page, "shareEnergyBonus", definition.shareEnergyBonus, 0, 1000000) ||
            !ReadInt(page, "roleId", definition.roleId, 0, 4)) {
            return Error{where + "reward, shareEnergyBonus or roleId out of range"};
        }
        // Unlike the numbers above, an effect that is not a text is passed over without an error.
        if (page.contains("effect") && page.at("effect").is_string()) {
            definition.effect = page.at("effect").get<std::string>();
        }
        if (!page.contains("stamps") || !page.at("stamps").is_array() ||
            page.at("stamps").size() != static_cast<std::size_t>(STAMPS_PER_PAGE[i])) {
            return Error{where + "must hold " + std::to_string(STAMPS_PER_PAGE[i]) + " stamps"};
        }
        for (const auto& stamp : page.at("stamps")) {
            StampDefinition stampDefinition;
            if (!stamp.is_object() || !ReadInt(stamp, "number", stampDefinition.number, 1, STAMP_COUNT) ||
                stampDefinition.number != nextNumber) {
                return Error{where + "stamp numbers must run 1 to 32 in order (expected " + std::to_string(nextNumber) +
                             ")"};
            }
            ++nextNumber;
            stampDefinition.name = stamp.value("name", std::string());
            stampDefinition.hint = stamp.value("hint", std::string());
            // A stamp without a rule hands over a JSON null, which ParseRule refuses for its
            // missing kind.
            auto rule = ParseRule(stamp.value("rule", nlohmann::json()));
            if (!rule) {
                return Error{where + "stamp " + std::to_string(stampDefinition.number) + ": " + rule.ErrorMessage()};
            }
            stampDefinition.rule = *rule;
            definition.stamps.push_back(std::move(stampDefinition));
        }
        table.pages.push_back(std::move(definition));
    }
    return table;
}

// The pointer leads into this table, so it must not be used after the table is gone. A number
// without a page gives nullptr, which the caller has to test for.
const PageDefinition* StampTable::Page(int modeNumber) const {
    for (const auto& page : pages) {
        if (page.modeNumber == modeNumber) {
            return &page;
        }
    }
    return nullptr;
}

}  // namespace floe
