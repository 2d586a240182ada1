// The award, share, stage, version, country, name and run rules.
#include "ServerConfig.h"
#include "UtcTime.h"
#include "rules/CountryRules.h"
#include "rules/NameRules.h"
#include "rules/RunRules.h"
#include "rules/ShareRules.h"
#include "rules/StageGoals.h"
#include "rules/StampRules.h"
#include "rules/VersionRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace floe {

namespace {

// An empty text makes Load return the built-in defaults. The table is returned by value, so it
// outlives the temporary configuration it is taken from.
StampTable DefaultStamps() { return ServerConfig::Load("")->stamps; }

}  // namespace

TEST(StampRules, DefaultTableFollowsTheBookLayout) {
    const StampTable table = DefaultStamps();
    ASSERT_EQ(table.Pages().size(), 10u);
    // Pages 1-4 are won by clearing the levels the client maps to them.
    const std::vector<std::vector<std::string>> pageLevels = {
        {"10", "20", "30", "40"}, {"50", "60", "70", "80"}, {"11", "21", "31", "41"}, {"51", "61", "71", "81"}};
    for (int page = 0; page < 4; ++page) {
        // Pages() counts from 0 while Page() takes the printed page number, so index 0 here is
        // page 1. The order of the stamps matters too: the second stamp of page 1 must ask for
        // level "20" and nothing else.
        const auto& stamps = table.Pages()[static_cast<std::size_t>(page)].stamps;
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            EXPECT_EQ(stamps[i].rule.kind, StampRuleKind::CLEAR_LEVELS);
            EXPECT_EQ(stamps[i].rule.levels, std::vector<std::string>({pageLevels[static_cast<std::size_t>(page)][i]}));
        }
    }
    EXPECT_EQ(table.Page(10)->roleId, 3);
    EXPECT_EQ(table.Page(10)->stamps[0].rule.kind, StampRuleKind::DEATHS);
    EXPECT_EQ(table.Page(10)->stamps[0].rule.target, 1000);
}

TEST(StampRules, EarnedStampsFollowTheFacts) {
    const StampTable table = DefaultStamps();
    PlayerFacts facts;
    // A player without any runs must earn nothing, so no rule may be met by zeros.
    EXPECT_TRUE(StampRules::NewlyEarned(table, facts, {}).empty());
    facts.clearedLevels = {"10", "30"};
    facts.energy = 2000;
    // Falls are not given directly. They are runs minus clears: 1010 - 10 = 1000, exactly the
    // target of the stamp on page 10, number 32.
    facts.runs = 1010;
    facts.clears = 10;
    facts.shares = 5;
    // Levels "10" and "30" give stamps 1 and 3, the first and third of page 1. The gap at 2 shows
    // that each stamp is judged alone, without regard to the one before it.
    EXPECT_EQ(StampRules::NewlyEarned(table, facts, {}), std::vector<int>({1, 3, 17, 18, 21, 22, 25, 26, 27, 28, 32}));
    // The last argument holds the stamps already won. The facts are the same, but 1, 17 and 32
    // drop out of the result.
    EXPECT_EQ(StampRules::NewlyEarned(table, facts, {1, 17, 32}), std::vector<int>({3, 18, 21, 22, 25, 26, 27, 28}));
    // One run less gives 1009 - 10 = 999 falls, just below the target.
    facts.runs = 1009;
    EXPECT_FALSE(StampRules::IsMet(table.Page(10)->stamps[0].rule, facts)) << "999 falls";
    // Page 9 consists of stamp 31 alone, whereas page 1 still lacks its fourth stamp.
    EXPECT_TRUE(StampRules::PageFinished(*table.Page(9), {31}));
    EXPECT_FALSE(StampRules::PageFinished(*table.Page(1), {1, 2, 3}));
}

TEST(StampRules, TableLayoutIsChecked) {
    auto pages = nlohmann::json::parse(ServerConfig::DefaultText()).at("stampPages");
    // The untouched table must parse first. Each copy below then differs from it in one place, so
    // a refusal can only come from that change.
    EXPECT_TRUE(StampTable::Parse(pages).Ok());
    auto missing = pages;
    // Index 6 is page 7, which loses its first stamp. The next copy gives the second stamp of page
    // 1 the number 7 instead of 2, which breaks the numbering.
    missing[6]["stamps"].erase(0);
    auto renumbered = pages;
    renumbered[0]["stamps"][1]["number"] = 7;
    auto badRule = pages;
    // The braces build a JSON object, because each inner pair starts with a string. The kind
    // "luck" is unknown and must not be skipped silently.
    badRule[4]["stamps"][0]["rule"] = {{"kind", "luck"}, {"target", 1}};
    auto zeroTarget = pages;
    // A target of 0 would be met by a player who has done nothing.
    zeroTarget[4]["stamps"][0]["rule"]["target"] = 0;
    for (const auto& bad : {missing, renumbered, badRule, zeroTarget}) {
        EXPECT_FALSE(StampTable::Parse(bad).Ok());
    }
}

TEST(ShareRules, RewardOnceEachUtcDay) {
    // Cuts the time down to the start of its UTC day and adds twelve hours: 1700000000 % 86400 is
    // 80000, so the day starts at 1699920000 and noon is 1699963200.
    const std::int64_t noon = 1700000000 - 1700000000 % 86400 + 43200;
    // No earlier share at all means that the reward is due.
    EXPECT_TRUE(ShareRules::RewardDue(std::nullopt, noon));
    EXPECT_FALSE(ShareRules::RewardDue(noon - 43200, noon)) << "at midnight of the same day";
    EXPECT_TRUE(ShareRules::RewardDue(noon - 43201, noon)) << "one second before midnight";
    // Both conditions must hold: a real level and a full result. The tutorial fails even at 100.
    EXPECT_TRUE(ShareRules::QualifiesForReward("10", "100"));
    EXPECT_FALSE(ShareRules::QualifiesForReward("guide", "100"));
    EXPECT_FALSE(ShareRules::QualifiesForReward("10", "99"));
    // 259205 is five seconds into a day and goes back to 259200.
    EXPECT_EQ(ShareRules::UtcDayStart(86400 * 3 + 5), 86400 * 3);
}

// The client compares the share day with the UTC date too, so the server's day must not follow
// the zone the server happens to run in.
TEST(ShareRules, TheShareDayAndItsTextAreUtcWhateverTheServersZone) {
    // The value is copied because the pointer from getenv may no longer be valid after setenv. The
    // optional keeps an unset variable apart from an empty one.
    const char* was = std::getenv("TZ");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("TZ", "XST-14", 1);  // fourteen hours ahead: local midnight came long before
    ::tzset();
    // In the zone set above, this moment is already 13:30 on 2 May. Code that used local time
    // would give the wrong day and a different hour.
    const std::int64_t lateEvening = 1714606200;  // 2024-05-01 23:30:00 UTC
    EXPECT_EQ(UtcTime::Date(lateEvening), "2024-05-01");
    EXPECT_EQ(UtcTime::DateTime(lateEvening), "2024-05-01 23:30:00") << "24-hour clock";
    // 1799 seconds later it is 23:59:59 UTC, and one more second begins 2 May.
    EXPECT_FALSE(ShareRules::RewardDue(lateEvening, lateEvening + 1799)) << "still 1 May in UTC";
    EXPECT_TRUE(ShareRules::RewardDue(lateEvening, lateEvening + 1800)) << "UTC midnight starts the next day";
    // The zone belongs to the whole process, so later tests would inherit it. The checks above use
    // EXPECT, which carries on after a failure; an ASSERT there would return before this line.
    saved ? ::setenv("TZ", saved->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

TEST(StageGoals, ParseAndCurrentStage) {
    // Both bounds are text and both belong to the stage, so stage 1 covers 0 to 999 and the next
    // one has to start at 1000.
    const auto stages = *StageGoals::Parse(
        nlohmann::json::parse(R"([{"stage":1,"start":"0","end":"999"},{"stage":2,"start":"1000","end":"4999"}])"));
    EXPECT_EQ(StageGoals::Current(stages, 1000).stage, 2);
    EXPECT_EQ(StageGoals::Current(stages, 999).stage, 1);
    EXPECT_EQ(StageGoals::Current(stages, 6000).stage, 2) << "past the end: the last stage";
    // In order: no stages, numbering that starts at 2, a gap (after 9 the next start must be 10,
    // not 11), a first start other than 0, a bound given as a number, and an end below its start.
    for (const char* bad : {R"([])", R"([{"stage":2,"start":"0","end":"9"}])",
                            R"([{"stage":1,"start":"0","end":"9"},{"stage":2,"start":"11","end":"20"}])",
                            R"([{"stage":1,"start":"5","end":"9"}])", R"([{"stage":1,"start":"0","end":9}])",
                            R"([{"stage":1,"start":"0","end":"-1"}])"}) {
        EXPECT_FALSE(StageGoals::Parse(nlohmann::json::parse(bad)).Ok()) << bad;
    }
}

TEST(VersionRules, CompareComponentWise) {
    struct Case {
        const char* left;
        const char* right;
        int sign;
    };
    // Parts compare as numbers, so 1.10 is above 1.9 and 2 is below 10. Missing parts count as 0,
    // which makes "1.0" equal to "1" and an empty version equal to "0.0". Letters after the digits
    // are ignored.
    for (const Case& c : std::vector<Case>{{"1.10", "1.9", 1},
                                           {"1.0", "1", 0},
                                           {"1.0.0", "1.0.1", -1},
                                           {"2", "10", -1},
                                           {"1.2b", "1.2", 0},
                                           {"", "0.0", 0},
                                           {"0.1", "", 1}}) {
        const int result = VersionRules::Compare(c.left, c.right);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before the
        // comparison.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " vs " << c.right;
    }
    // 1.2 is below 1.3, so an update is announced. It is not below 1.0, so the update is not
    // forced.
    const auto notice = VersionRules::Check("1.2", "1.3", "1.0");
    EXPECT_TRUE(notice.update);
    EXPECT_FALSE(notice.force);
}

TEST(CountryRules, NormaliseAndFold) {
    // Empty is a valid answer meaning no country, unlike the missing value returned for malformed
    // codes. "D1" and "d-" have the right length but are not two letters.
    EXPECT_EQ(CountryRules::Normalise(""), "");
    EXPECT_EQ(CountryRules::Normalise("de"), "DE");
    for (const char* bad : {"D", "DEU", "D1", "d-"}) {
        EXPECT_FALSE(CountryRules::Normalise(bad).has_value()) << bad;
    }
    // These four codes are ranked together under CN. Other codes, such as DE, stay as they are.
    for (const char* folded : {"TW", "HK", "MO", "CN"}) {
        EXPECT_EQ(CountryRules::RankingCountry(folded), "CN");
    }
    EXPECT_EQ(CountryRules::RankingCountry("DE"), "DE");
}

TEST(NameRules, Verdicts) {
    struct Case {
        std::string name;
        NameVerdict verdict;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows.
    // Joined, the "b" or the "e" of "evil" would become part of the escape. The two names with 42
    // are refused as they look like the names Neutral makes, whatever the case and with or without
    // the space. "Bear Grylls" has no number and passes.
    const std::vector<Case> cases = {
        {"Polar", NameVerdict::OK},
        {"\xE5\x8C\x97\xE6\x9E\x81\xE7\x86\x8A", NameVerdict::OK},
        {std::string(16, 'a'), NameVerdict::OK},
        {std::string(17, 'a'), NameVerdict::TOO_LONG},
        {"", NameVerdict::NOT_ALLOWED},
        {"a\tb", NameVerdict::NOT_ALLOWED},
        {"a\xC2\xAD"
         "b",
         NameVerdict::NOT_ALLOWED},
        {"\xE2\x80\xAE"
         "evil",
         NameVerdict::NOT_ALLOWED},
        {"\xFF", NameVerdict::NOT_ALLOWED},
        {"Bear 42", NameVerdict::NOT_ALLOWED},
        {"BEAR42", NameVerdict::NOT_ALLOWED},
        {"Bear Grylls", NameVerdict::OK},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameRules::Check(c.name, 16, "Bear "), c.verdict) << c.name;
    }
    // Spaces and tabs go at both ends only; the space inside the name stays.
    EXPECT_EQ(NameRules::Trim("  a b \t"), "a b");
    // Names that differ only in case share one key.
    EXPECT_EQ(NameRules::Key("IcE"), "ice");
    EXPECT_EQ(NameRules::Neutral("Bear ", 7), "Bear 7");
}

TEST(RunRules, ProgressAndChecks) {
    // Three columns do not count as distance, so 203 columns give 200. The second number, 40, is
    // the most energy a run may report.
    const LevelFacts level{203, 40};  // a full run travels 200 columns
    // Percentages are cut off, not rounded: 199 of 200 is 99.5 and gives 99, so 100 appears only
    // for a completed run. In the same way 85 of 200 is 42.5 and gives 42.
    EXPECT_EQ(RunRules::Percent(199, level), 99);
    EXPECT_FALSE(RunRules::IsClear(199, level)) << "99.5 % is no clear";
    EXPECT_TRUE(RunRules::IsClear(200, level));
    EXPECT_EQ(RunRules::Percent(200, level), 100);
    EXPECT_EQ(RunRules::Percent(0, level), 0);
    EXPECT_EQ(RunRules::Percent(85, level), 42);
    // One record is changed step by step. Energy 40 and position 200 are the highest values
    // accepted, and one more of either is refused.
    RunRecord record;
    record.energy = 40;
    record.position = 200;
    EXPECT_EQ(RunRules::Check(record, level), RunVerdict::OK);
    record.energy = 41;
    EXPECT_EQ(RunRules::Check(record, level), RunVerdict::TOO_MUCH_ENERGY);
    record.energy = -1;
    EXPECT_EQ(RunRules::Check(record, level), RunVerdict::NEGATIVE_ENERGY);
    // The energy goes back to a valid value, so that the position is the only thing wrong in the
    // last check.
    record.energy = 0;
    record.position = 201;
    EXPECT_EQ(RunRules::Check(record, level), RunVerdict::BEYOND_LEVEL);
    const std::vector<UploadBonus> bonus = {{4, 10}};
    // Role 4 gets 10 percent: 25 * 10 / 100 = 2.5, cut to 2. Role 1 has no entry in the list and
    // gets nothing.
    EXPECT_EQ(RunRules::Bonus(25, 4, bonus), 2);
    EXPECT_EQ(RunRules::Bonus(25, 1, bonus), 0);
}

}  // namespace floe
