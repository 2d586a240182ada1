// Server parts that need no running server: energy buckets, level files,
// the IP country table, configuration and strict JSON.
#include "IpCountryTable.h"
#include "LevelCatalog.h"
#include "ServerConfig.h"
#include "api/StrictJson.h"
#include "storage/RankBuckets.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace floe {

TEST(RankBuckets, OrderedAndTight) {
    std::int64_t previous = 0;
    // The step grows with the energy, by 1 at first and by about 1 percent later, so small values
    // are tested one by one and large ones in a few hundred steps.
    for (std::int64_t energy = 1; energy < 300000; energy += 1 + energy / 97) {
        const std::int64_t bucket = RankBuckets::Bucket(energy);
        EXPECT_GE(bucket, previous);
        EXPECT_GE(RankBuckets::Highest(bucket), energy);
        // Together these two lines pin down the upper edge: the highest energy still belongs to
        // the bucket, and one more falls into the very next one, with no gap and no overlap.
        EXPECT_EQ(RankBuckets::Bucket(RankBuckets::Highest(bucket)), bucket);
        EXPECT_EQ(RankBuckets::Bucket(RankBuckets::Highest(bucket) + 1), bucket + 1);
        previous = bucket;
    }
    for (std::int64_t energy : {std::int64_t{1}, std::int64_t{1023}}) {
        EXPECT_EQ(RankBuckets::Bucket(energy), energy) << "small energies are exact";
    }
    // The largest possible energy still gets a bucket below 4416, and computing the upper edge of
    // that bucket must not overflow.
    const std::int64_t top = RankBuckets::Bucket(std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(top, 4416);
    EXPECT_EQ(RankBuckets::Highest(top), std::numeric_limits<std::int64_t>::max());
}

TEST(LevelCatalog, ReadsColumnsAndStars) {
    std::string error;
    const auto facts = LevelCatalog::Read(
        R"({"up":[[{"id":1}],[{"id":1}],[{"id":1}],[{"id":2},{"id":11}],[{"id":11,"color":"x"}],[{"id":12}]],"down":[]})",
        error);
    ASSERT_TRUE(facts.has_value()) << error;
    // Each inner list of "up" is one column. The stars are the two cells with id 11; an additional
    // member such as a color does no harm, and the cell with id 12 is not counted.
    EXPECT_EQ(facts->columns, 6);
    EXPECT_EQ(facts->stars, 2);
    // The second text has only three columns, which leaves no distance to travel once three are
    // taken off. The others fail on a top level that is no object, an id of 15, cells without an
    // id or of the wrong type, and text that is not JSON.
    for (const char* bad : {R"([])", R"({"up":[[{"id":1}],[{"id":1}],[{"id":12}]]})",
                            R"({"up":[[{"id":1}],[{"id":1}],[{"id":1}],[{"id":15}]]})",
                            R"({"up":[[{"id":1}],[{"id":1}],[{}],[1]]})", "not json"}) {
        EXPECT_FALSE(LevelCatalog::Read(bad, error).has_value()) << bad;
    }
    // Only the name is judged here, not whether a file exists: "81" is valid although the fixture
    // folder has no such level.
    EXPECT_TRUE(LevelCatalog::IsLevelName("81"));
    EXPECT_TRUE(LevelCatalog::IsLevelName("guide"));
    EXPECT_FALSE(LevelCatalog::IsLevelName("90"));
}

TEST(LevelCatalog, LoadsTheFixtureFolder) {
    const LevelCatalog catalog = LevelCatalog::Load(FLOE_TEST_FIXTURES "/levels");
    EXPECT_EQ(catalog.Size(), 6u) << "five levels and the tutorial from the parent folder";
    ASSERT_NE(catalog.Find("10"), nullptr);
    EXPECT_EQ(catalog.Find("10")->columns, 12);
    EXPECT_EQ(catalog.Find("10")->stars, 4);
    ASSERT_NE(catalog.Find("guide"), nullptr);
    EXPECT_EQ(catalog.Find("81"), nullptr);
    // Problems are collected while the other levels still load, so the server can run with an
    // incomplete folder.
    EXPECT_EQ(catalog.Problems().size(), 11u);
}

TEST(IpCountryTable, RangesAndErrors) {
    TempDir folder;
    // Both accepted forms in one file: dotted addresses with a small country code, and quoted
    // numbers with a Windows line end. 16777472 is 256 above the start of the first row, so the
    // second range begins right behind the first one. The third lookup asks for the first address
    // after it.
    folder.Write("good.csv", "1.0.0.0,1.0.0.255,au\n\"16777472\",\"16778239\",\"CN\"\r\n");
    auto loaded = IpCountryTable::Load(folder.File("good.csv"));
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    const auto& table = *loaded;
    EXPECT_EQ(table.Lookup("1.0.0.7"), "AU");
    EXPECT_EQ(table.Lookup("1.0.1.0"), "CN");
    EXPECT_EQ(table.Lookup("1.0.4.0"), "");
    EXPECT_EQ(table.Lookup("::1"), "");
    // The second row starts in the middle of the first, so one address would have two countries.
    // The other file uses semicolons, and missing.csv is never written.
    folder.Write("overlap.csv", "1.0.0.0,1.0.0.255,AU\n1.0.0.128,1.0.1.0,CN\n");
    folder.Write("broken.csv", "1.0.0.0;1.0.0.255;AU\n");
    for (const char* bad : {"overlap.csv", "broken.csv", "missing.csv"}) {
        EXPECT_FALSE(IpCountryTable::Load(folder.File(bad)).Ok()) << bad;
    }
}

TEST(ServerConfig, DefaultsAndOverrides) {
    auto defaults = ServerConfig::Load("");
    ASSERT_TRUE(defaults.Ok()) << defaults.ErrorMessage();
    EXPECT_EQ(defaults->requestTimeWindowSeconds, 300);
    // The text names a single member of "limits", and the rest of that section must survive the
    // merge.
    auto merged = ServerConfig::Load(R"({"share":{"energy":35},"limits":{"nameChars":10}})");
    ASSERT_TRUE(merged.Ok());
    EXPECT_EQ(merged->shareEnergy, 35);
    EXPECT_EQ(merged->limits.nameChars, 10u);
    EXPECT_EQ(merged->limits.uploadRecords, 200u) << "untouched defaults stay";
    // In order: a list at the top, no stage goals, a negative reward, a number given as text, a
    // base role of 5, and broken JSON.
    for (const char* bad : {R"([1])", R"({"stageGoals":[]})", R"({"share":{"energy":-1}})",
                            R"({"requestTimeWindowSeconds":"300"})", R"({"baseRoles":[5]})", "{"}) {
        EXPECT_FALSE(ServerConfig::Load(bad).Ok()) << bad;
    }
}

TEST(StrictJson, RefusesRepeatedMembersAndDeepNesting) {
    // The same name may appear at different levels of nesting. Only a repeat within one object is
    // refused, however deep that object lies.
    EXPECT_TRUE(StrictJson::Parse(R"([{"a":1,"b":{"a":2}}])").has_value());
    EXPECT_FALSE(StrictJson::Parse(R"({"a":1,"a":1})").has_value());
    EXPECT_FALSE(StrictJson::Parse(R"([{"a":{"b":1,"b":2}}])").has_value());
    // Ten lists inside each other are too deep, although the JSON itself is correct.
    EXPECT_FALSE(StrictJson::Parse("[[[[[[[[[[1]]]]]]]]]]").has_value());
    EXPECT_FALSE(StrictJson::Parse("[1,]").has_value());
    // This is 2^64 - 1, too large for a signed 64-bit integer, so there is no value instead of one
    // that wraps round. 5.0 is refused too, because it is written as a fraction even though it is
    // whole.
    EXPECT_EQ(StrictJson::Integer(nlohmann::json::parse("18446744073709551615")), std::nullopt);
    EXPECT_EQ(StrictJson::Integer(nlohmann::json::parse("-5")), -5);
    EXPECT_EQ(StrictJson::Integer(nlohmann::json::parse("5.0")), std::nullopt);
}

}  // namespace floe
