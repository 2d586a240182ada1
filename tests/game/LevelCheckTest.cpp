/*
 * Checks that LevelCheck::Report turns a file path, a level number or the word guide into one
 * line, with counts for a sound level and the fault for a bad one.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/LevelCheck.h"

namespace floe::test {
namespace {

TEST(LevelCheckTest, ReportsOkWithCountsOrTheFault) {
    // The bare names 10 and guide are looked up under this root.
    Resources::SetRoot(FLOE_TEST_DATA);
    std::string levels = std::string(FLOE_TEST_DATA) + "/levels/";
    struct Case {
        std::string arg;
        bool ok;
        std::string line;
    } cases[] = {
        {levels + "good.json", true, levels + "good.json: ok, 8 columns, 1 stars, end column 7"},
        {"10", true, std::string(FLOE_TEST_DATA) + "/levelsV8/10.json: ok, 8 columns, 1 stars, end column 7"},
        {"guide", true, std::string(FLOE_TEST_DATA) + "/guide.json: ok, 6 columns, 0 stars, end column 5"},
        {levels + "bad-kind.json", false,
         "level file " + levels + "bad-kind.json: column 5, entry 0: kind 17 is outside 1 to 14"},
        {levels + "no-end.json", false, "level file " + levels + "no-end.json: no end platform (kind 12)"},
        {"99", false, "99: no such file or level under " + std::string(FLOE_TEST_DATA)},
        {"../etc/passwd", false, "../etc/passwd: no such file or level under " + std::string(FLOE_TEST_DATA)},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check below fails if Report leaves
        // ok untouched.
        bool ok = !c.ok;
        EXPECT_EQ(LevelCheck::Report(c.arg, ok), c.line);
        EXPECT_EQ(ok, c.ok) << c.arg;
    }
}

}  // namespace
}  // namespace floe::test
