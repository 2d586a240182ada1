/*
 * Plays the music of the level screen and of the start screen frame by frame and checks which clip
 * is set, how loud it is and where it stands. On the level screen the saved level index picks a
 * position, the level order turns it into a track, and that track's slice fades in on the main
 * player. A fade-out then starts the slice of whatever index is saved by that time. The waits
 * count frames of 1/45 s, so Step(45) is one second, and each margin is chosen against the fade's
 * step interval. A scene has to be loaded before its players are used.
 */
#include <gtest/gtest.h>

#include "AudioGameFixture.h"
#include "game/audio/MusicSource.h"
#include "game/audio/MusicVolume.h"
#include "game/audio/StampBookLink.h"
#include "game/store/LevelOrder.h"

namespace floe::test {
namespace {

class MusicSourceTest : public AudioGameFixture {
protected:
    // Dereferenced without a check, as is the player in Main(), so call them only once the level
    // screen is loaded.
    MusicSource& Source() { return *MusicSource::Existing(); }
    AudioSource& Main() { return *Player(MusicManager::MAIN_PLAYER); }
    // The level screen with every slice loaded and the current one fading in.
    void OpenLevels(int position = 0) {
        // The index is saved before the scene loads, so the first slice to fade in is already the
        // one at this position.
        PrefsManager::SetLevelIndex(position);
        Load("Levels");
        ASSERT_TRUE(StepUntil([&] { return Source().hasMusicSlice; })) << "slices never finished loading";
    }
    // Names the clip that is set, whether or not it can be heard: after a fade to silence it still
    // gives the old slice.
    std::string Playing() { return Main().Clip() ? Main().Clip()->Path() : ""; }
};

TEST_F(MusicSourceTest, SlicesLoadInTheLevelListsOrderThenTheBookMusic) {
    PrefsManager::SetLevelIndex(3);
    Load("Levels");
    // Asks for the current slice while the slices are still loading; the request must not start
    // anything.
    Source().PlayVolumeUp(MusicSource::CURRENT);
    EXPECT_FALSE(Main().IsPlaying()) << "nothing before every slice is there";
    ASSERT_TRUE(StepUntil([&] { return Source().hasMusicSlice; }));

    std::vector<int> order;
    // Rebuilds the expected order by placing the tracks one after another. Position and track
    // differ: position 0 holds track 2 and position 5 holds track 7.
    for (int track = 0; track < 8; ++track) LevelOrder::Place(order, track, track);
    ASSERT_EQ(Source().musicSlice.size(), 9u);
    for (size_t position = 0; position < 8; ++position)
        EXPECT_EQ(Source().musicSlice[position]->Path(), MusicSource::SlicePath(order[position])) << position;
    EXPECT_EQ(Source().musicSlice[8]->Path(), "Sound/book_music");
    EXPECT_EQ(Source().clipSatellite->Path(), "Sound/satellite");

    EXPECT_EQ(Playing(), MusicSource::SlicePath(3)) << "position 3 is track 3";
    EXPECT_TRUE(Main().Loop());
    Step();
    EXPECT_LT(Main().Volume(), 0.25f) << "fading in";
    Step(23);  // 0.53 s: ten steps of 0.1 every 0.05 s
    EXPECT_FLOAT_EQ(Main().Volume(), 1);
}

TEST_F(MusicSourceTest, MovingTheListFadesOutAndStartsTheNewCentresSlice) {
    OpenLevels(0);
    Step(30);
    ASSERT_FLOAT_EQ(Main().Volume(), 1);
    PrefsManager::SetLevelIndex(5);  // the level screen moved on
    Source().PlayVolumeDown();
    // After 0.13 s about 13 of the 25 steps are done, which leaves the volume near 0.48.
    Step(6);
    EXPECT_EQ(Playing(), MusicSource::SlicePath(2)) << "still fading the old one";
    EXPECT_GT(Main().Volume(), 0.1f);
    Step(6);  // 0.27 s: 25 steps of 0.04 every 0.01 s
    EXPECT_EQ(Playing(), MusicSource::SlicePath(7));
    EXPECT_LT(Main().Volume(), 0.2f);
    Step(30);
    EXPECT_FLOAT_EQ(Main().Volume(), 1);
}

TEST_F(MusicSourceTest, MovingTwiceQuicklyFadesTwiceAsFastAndStartsOnce) {
    OpenLevels(0);
    Step(30);
    PrefsManager::SetLevelIndex(1);
    Source().PlayVolumeDown();
    // The second call adds a second repeat. Together they make about 26 steps in 0.13 s, enough
    // for the 25 needed, where one alone would still be near half volume.
    Source().PlayVolumeDown();
    Step(6);  // 0.13 s: both repeats together reach 0
    EXPECT_EQ(Playing(), MusicSource::SlicePath(0));
    Step(5);  // 0.11 s later
    // Two fade-ins side by side would be near 0.4 by now, outside the margin, which allows for one
    // step more or less.
    EXPECT_NEAR(Main().Volume(), 0.2f, 0.11f) << "one fade-in, 0.1 every 0.05 s";
    EXPECT_NEAR(double(Main().TimeSamples()), 5 * FRAME_SAMPLES, 2 * FRAME_SAMPLES) << "started once";
}

TEST_F(MusicSourceTest, LeavingTheScreenFadesOutAndStaysSilent) {
    OpenLevels(4);
    Step(30);
    Source().PlayVolumeDownClose();
    // A full second, far longer than the 0.25 s fade, so a slice started after it would show.
    Step(45);
    EXPECT_FLOAT_EQ(Main().Volume(), 0);
    EXPECT_EQ(Playing(), MusicSource::SlicePath(6)) << "position 4 is track 6";
}

TEST_F(MusicSourceTest, TheSliceFadesOverItsLoopPointUnlessTheBookIsShown) {
    OpenLevels(0);
    Step(30);
    // From 1 s before the slice's end the volume falls, the loop starts silent and rises
    // again a second later.
    ASSERT_TRUE(StepUntil([&] { return Source().isVolumeChanging; }, 200));
    EXPECT_NEAR(Main().Time(), SLICE_SECONDS - 1, 0.03);
    Step(22);
    EXPECT_NEAR(Main().Volume(), 0.5f, 0.06f) << "half way down";
    Step(24);  // past the loop point
    EXPECT_FLOAT_EQ(Main().Volume(), 0);
    EXPECT_LT(Main().Time(), 0.1);
    // Counted from the start of the fall, 86 frames or 1.91 s have passed by the end of this wait,
    // just short of the 2 s at which the rise begins. The next 52 frames bring it to 3.07 s, just
    // after the rise ends at 3 s.
    Step(40);  // the silent second after it
    EXPECT_FLOAT_EQ(Main().Volume(), 0);
    Step(52);  // and the second it takes to come back
    EXPECT_FLOAT_EQ(Main().Volume(), 1);
    EXPECT_FALSE(Source().isVolumeChanging);

    struct Book : StampBookLink {
        bool StampBookShown() const override { return true; }
    } book;
    StampBookLink::Register(&book, nullptr);
    Step(90);
    EXPECT_FALSE(Source().isVolumeChanging);
    EXPECT_FLOAT_EQ(Main().Volume(), 1);
    // The stub is a local object, so it must be unregistered before it goes out of scope. Only
    // EXPECT checks stand in between, because a failing ASSERT would return and skip this line.
    StampBookLink::Unregister(&book);
}

TEST_F(MusicSourceTest, TheSatelliteCuePlaysQuietlyAndLocksTheMusic) {
    OpenLevels(0);
    Source().PlaySatellite();
    EXPECT_EQ(Playing(), "Sound/satellite");
    EXPECT_FLOAT_EQ(Main().Volume(), 0.01f);
    Step(10);
    EXPECT_NEAR(Main().Volume(), 0.21f, 1e-5) << "two steps of 0.1";
    EXPECT_EQ(MusicManager::Instance().Play(Source().musicSlice[0], true, false, 1), nullptr);
    Source().PlayVolumeUp(2);
    EXPECT_EQ(Playing(), "Sound/satellite") << "locked";
    // Reset() lifts the lock, and the same Play() call that gave nullptr before now returns a
    // player.
    Source().Reset();
    EXPECT_NE(MusicManager::Instance().Play(Source().musicSlice[0], true, false, 1), nullptr);
}

TEST_F(MusicSourceTest, BookSoundsPlayOnTheAdditionalPlayer) {
    OpenLevels(0);
    // The clip loads in the background; waiting for it lets the sound start within the call that
    // follows.
    Source().closeBookClip->Wait();
    Source().PlayCloseBook();
    AudioSource* additional = Player("Music/Audio Source1close_book");
    ASSERT_NE(additional, nullptr);
    EXPECT_TRUE(additional->IsPlaying());
    EXPECT_FALSE(additional->Loop());
    EXPECT_TRUE(Main().IsPlaying()) << "the slice plays on";
}

TEST_F(MusicSourceTest, WithTheMusicSwitchedOffTheLevelScreenIsSilent) {
    AppData::Instance().SetIsMusicOff(true);
    // Capturing starts before the screen loads, so sound made during loading counts too. The peak
    // covers every player, where IsPlaying() looks only at the main one.
    Output().Capture(size_t(SOUND_RATE) * 4);
    OpenLevels(0);
    Source().closeBookClip->Wait();
    Source().PlayCloseBook();
    Source().PlayGetStar();
    Source().PlaySatellite();
    Step(90);
    EXPECT_FALSE(Main().IsPlaying());
    EXPECT_EQ(Peak(), 0.0f);
}

TEST_F(MusicSourceTest, TheMusicFindsTheLevelScreensPlayerNotTheStartScreens) {
    Load("Start");
    OpenLevels(0);  // loaded in place of Start: load Start again on top to have both
    Load("Start", LoadMode::ADDITIVE);
    EXPECT_EQ(&Main().Object(), GameObject::FindPath(MusicManager::MAIN_PLAYER));
    EXPECT_EQ(Source().musicSlice.back()->Path(), "Sound/book_music");
}

class MusicVolumeTest : public AudioGameFixture {
protected:
    // Loads the start screen before each test body, so MusicVolume::Existing() and the player are
    // there to use.
    MusicVolumeTest() { Load("Start"); }
    AudioSource& Start() { return *Player("Audio Source"); }
};

TEST_F(MusicVolumeTest, TheStartMusicRisesAndFallsByATenthEveryTwentiethOfASecond) {
    MusicVolume::Existing()->PlayVolumeUp();
    // The first step comes at once and four more follow at 0.05, 0.10, 0.15 and 0.20 s, which
    // makes 0.5.
    Step(11);  // 0.24 s: five steps
    EXPECT_NEAR(Start().Volume(), 0.5f, 1e-5);
    Step(12);
    EXPECT_FLOAT_EQ(Start().Volume(), 1);
    MusicVolume::Existing()->PlayVolumeDown();
    Step(23);
    EXPECT_FLOAT_EQ(Start().Volume(), 0);
}

TEST_F(MusicVolumeTest, NoRiseWhileTheMusicIsOff) {
    AppData::Instance().SetIsMusicOff(true);
    MusicVolume::Existing()->PlayVolumeUp();
    // 0.67 s is longer than a whole rise takes, so a rise that was only late would be noticed.
    Step(30);
    EXPECT_FLOAT_EQ(Start().Volume(), 0);
}

}  // namespace
}  // namespace floe::test
