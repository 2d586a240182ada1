/*
 * Checks two small text helpers against fixed values: MD5 digests of UTF-8 strings, and Unix times
 * rounded to whole seconds. The last check reads the real clock and so allows some slack.
 */
#include <gtest/gtest.h>

#include "game/store/MD51.h"
#include "game/store/TimeStamp.h"

namespace floe::test {
namespace {

// The digest covers bytes, not characters: "é" is hashed as two bytes and "中文" as six, so text in
// another encoding would give other digests.
TEST(MD51Test, DigestsTheUtf8BytesAsLowerCaseHex) {
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"é", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07"},
        {"ɑ😀", "e5455dbab129380b02e3ab4e55cbc2a6"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD51::MD5String(c.text), c.digest) << c.text;
}

TEST(TimeStampTest, RoundsToTheNearestSecondWithHalvesToEven) {
    using namespace std::chrono;
    // A tie goes to the even second: 1700000000.5 stays at 1700000000, while 1700000001.5 becomes
    // 1700000002. One nanosecond either side of a half settles it normally. The last value does
    // not fit in 32 bits.
    struct Case {
        nanoseconds since;
        const char* text;
    } cases[] = {
        {seconds(1700000000) + milliseconds(600), "1700000001"},
        {seconds(1700000000) + milliseconds(400), "1700000000"},
        {seconds(1700000000) + milliseconds(500), "1700000000"},  // even stays
        {seconds(1700000001) + milliseconds(500), "1700000002"},  // odd goes up
        {seconds(1700000001) + nanoseconds(500'000'001), "1700000002"},
        {seconds(1700000002) + nanoseconds(499'999'999), "1700000002"},
        {nanoseconds(0), "0"},
        {seconds(5'000'000'000), "5000000000"},  // past 2038
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeStamp::TimeStampString(system_clock::time_point(duration_cast<system_clock::duration>(c.since))),
                  c.text);
    auto now = std::stoll(TimeStamp::TimeStampString());
    EXPECT_NEAR(double(now), double(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()), 2.0);
}

}  // namespace
}  // namespace floe::test
