/*
 * Checks how music paces the game clock, on simulated time with no real waiting. SimulatedMusic
 * works out the heard position from its own wall clock; FollowerRun moves that wall clock on, then
 * begins a frame on a GameClock whose pacer is a MusicFollower, which reads the music through the
 * closure from Source(). The simulated tests state a relation, this music position belongs to that
 * game time, and judge frame lengths and the distance from it. The last two tests use the real
 * audio module on the silent output instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicFollower.h"
#include "engine/core/GameObject.h"

namespace floe::test {
namespace {

// A music heard on a simulated wall clock: it runs at `rate` music seconds per wall second (a
// device's crystal), its readings jitter by up to +-noise, and after a jump the listener still
// hears what came before for `holdSeconds`.
struct SimulatedMusic {
    double rate = 1;
    double reportedRate = -1;  // what the device clock says its rate is (-1: the true one)
    double noise = 0;
    double holdSeconds = 0.02;
    double wall = 0;
    double jumpWall = 0, jumpPosition = 0;
    double frozenFrom = -1, frozenFor = 0;  // the device stops feeding for a while
    uint64_t epoch = 1;
    bool playing = true;
    bool gone = false;
    std::mt19937 random{11};

    // A freeze is taken out of the wall time, so the position stands still while it lasts and
    // stays that much behind afterwards. During the hold the new position is given, not yet
    // moving. With rate 1.04 and a jump to 2.04 at wall 5, it is still 2.04 at 5.02 and 2.04 +
    // 1.04 * 0.1 = 2.144 at 5.12.
    double Position() const {
        double w = frozenFrom >= 0 ? wall - std::clamp(wall - frozenFrom, 0.0, frozenFor) : wall;
        return jumpPosition + rate * std::max(0.0, w - jumpWall - holdSeconds);
    }
    void Jump(double position) {
        jumpWall = wall;
        jumpPosition = position;
        ++epoch;
    }
    // The closure keeps a pointer to this object and reads the fields when called, so a test can
    // change playing, gone or wall after Follow() and the next reading shows it. The object must
    // outlive the closure's use.
    MusicFollower::Source Source() {
        return [this]() -> std::optional<MusicFollower::Reading> {
            if (gone) return std::nullopt;
            std::uniform_real_distribution<double> jitter(-noise, noise);
            MusicFollower::Reading r;
            r.position = Position() + (noise > 0 ? jitter(random) : 0.0);
            r.epoch = epoch;
            r.playing = playing;
            r.audible = playing && wall >= jumpWall + holdSeconds;
            r.rate = reportedRate > 0 ? reportedRate : rate;
            r.time = wall;
            return r;
        };
    }
};

// Frames on the simulated wall clock with the follower pacing game time.
class FollowerRun {
public:
    explicit FollowerRun(SimulatedMusic& music) : music(music) { clock.SetPacer(follower); }

    struct Frame {
        double raw = 0, advance = 0;
    };
    // The music's wall clock moves first, so a reading taken during BeginFrame() belongs to the
    // end of this frame. raw goes through the same float conversion as the argument; otherwise the
    // exact comparisons of advance with raw could fail on rounding.
    Frame Step(double realSeconds) {
        music.wall += realSeconds;
        double before = clock.Time();
        clock.BeginFrame(float(realSeconds));
        return {double(float(realSeconds)) * clock.TimeScale(), clock.Time() - before};
    }
    // Game time minus where the music says game time is, for the relation position <-> game.
    double Error(double position, double gameTime) const {
        // Positive means the game is ahead. If position 0 belongs to game time 0.1 and the music
        // is at 1.0, game time should be 1.1; a clock at 1.15 gives 0.05.
        return clock.Time() - (music.Position() - (position - gameTime));
    }

    SimulatedMusic& music;
    GameClock clock;
    std::shared_ptr<MusicFollower> follower = std::make_shared<MusicFollower>();
};

struct Case {
    const char* name;
    double rate;         // the music's pace
    double reported;     // the pace its clock reports (-1: the true one)
    double noise;        // reading jitter, seconds
    double frameJitter;  // share by which frame times vary
    double lateStart;    // the music is heard this much later than the game expects
    double tolerance;    // error allowed once settled, seconds
};

TEST(AudioMusicFollowerTest, GameTimeConvergesOnTheMusicSmoothlyAndNeverGoesBack) {
    const Case cases[] = {
        {"a device running 4.5 % fast", 1.045, -1, 0, 0, 0, 0.0002},
        {"a device running 3 % slow", 0.97, -1, 0, 0, 0, 0.0002},
        {"music heard 30 ms late", 1.0, -1, 0, 0, 0.03, 0.0002},
        {"jittery frames and readings", 1.042, -1, 0.0005, 0.4, 0.01, 0.0015},
        {"a clock that misreports its pace by 1 %", 1.01, 1.0, 0, 0, 0, 0.001},
    };
    const MusicFollower::Tuning tuning;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedMusic music;
        music.rate = c.rate;
        music.reportedRate = c.reported;
        music.noise = c.noise;
        FollowerRun run(music);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> jitter(-c.frameJitter, c.frameJitter);
        auto frameTime = [&] { return GameClock::FRAME_TIME * (1 + jitter(random)); };

        run.Step(frameTime());
        music.Jump(0);  // the music starts now
        // An earlier due puts the game ahead from the start: with lateStart 0.03 the clock is 30
        // ms past the point where position 0 belongs, and the 20 ms hold adds to it, so about 50
        // ms have to be lost.
        const double due = run.clock.Time() - c.lateStart;
        run.follower->Follow(music.Source(), 0, due);
        double worstSettled = 0, worstBendJitter = 0;
        for (int i = 0; i < 45 * 20; ++i) {
            FollowerRun::Frame f = run.Step(frameTime());
            ASSERT_GE(f.advance, 0) << "frame " << i;
            // The expected frame length follows the reported pace, limited to 0.9..1.1, not the
            // true one. In the misreporting case that is 1.0 against 1.01, so about 0.22 ms of a
            // 22.2 ms frame must come from the correction, which the next assertion limits to a
            // share of the frame.
            double paced = f.raw * std::clamp(music.reportedRate > 0 ? music.reportedRate : music.rate, 0.9, 1.1);
            ASSERT_LE(std::fabs(f.advance - paced), tuning.maxShare * f.raw + 1e-12) << "frame " << i;
            if (i >= 45 * 3) {
                worstSettled = std::max(worstSettled, std::fabs(run.Error(0, due)));
                worstBendJitter = std::max(worstBendJitter, std::fabs(f.advance - paced));
            }
        }
        EXPECT_TRUE(run.follower->Measured());
        EXPECT_LE(worstSettled, c.tolerance) << "after 3 s game time stays where the music is";
        if (c.noise > 0) {
            EXPECT_LE(worstBendJitter, c.noise) << "reading jitter is damped, not handed to the game";
        }
        EXPECT_EQ(run.follower->Anchors(), 0) << "the stated relation is kept";
    }
}

TEST(AudioMusicFollowerTest, AnAnnouncedSeekIsFollowedFromItsPlaceAndAnUnannouncedJumpReAnchors) {
    SimulatedMusic music;
    music.rate = 1.04;
    FollowerRun run(music);
    run.Step(GameClock::FRAME_TIME);
    music.Jump(0);
    run.follower->Follow(music.Source(), 0, run.clock.Time());
    for (int i = 0; i < 45 * 5; ++i) run.Step(GameClock::FRAME_TIME);

    // The run moves the music back to 2.04 s at a landing; the listener hears it 20 ms later.
    music.Jump(2.04);
    // Taken with no frame since the jump, so 2.04 is tied to the moment of the seek. The 20 ms
    // hold then leaves the game about 21 ms ahead, which the follower has to take back over the
    // next frames.
    const double at = run.clock.Time();
    run.follower->Realign(2.04, at);
    for (int i = 0; i < 45; ++i) {
        FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
        ASSERT_GT(f.advance, 0.7 * f.raw) << "frame " << i << ": bent smoothly, never back";
    }
    EXPECT_LE(std::fabs(run.Error(2.04, at)), 0.0002) << "within a second game time is where the seek put the music";
    EXPECT_EQ(run.follower->Anchors(), 0);

    // Someone else moves it: the follower takes the new place as it finds it, without a lurch.
    music.Jump(30);
    const double unannounced = run.clock.Time();
    for (int i = 0; i < 45; ++i) {
        FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
        ASSERT_NEAR(f.advance, f.raw * music.rate, 0.0003) << "frame " << i;
    }
    EXPECT_EQ(run.follower->Anchors(), 1);
    EXPECT_TRUE(run.follower->Measured());
    // Over these 45 frames the position moves only 1.04 * 0.98 = 1.0192 s, because it stands still
    // during the 20 ms hold. The game ran on through the hold, so 0.02 * 1.04 = 0.0208 s is added,
    // making 1.04 s for one wall second.
    EXPECT_NEAR(run.clock.Time() - unannounced, (music.Position() - 30) + music.holdSeconds * music.rate, 0.0005)
        << "it kept the pace it had, from where it found the music";
}

TEST(AudioMusicFollowerTest, ReleasedOrGoneMusicNoLongerBendsGameTime) {
    SimulatedMusic music;
    music.rate = 1.05;
    FollowerRun run(music);
    music.Jump(0);
    run.follower->Follow(music.Source(), 0, run.clock.Time());
    for (int i = 0; i < 45; ++i) run.Step(GameClock::FRAME_TIME);
    EXPECT_GT(run.follower->LastCorrection(), 0) << "following a fast device bends the frames";

    run.follower->Release();
    EXPECT_FALSE(run.follower->Following());
    for (int i = 0; i < 10; ++i) {
        FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
        EXPECT_EQ(f.advance, f.raw) << "frame " << i;
    }

    run.follower->Follow(music.Source(), music.Position(), run.clock.Time());
    // Set after Follow(), so it is the next frame's reading that comes back empty; the follower
    // has to let go by itself, without a Release().
    music.gone = true;  // the player was destroyed with its scene
    FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
    EXPECT_EQ(f.advance, f.raw);
    EXPECT_FALSE(run.follower->Following());
}

TEST(AudioMusicFollowerTest, APauseOrAFrozenGameLetsGoUntilBothRunAgain) {
    SimulatedMusic music;
    FollowerRun run(music);
    music.Jump(0);
    run.follower->Follow(music.Source(), 0, run.clock.Time());
    for (int i = 0; i < 45; ++i) run.Step(GameClock::FRAME_TIME);

    music.playing = false;
    FollowerRun::Frame paused = run.Step(GameClock::FRAME_TIME);
    EXPECT_EQ(paused.advance, paused.raw) << "paused music sets no pace";

    music.playing = true;
    run.clock.SetTimeScale(0);
    FollowerRun::Frame frozen = run.Step(GameClock::FRAME_TIME);
    EXPECT_EQ(frozen.advance, 0) << "a frozen game stays frozen while the music plays on";

    // The frozen frame moved the music on by 22 ms and the game by nothing. Keeping the old
    // relation would lengthen the next frames, so the follower must take a new one; the anchor
    // count shows one for the pause and the freeze together.
    run.clock.SetTimeScale(1);
    for (int i = 0; i < 10; ++i) {
        FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
        EXPECT_NEAR(f.advance, f.raw, 1e-9) << "frame " << i << ": no catching up on the time the two parted";
    }
    EXPECT_EQ(run.follower->Anchors(), 1);
}

// A frame held up for a second, or a device that stopped feeding for one: the hops must not
// stay off their beats afterwards.
TEST(AudioMusicFollowerTest, AfterAStallGameTimeCatchesUpOrWaitsAndNeverGoesBack) {
    for (bool gameStalls : {true, false}) {
        SCOPED_TRACE(gameStalls ? "the game held up for 1 s" : "the music held up for 1 s");
        SimulatedMusic music;
        music.rate = 1.04;
        FollowerRun run(music);
        run.Step(GameClock::FRAME_TIME);
        music.Jump(0);
        const double due = run.clock.Time();
        run.follower->Follow(music.Source(), 0, due);
        for (int i = 0; i < 45 * 2; ++i) run.Step(GameClock::FRAME_TIME);
        if (gameStalls) {
            run.Step(1.0);
        } else {
            // The freeze starts now and without a Jump(), so epoch stays the same. In the 3 s that
            // follow the music covers 1.04 * 2 = 2.08 s, and game time has to cover about the same
            // instead of 3.12 s, without a frame going backwards.
            music.frozenFrom = music.wall;
            music.frozenFor = 1.0;
        }
        for (int i = 0; i < 45 * 3; ++i) {
            FollowerRun::Frame f = run.Step(GameClock::FRAME_TIME);
            ASSERT_GE(f.advance, 0) << "frame " << i;
        }
        EXPECT_GT(run.follower->CatchUps(), 0);
        EXPECT_LE(std::fabs(run.Error(0, due)), 0.002) << "within three seconds the hops are on the music again";
        EXPECT_EQ(run.follower->Anchors(), 0) << "the relation is kept, not taken as the stall left it";
    }
}

class AudioMusicFollowerSilentTest : public AudioFixture {
protected:
    AudioSource* Music() {
        GameObject* object = GameObject::Create("Music", nullptr, &engine.KeptScene());
        AudioSource* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(AudioClip::FromSamples("m", Tone(5.0, RATE, 2, 220, 220), 2, RATE));
        return source;
    }
};

// Headless runs hear nothing and their music follows game time: following it must change nothing.
TEST_F(AudioMusicFollowerSilentTest, TheSilentOutputLeavesGameTimeExactlyAsTheFramesMakeIt) {
    AudioSource* music = Music();
    music->Play();
    audio.FollowMusic(*music, 0, engine.Clock().Time());
    EXPECT_FALSE(audio.Follower().Following());
    EXPECT_EQ(audio.OutputDelay(), 0);
    // A clock with no pacer, fed the same 200 frame times. The comparison is exact, so even a
    // rounding difference caused by pacing would show. 200 frames are 196000 samples, which still
    // fit in the 220500 of the 5 s clip.
    GameClock reference;
    for (int i = 0; i < 200; ++i) {
        Step();
        reference.BeginFrame(GameClock::FRAME_TIME);
    }
    EXPECT_EQ(engine.Clock().Time(), reference.Time()) << "to the last bit";
    EXPECT_EQ(audio.Follower().LastCorrection(), 0);
    EXPECT_EQ(music->TimeSamples(), 200 * FRAME_SAMPLES);
}

TEST_F(AudioMusicFollowerSilentTest, TheReaderSeesHeardPositionJumpsAndTheEndOfThePlayer) {
    AudioSource* music = Music();
    MusicFollower::Source read = audio.MusicReader(*music);
    music->Play();
    std::optional<MusicFollower::Reading> r = read();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->playing);
    EXPECT_FALSE(r->audible) << "nothing of it has been played yet";
    Step(10);
    r = read();
    EXPECT_TRUE(r->audible);
    EXPECT_DOUBLE_EQ(r->position, double(10 * FRAME_SAMPLES) / RATE);
    EXPECT_DOUBLE_EQ(r->rate, 1.0);

    const uint64_t before = r->epoch;
    // The seek shows in epoch and position at once, while audible waits for the next frame. 2.04 s
    // is exactly 89964 samples, so rounding to whole samples loses nothing.
    music->SetTime(2.04);
    r = read();
    EXPECT_NE(r->epoch, before) << "a seek is a jump";
    EXPECT_FALSE(r->audible) << "what is heard is still from before the seek";
    EXPECT_DOUBLE_EQ(r->position, 2.04);
    Step();
    EXPECT_TRUE(read()->audible);

    music->Pause();
    EXPECT_FALSE(read()->playing);
    // The component goes with its object, so music must not be used after this; the reader stays
    // callable and answers with nothing.
    GameObject::Destroy(&music->Object());
    Step();
    EXPECT_FALSE(read()) << "a destroyed player reads as gone";
}

}  // namespace
}  // namespace floe::test
