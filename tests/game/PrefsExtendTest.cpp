/*
 * Checks how PrefsExtend spreads a record over several store keys and puts it together again. A
 * record type lists its fields once in Family(), and the tests save such a record or plant raw
 * keys, then compare the store's contents or the record read back. The last test takes the same
 * path through PrefsManager's user record and looks at keys beside it.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/store/PrefsExtend.h"

namespace floe::test {
namespace {

// Records of every field kind the family codec knows, one nested in the other.
struct TrackData {
    std::string title;
    LevelType difficulty = LevelType::TYPE_EASY;
    // The table is a function-local static, built on the first call and returned by reference
    // afterwards.
    static const FamilyFields<TrackData>& Family() {
        static const auto fields =
            FamilyFields<TrackData>().Text("title", &TrackData::title).Difficulty("difficulty", &TrackData::difficulty);
        return fields;
    }
};

struct Everything {
    std::string text;
    int count = 0;
    float ratio = 0;
    std::vector<int> marks;
    // A record read from absent keys gets true here, so this initializer holds only for records
    // made in code.
    bool open = false;
    TrackData track;
    static const FamilyFields<Everything>& Family() {
        static const auto fields = FamilyFields<Everything>()
                                       .Text("text", &Everything::text)
                                       .Int("count", &Everything::count)
                                       .Float("ratio", &Everything::ratio)
                                       .IntArray("marks", &Everything::marks)
                                       .Flag("open", &Everything::open)
                                       .Nested("track", &Everything::track);
        return fields;
    }
};

class PrefsExtendTest : public GameFixture {};

TEST_F(PrefsExtendTest, EachFieldIsOneKeyUnderThePrefix) {
    Everything e;
    e.text = "Ⅲ";
    e.count = -3;
    e.ratio = 0.25f;
    e.marks = {4, -5, 60};
    // An absent flag reads as true, so false comes back only if a 0 was really stored.
    e.open = false;
    e.track.title = "Inspiration";
    e.track.difficulty = LevelType::TYPE_HARD;
    ASSERT_TRUE(PrefsExtend::Save("E", e).Ok());

    EXPECT_EQ(Store().GetString("E.text"), "Ⅲ");
    EXPECT_EQ(Store().GetInt("E.count"), -3);
    EXPECT_EQ(Store().GetFloat("E.ratio"), 0.25f);
    EXPECT_EQ(Store().GetString("E.marks"), "4|-5|60");
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt("E.open", -1), 0);
    EXPECT_EQ(Store().GetString("E.track.title"), "Inspiration");
    // The nested record adds its field name to the prefix, and TYPE_HARD is stored as the number
    // 1.
    EXPECT_EQ(Store().GetInt("E.track.difficulty"), 1);

    Everything back = PrefsExtend::GetValue<Everything>("E");
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.count, e.count);
    EXPECT_EQ(back.ratio, e.ratio);
    EXPECT_EQ(back.marks, e.marks);
    EXPECT_FALSE(back.open);
    EXPECT_EQ(back.track.title, "Inspiration");
    EXPECT_EQ(back.track.difficulty, LevelType::TYPE_HARD);
}

TEST_F(PrefsExtendTest, AbsentKeysReadAsEmptyZeroAndTrueFlags) {
    Everything fresh = PrefsExtend::GetValue<Everything>("NOTHING");
    EXPECT_EQ(fresh.text, "");
    EXPECT_EQ(fresh.count, 0);
    EXPECT_EQ(fresh.ratio, 0);
    EXPECT_TRUE(fresh.marks.empty());
    EXPECT_TRUE(fresh.open) << "a flag is true unless 0 is stored";
    EXPECT_EQ(fresh.track.difficulty, LevelType::TYPE_EASY);

    // Only some keys present: the rest keep their defaults.
    Store().SetInt("PART.count", 9);
    // The pieces are 1, x, 3 and an empty one after the last bar; x and the empty piece are
    // dropped, which leaves {1, 3}.
    Store().SetString("PART.marks", "1|x|3|");
    Everything part = PrefsExtend::GetValue<Everything>("PART");
    EXPECT_EQ(part.count, 9);
    EXPECT_EQ(part.text, "");
    EXPECT_EQ(part.marks, (std::vector<int>{1, 3})) << "pieces that are not numbers are left out";
}

TEST_F(PrefsExtendTest, WritingAnEmptyArrayReplacesTheStoredOne) {
    Everything e;
    e.marks = {1, 2};
    PrefsExtend::Save("E", e);
    e.marks.clear();
    // If saving skipped empty arrays, the earlier 1 and 2 would still be read back.
    PrefsExtend::Save("E", e);
    EXPECT_TRUE(PrefsExtend::GetValue<Everything>("E").marks.empty());
}

TEST_F(PrefsExtendTest, KeysOutsideTheRecordAreLeftAlone) {
    // The avatar shares the prefix but is no field of the record, so a save that cleared the whole
    // prefix would lose it.
    Store().SetString("USER_INFO.avatar", "kept");
    UserModel user;
    user.uid = "42";
    user.rename = 1;
    PrefsManager::SetUerInfo(user);
    EXPECT_EQ(Store().GetString("USER_INFO.avatar"), "kept");
    // Fields still at their defaults must get a key too, although the test sets just uid and
    // rename.
    for (const char* key :
         {"USER_INFO.name", "USER_INFO.uid", "USER_INFO.token", "USER_INFO.rename", "USER_INFO.countryCode",
          "USER_INFO.energy", "USER_INFO.lastShareDate", "USER_INFO.shareEnergy"})
        EXPECT_TRUE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().GetString("USER_INFO.uid"), "42");
    EXPECT_EQ(Store().GetInt("USER_INFO.rename"), 1);
}

}  // namespace
}  // namespace floe::test
