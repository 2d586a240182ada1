// The stamp service: codes, texts in the current language, merging won stamps, the reward
// reminder, the collected list and the look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StampsFixture.h"
#include "engine/core/Log.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

using StampsManagerTest = StampsFixture;

// The cases sit on the page edges, where a wrong page size would show first. Six pages of four
// hold stamps 1 to 24, so 25 opens page 7 as "07-01"; pages 7 and 8 hold three each, so 28 is
// "08-01", and 31 and 32 each have a page to themselves.
TEST(StampCodes, EachCodeIsThePageAndThePlaceOnIt) {
    struct Case {
        int number;
        const char* code;
    } cases[] = {{1, "01-01"},  {4, "01-04"},  {5, "02-01"},  {24, "06-04"}, {25, "07-01"},
                 {27, "07-03"}, {28, "08-01"}, {30, "08-03"}, {31, "09-01"}, {32, "10-01"}};
    // at() throws for a number without a code, so a gap in the table fails the test instead of
    // comparing with an empty text.
    for (const Case& c : cases) EXPECT_EQ(StampsManager::StampsCodeDic().at(c.number), c.code) << c.number;
    EXPECT_EQ(StampsManager::StampsCodeDic().size(), 32u);
}

TEST(StampCodes, EasyAndHardLevelsOfTheFirstFourTracksMapToPagesOneToFour) {
    const auto& pages = StampsManager::LevelStampDic();
    EXPECT_EQ(pages.at("10"), 1);
    EXPECT_EQ(pages.at("80"), 2);
    EXPECT_EQ(pages.at("41"), 3);
    EXPECT_EQ(pages.at("51"), 4);
    // The size together with the absent key shows that the table does not cover every level: one
    // without a stamp page has no entry, rather than an entry of 0.
    EXPECT_EQ(pages.size(), 16u);
    EXPECT_EQ(pages.count("90"), 0u);
}

TEST_F(StampsManagerTest, SignInFillsEveryPageAndStampFromTheLanguageTable) {
    std::vector<Http::PageModel> pages = StampPages({27});
    // Index 2 on page 7 is stamp 27, since 24 stamps come before that page and 24 + 3 = 27.
    pages[6].stamps[2].modeNumber = 99;  // the server's own; the page's number wins
    Stamps().InitData(pages);

    const LanguageConfig& en = Language::Instance()->GetLanguageConfig();
    ASSERT_EQ(Held().size(), 10u);
    const Http::PageModel& seven = Held()[6];
    EXPECT_EQ(seven.buff, en.stamp_page_effection_7);
    const Http::StampModel& stamp27 = seven.stamps[2];
    EXPECT_EQ(stamp27.modeNumber, 7);
    EXPECT_EQ(stamp27.numberDes, "07-03");
    EXPECT_EQ(stamp27.achieveDes, en.stamp_page_7[2].text);
    EXPECT_FALSE(stamp27.achieveDes.empty());
    EXPECT_EQ(Held()[8].stamps[0].numberDes, "09-01");
    EXPECT_EQ(Held()[9].buff, en.stamp_page_effection_10);
}

TEST_F(StampsManagerTest, ALanguageChangeRefillsEveryTextInTheNewLanguage) {
    Stamps().InitData(StampPages());
    // Taken as a copy, because the second InitData overwrites the held text.
    const std::string englishHint = Held()[0].stamps[0].achieveDes;
    PrefsManager::SetLang("es");
    // The argument is the very list the service filled, so InitData has to give whole pages even
    // when its input is the held data, texts of the old language included.
    Stamps().InitData(Held());

    const LanguageConfig& es = Language::Instance()->GetLanguageConfig();
    // If both files had the same hint, the loop below would pass without any refill, so the test
    // stops here in that case.
    ASSERT_NE(es.stamp_page_1[0].text, englishHint) << "the Spanish file must differ for this test";
    for (size_t p = 0; p < Held().size(); ++p) {
        EXPECT_EQ(Held()[p].buff, *es.StampPageEffect(int(p) + 1)) << "page " << p + 1;
        for (size_t k = 0; k < Held()[p].stamps.size(); ++k)
            EXPECT_EQ(Held()[p].stamps[k].achieveDes, (*es.StampPage(int(p) + 1))[k].text)
                << "page " << p + 1 << " stamp " << k + 1;
    }
}

// Page 2 holds stamps 5 to 8. With 5, 6 and 7 collected at sign-in, winning 8 makes UpdateStamps
// mark the stamp, then the page, then raise the reminder. showRemindNum is an index from 0, so
// page 2 gives 1.
TEST_F(StampsManagerTest, TheLastMissingStampOfPageTwoFinishesItAndRaisesTheReminder) {
    Stamps().InitData(StampPages({5, 6, 7}));
    ASSERT_FALSE(Stamps().isShowRemind);

    Stamps().UpdateStamps({WonStamp(2, 8)});
    EXPECT_EQ(Held()[1].stamps[3].locked, 1);
    EXPECT_EQ(Held()[1].locked, 1) << "finished";
    EXPECT_TRUE(Stamps().isShowRemind);
    EXPECT_EQ(Stamps().showRemindNum, 1);
    EXPECT_EQ(remind.shown, 1) << "the level screen's dot";
}

// Two pages come close to a reminder. Page 1 is full but its reward is claimed (receive is 1), and
// page 3 has 9, 10 and then 11, but not 12.
TEST_F(StampsManagerTest, AClaimedOrUnfinishedPageRaisesNoReminder) {
    std::vector<Http::PageModel> pages = StampPages({1, 2, 3, 4, 9, 10});
    pages[0].receive = 1;
    Stamps().InitData(pages);
    Stamps().UpdateStamps({WonStamp(3, 11)});
    EXPECT_FALSE(Stamps().isShowRemind);
    EXPECT_EQ(remind.shown, 0);
    EXPECT_EQ(Held()[2].locked, 0) << "page 3 still misses stamp 12";
}

// Stamps 1 to 4 fill page 1 and stamp 31 alone fills page 9, so two rewards wait. The later page
// wins, and its index is 8.
TEST_F(StampsManagerTest, WithSeveralWaitingRewardsTheReminderPointsAtTheLastPage) {
    Stamps().InitData(StampPages({1, 2, 3, 4, 31}));
    EXPECT_TRUE(Stamps().isShowRemind);
    EXPECT_EQ(Stamps().showRemindNum, 8);
    AppData::Instance().pageModels[8].receive = 1;
    // A value the check cannot produce for a waiting page, so the 0 below must have been written
    // by CheckShowRemind. The claim above was set straight in the held data, so the check has to
    // be called by hand.
    Stamps().showRemindNum = -1;
    Stamps().CheckShowRemind();
    EXPECT_EQ(Stamps().showRemindNum, 0) << "page 9 claimed: page 1 is the last waiting";
}

TEST_F(StampsManagerTest, WithNoLevelScreenTheReminderIsOnlyAFlag) {
    // Done before InitData, since sign-in itself can raise the reminder. The fixture's destructor
    // unregisters the same object again, so a repeated Unregister must do no harm.
    RemindLink::Unregister(&remind);
    Stamps().InitData(StampPages({31}));
    EXPECT_TRUE(Stamps().isShowRemind);
    EXPECT_EQ(remind.shown, 0);
}

// A won stamp is merged only where both its page and its number match. An empty list of won stamps
// is valid input and leaves the collected list as it was.
TEST_F(StampsManagerTest, AWonStampMatchingNoStampChangesNothing) {
    Stamps().InitData(StampPages());
    Stamps().UpdateStamps({WonStamp(1, 5)});  // stamp 5 lives on page 2
    EXPECT_TRUE(Stamps().StampList().empty());
    Stamps().UpdateStamps({});
    EXPECT_TRUE(Stamps().StampList().empty());
}

// The won stamp 26 is merged last yet is listed between 13 and 32, so the order comes from the
// walk over the pages and not from the time of collecting.
TEST_F(StampsManagerTest, TheCollectedListWalksPagesAndStampsInOrder) {
    Stamps().InitData(StampPages({32, 2, 1, 13}));
    Stamps().UpdateStamps({WonStamp(7, 26)});
    std::vector<int> numbers;
    for (const Http::StampModel& s : Stamps().StampList()) numbers.push_back(s.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 13, 26, 32}));
}

TEST_F(StampsManagerTest, LookUpsFindTheFirstMatchAndNothingBeforeSignIn) {
    // Before InitData there are no pages to search, so callers must be ready for null as well as
    // for an unknown number.
    EXPECT_EQ(Stamps().GetStampModel(1), nullptr);
    EXPECT_EQ(Stamps().GetPageModel(1), nullptr);
    Stamps().InitData(StampPages({20}));
    ASSERT_NE(Stamps().GetStampModel(20), nullptr);
    // Four pages of four come before page 5, so 20 - 16 = 4 gives the fourth place.
    EXPECT_EQ(Stamps().GetStampModel(20)->numberDes, "05-04");
    EXPECT_EQ(Stamps().GetStampModel(20)->locked, 1);
    ASSERT_NE(Stamps().GetPageModel(8), nullptr);
    EXPECT_EQ(Stamps().GetPageModel(8)->stamps.size(), 3u);
    EXPECT_EQ(Stamps().GetPageModel(11), nullptr);
}

// The server's numbers are trusted no further than the tables go: a page outside 1 to 10, a
// stamp outside 1 to 32 or a negative reward is logged and left out.
TEST_F(StampsManagerTest, OutOfRangeNumbersFromTheServerAreLoggedAndIgnored) {
    LogCapture log;
    std::vector<Http::PageModel> pages = StampPages({1});
    pages[0].stamps.push_back(WonStamp(1, 33));
    pages[0].stamps.push_back(WonStamp(1, 0));
    pages[1].reward = -50;
    Http::PageModel extra;
    extra.modeNumber = 11;
    extra.stamps.push_back(WonStamp(11, 3));
    pages.push_back(extra);
    extra.modeNumber = 0;
    // Page 0 goes in front and page 11 at the end, so the checks on front and back show that
    // leaving pages out keeps the others in order.
    pages.insert(pages.begin(), extra);
    Stamps().InitData(pages);

    ASSERT_EQ(Held().size(), 10u) << "pages 0 and 11 left out";
    EXPECT_EQ(Held().front().modeNumber, 1);
    EXPECT_EQ(Held().back().modeNumber, 10);
    EXPECT_EQ(Held()[0].stamps.size(), 4u) << "stamps 33 and 0 left out";
    EXPECT_EQ(Held()[1].reward, 0);
    // Five lines: stamps 33 and 0, the negative reward, and pages 11 and 0. A page left out counts
    // once, and its stamp 3 adds no line.
    EXPECT_EQ(log.Count("stamps: ignored"), 5u);

    // Cleared so that the next count covers the won stamps alone.
    log.Clear();
    Stamps().UpdateStamps({WonStamp(2, 40), WonStamp(12, 5), WonStamp(2, -1), WonStamp(2, 5)});
    EXPECT_EQ(Held()[1].stamps[0].locked, 1) << "the one in range is merged";
    // Stamp 1 from sign-in and stamp 5 just merged; the three refused ones are stamp 40, page 12
    // and stamp -1.
    EXPECT_EQ(Stamps().StampList().size(), 2u);
    EXPECT_EQ(log.Count("stamps: ignored"), 3u);
}

}  // namespace
}  // namespace floe::test
