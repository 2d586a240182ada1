// The records the game and the server share: whatever one side writes along a member list,
// the other reads back whole, every member, nested record and list included.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordWriter.h"
#include "game/online/HttpRecordJson.h"
#include "game/online/HttpResults.h"
#include "game/store/LevelModel.h"
#include "game/store/LocalEnergy.h"
#include "game/store/RecordJson.h"

namespace floe {
namespace {

// A value unlike any default in every member; 64-bit members get values beyond 32 bits.
void Fill(int& value, int seed) { value = seed; }
void Fill(std::int64_t& value, int seed) { value = 5'000'000'000 + seed; }
// A quarter is exact in binary, so the value can be compared exactly after its trip through text.
void Fill(double& value, int seed) { value = seed + 0.25; }
void Fill(bool& value, int) { value = true; }
void Fill(std::string& value, int seed) { value = "text " + std::to_string(seed); }

// Declared ahead because the optional and vector overloads call Fill on elements that may be
// records or lists themselves. A template body finds by ordinary lookup only the overloads
// declared above it, and lookup through a standard type's own namespace would not search this one.
template <ListedRecord T>
void Fill(T& record, int seed);
template <class T>
void Fill(std::vector<T>& values, int seed);

template <class T>
void Fill(std::optional<T>& value, int seed) {
    // The optional is given a value first, so the member takes part in the round trip instead of
    // staying empty.
    Fill(value.emplace(), seed);
}

template <class T>
void Fill(std::vector<T>& values, int seed) {
    // Two elements with different seeds, so that a lost or swapped one shows: seed 3 fills them
    // from 31 and 32.
    values.resize(2);
    Fill(values[0], seed * 10 + 1);
    Fill(values[1], seed * 10 + 2);
}

template <ListedRecord T>
void Fill(T& record, int seed) {
    // Each listed member gets the next seed, so two members of one type that trade places are
    // noticed, except bools. The seed is this call's own copy: a nested record reached at seed 2
    // starts its members at 3 without moving the outer count.
    ForEachMember<T>([&](const auto& member) { Fill(record.*member.pointer, ++seed); });
}

template <class T>
T Filled() {
    T record;
    Fill(record, 0);
    return record;
}

template <class T>
class ReplyRecordTest : public ::testing::Test {};
using ReplyRecords = ::testing::Types<Http::AuthModel, Http::GameInfoModel, Http::RankingModel, Http::UploadDataModel,
                                      Http::ShareModel, Http::StampRewardModel>;
TYPED_TEST_SUITE(ReplyRecordTest, ReplyRecords);

TYPED_TEST(ReplyRecordTest, WhatTheServerWritesTheClientReadsBackInEitherReading) {
    const nlohmann::json data = RecordWriter<nlohmann::json>::Object(Filled<TypeParam>());
    const std::string reply = nlohmann::json{{"status", true}, {"code", "0"}, {"message", "ok"}, {"data", data}}.dump();
    for (JsonReading reading : {JsonReading::STRICT, JsonReading::LENIENT}) {
        const auto read = Http::ReadReply<Http::HttpResult<TypeParam>>(reply, reading);
        ASSERT_TRUE(read.status) << reply;
        ASSERT_TRUE(read.data);
        // Writing the read record again compares all listed members at once, without an equality
        // operator on the record types.
        EXPECT_EQ(RecordWriter<nlohmann::json>::Object(*read.data), data);
    }
}

template <class T>
class StoredRecordTest : public ::testing::Test {};
using StoredRecords = ::testing::Types<LocalEnergy, LevelModel>;
TYPED_TEST_SUITE(StoredRecordTest, StoredRecords);

TYPED_TEST(StoredRecordTest, AStoredItemReadsBackAsTheSameBytes) {
    const std::string item = RecordJson::Write(Filled<TypeParam>()).dump();
    // Parsing the dumped text, rather than reusing the value in memory, makes numbers and strings
    // pass through their stored form.
    const auto read = RecordJson::Read<TypeParam>(RecordJson::Json::parse(item));
    ASSERT_TRUE(read) << item;
    EXPECT_EQ(RecordJson::Write(*read).dump(), item);
}

}  // namespace
}  // namespace floe
