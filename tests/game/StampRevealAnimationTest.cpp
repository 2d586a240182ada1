// The three skeletal animations of the stamp reveal from data/Skeletal, loaded at the drawing
// scale, posed and played: the ice block that bursts, the turning rays and the star burst.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/app/AppSession.h"
#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {
namespace {

constexpr float DRAWING_SCALE = 0.01f;  // 100 picture pixels per world unit
constexpr float ICE_SIZE = 4.2f;        // the block picture Pictures/Result/reveal_ice, in world units

// One name serves as folder, file stem, armature name and clip name, so all four must agree in the
// data. The length is in seconds.
struct Reveal {
    const char* name;
    float length;
    bool loops;
};
// The tests below pick entries by position: 0 is the ice, 1 the rays, 2 the stars. Keep that order
// when adding one.
const Reveal REVEALS[] = {{"GainStamp", 0.6f, false}, {"StampRay", 2.0f, true}, {"StarShine", 0.8f, false}};

// Every test starts with an empty scene holding just a camera over a dark backdrop. Load puts an
// armature at the origin; a test then either plays it on the session's clock or poses it with
// GoToTime, and judges it by its parts' transforms and colours or by captured pixels.
class StampRevealAnimationTest : public ::testing::Test {
protected:
    StampRevealAnimationTest() : session(480, 480) {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        auto owned = std::make_unique<Scene>("StampReveal");
        // Taken before the move below, after which owned is empty.
        scene = owned.get();
        session.GetEngine().AddScene(std::move(owned), true);
        GameObject* eye = GameObject::Create("Camera", nullptr, scene);
        eye->GetTransform().localPosition = {0, 0, -10};
        auto* camera = eye->AddComponent<Camera>();
        // Read as half the view's height, 2.4 shows 4.8 units on 480 pixels. That is 100 pixels a
        // unit, matching the drawing scale, and leaves a narrow border around the 4.2 unit block.
        camera->orthographicSize = 2.4f;
        camera->background = {0.04f, 0.09f, 0.22f, 1};  // the reveal's dark backdrop
    }

    Armature* Load(const Reveal& r) {
        GameObject* host = GameObject::Create(r.name, nullptr, scene);
        auto* armature = host->AddComponent<Armature>();
        // For the ice this gives "Skeletal/GainStamp/GainStamp_ske".
        std::string path = std::string("Skeletal/") + r.name + "/" + r.name + "_ske";
        Status loaded = armature->Load(path, DRAWING_SCALE);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failed load the armature is still returned.
        EXPECT_TRUE(loaded.Ok()) << path << ": " << loaded.ErrorMessage();
        return armature;
    }
    static std::vector<SpriteRenderer*> Pictures(Armature* a) {
        std::vector<SpriteRenderer*> pictures;
        a->Root()->GetComponentsInChildren(pictures, true);
        return pictures;
    }
    // Null when the part, its "Picture" child or the renderer is missing. Shows copes with that;
    // the bounds checks dereference the result, so they need parts known to exist.
    static SpriteRenderer* PictureOf(Armature* a, const std::string& part) {
        GameObject* p = a->Part(part);
        GameObject* picture = p ? p->FindChild("Picture") : nullptr;
        return picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    }
    // A part shows when its picture is neither faded out nor shrunk to nothing.
    static bool Shows(Armature* a, const std::string& part) {
        SpriteRenderer* picture = PictureOf(a, part);
        // Alpha is read from the picture but scale from the part that carries it. The absolute
        // value lets a mirrored part, with a negative scale, still count as showing, and 0.02
        // leaves room for rounding. A missing part counts as not showing.
        return picture && picture->color.a > 0.02f && std::abs(a->Part(part)->GetTransform().localScale.x) > 0.02f;
    }
    static std::vector<std::string> PartsNamed(Armature* a, const std::string& stem) {
        std::vector<std::string> names;
        // Counts from 1 and stops at the first gap: with shard_1, shard_2 and shard_4 present, it
        // returns two names.
        for (int k = 1; a->Part(stem + std::to_string(k)); ++k) names.push_back(stem + std::to_string(k));
        return names;
    }
    // The frame as RGBA pixels, drawn off-screen.
    std::vector<uint8_t> Shot() {
        std::vector<uint8_t> pixels;
        auto frame = session.GetRenderer()->CaptureFrame();
        EXPECT_TRUE(frame.Ok()) << (frame.Ok() ? "" : frame.ErrorMessage());
        // A failed capture returns no pixels, so callers check for an empty frame before
        // comparing.
        if (!frame) return pixels;
        const Bitmap& shot = **frame;
        // When the variable is set, it names the file a shot is saved to. Each later shot uses the
        // same path, so run a single test to look at one picture.
        if (const char* keep = std::getenv("FLOE_REVEAL_SHOT")) EXPECT_TRUE(shot.SavePng(keep).Ok());
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                Rgba8 p = shot.Pixel(x, y);
                pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
            }
        return pixels;
    }
    // The frame with `armature` at `seconds` of `clip`.
    std::vector<uint8_t> ShotAt(Armature* armature, const char* clip, float seconds) {
        EXPECT_TRUE(armature->GoToTime(clip, seconds));
        // A frame has to run between posing and capturing, so the scene is updated with the new
        // pose.
        session.Step();
        return Shot();
    }

    // Mean difference per colour channel of two frames of the same size.
    static double Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        double sum = 0;
        // Needs a non-empty first frame and a second of equal size, since the loop is bounded by
        // the first alone. Alpha is counted too: a pixel off by 40 in red, green and blue with
        // equal alpha averages 30.
        for (size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
        return sum / double(a.size());
    }

    AppSession session;
    // Not owned: the engine inside the session holds the scene, so this is valid as long as the
    // session is.
    Scene* scene = nullptr;
};

TEST_F(StampRevealAnimationTest, EachLoadsItsClipAndEveryPicture) {
    // Set up before the first load, so that warnings raised while loading are among the lines
    // checked at the end.
    LogCapture log;
    for (const Reveal& r : REVEALS) {
        SCOPED_TRACE(r.name);
        Armature* armature = Load(r);
        EXPECT_EQ(armature->ArmatureName(), r.name);
        std::optional<float> length = armature->ClipLength(r.name);
        ASSERT_TRUE(length.has_value()) << "clip " << r.name;
        EXPECT_NEAR(*length, r.length, 0.001f);
        std::vector<SpriteRenderer*> pictures = Pictures(armature);
        EXPECT_GE(pictures.size(), 3u);
        for (SpriteRenderer* p : pictures)
            EXPECT_FALSE(p->picture.IsPlaceholder(&p->Object())) << p->Object().Path() << " " << p->picture.Ref().path;
    }
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::WARNING) << line.text;
}

TEST_F(StampRevealAnimationTest, OnceClipsCompleteOnceAndTheRayLoopsOn) {
    for (const Reveal& r : REVEALS) {
        SCOPED_TRACE(r.name);
        Armature* armature = Load(r);
        int completions = 0;
        armature->SetOnComplete([&](const std::string& clip) {
            if (clip == r.name) ++completions;
        });
        ASSERT_TRUE(armature->Play(r.name));
        // Two and a half lengths give a clip that wrongly restarts time to complete twice. At 45
        // frames a second, 0.6 s makes 67.5 frames, rounded up to 68.
        session.Step(int(std::ceil(2.5f * r.length / GameClock::FRAME_TIME)));
        EXPECT_EQ(armature->IsPlaying(), r.loops);
        EXPECT_EQ(armature->IsCompleted(), !r.loops);
        EXPECT_EQ(completions, r.loops ? 0 : 1);
        // The callback refers to this pass's counter, which is gone after the pass, so the
        // armature is switched off before the next one steps the session.
        armature->Object().SetActive(false);
    }
}

TEST_F(StampRevealAnimationTest, TheIceBlockHoldsTogetherAtItsFirstFrameAndBurstsAway) {
    Armature* ice = Load(REVEALS[0]);
    std::vector<std::string> shards = PartsNamed(ice, "shard_"), chips = PartsNamed(ice, "chip_");
    ASSERT_GE(shards.size(), 4u);
    ASSERT_TRUE(ice->GoToTime("GainStamp", 0));
    // At rest the shards tile the block picture the reveal shows before the tap.
    Rect all = PictureOf(ice, shards[0])->WorldBounds();
    float area = 0;
    for (const std::string& s : shards) {
        Rect b = PictureOf(ice, s)->WorldBounds();
        // The box is widened to take in each shard. The old corner is still needed for the right
        // and top edges, so the new one is kept apart: joining 0 to 2 with -1 to 1 gives x0 = -1,
        // an edge at 2 and a width of 3.
        float x0 = std::min(all.x, b.x), y0 = std::min(all.y, b.y);
        all = {x0, y0, std::max(all.x + all.width, b.x + b.width) - x0,
               std::max(all.y + all.height, b.y + b.height) - y0};
        area += b.width * b.height;
        EXPECT_TRUE(Shows(ice, s)) << s;
    }
    // The block is centred on the origin, so its left and lower edges lie at -2.1.
    EXPECT_NEAR(all.x, -ICE_SIZE / 2, 0.1f);
    EXPECT_NEAR(all.y, -ICE_SIZE / 2, 0.1f);
    EXPECT_NEAR(all.width, ICE_SIZE, 0.2f);
    EXPECT_NEAR(all.height, ICE_SIZE, 0.2f);
    // The outer box alone would not notice a missing middle shard. The shards' boxes must add up
    // to at least 0.9 of 17.64, about 15.9 square units; overlaps count twice.
    EXPECT_GT(area, ICE_SIZE * ICE_SIZE * 0.9f) << "no hole in the block";
    for (const std::string& c : chips) EXPECT_FALSE(Shows(ice, c)) << c << " hidden until the burst";
    EXPECT_FALSE(Shows(ice, "cracks"));

    std::vector<float> restDistance;
    // Measured while the ice is still posed at time 0, since the next GoToTime moves the parts.
    // Distance is from the origin, the block's middle.
    for (const std::string& s : shards) restDistance.push_back(ice->Part(s)->GetTransform().Position().XY().Length());
    ASSERT_TRUE(ice->GoToTime("GainStamp", 0.3f));
    for (size_t k = 0; k < shards.size(); ++k)
        EXPECT_GT(ice->Part(shards[k])->GetTransform().Position().XY().Length(), restDistance[k] + 0.5f)
            << shards[k] << " flies out";
    ASSERT_TRUE(ice->GoToTime("GainStamp", 0.6f));
    for (const std::string& p : shards) EXPECT_FALSE(Shows(ice, p)) << p << " has faded";
    for (const std::string& p : chips) EXPECT_FALSE(Shows(ice, p)) << p << " has faded";
}

// The reveal swaps the block picture for the armature when the ice breaks: nothing may jump.
TEST_F(StampRevealAnimationTest, TheIceBlocksFirstFrameLooksLikeTheBlockPicture) {
    Armature* ice = Load(REVEALS[0]);
    std::vector<uint8_t> shards = ShotAt(ice, "GainStamp", 0);
    // The armature is hidden before the other two shots, so the second frame is the bare backdrop
    // and the third shows the block picture alone.
    ice->Object().SetActive(false);
    session.Step();
    std::vector<uint8_t> empty = Shot();
    GameObject* block = GameObject::Create("Ice", nullptr, scene);
    block->AddComponent<SpriteRenderer>()->SetPicture("Pictures/Result/reveal_ice");
    session.Step();
    std::vector<uint8_t> picture = Shot();
    ASSERT_FALSE(shards.empty());
    ASSERT_EQ(shards.size(), picture.size());
    // The change from backdrop to block is the yardstick for the swap. If it averages 40 a
    // channel, the shards may differ from the picture by less than 2.
    double swap = Difference(shards, picture), shown = Difference(empty, picture);
    EXPECT_GT(shown, 20.0) << "the block fills most of the frame";
    EXPECT_LT(swap, shown / 20) << "the shards at rest draw the block, silhouette and gloss included";
}

TEST_F(StampRevealAnimationTest, TheRaysTurnWithoutASeamWhereTheLoopStartsOver) {
    Armature* rays = Load(REVEALS[1]);
    std::vector<uint8_t> start = ShotAt(rays, "StampRay", 0);
    std::vector<uint8_t> quarter = ShotAt(rays, "StampRay", 0.5f);
    // Just short of the full 2 s: at the exact end the time could wrap to 0 and the frame would be
    // compared with itself.
    std::vector<uint8_t> end = ShotAt(rays, "StampRay", 2.0f - 0.001f);
    ASSERT_FALSE(start.empty());
    ASSERT_EQ(start.size(), end.size());
    // The allowed seam scales with the visible turn: a quarter turn of the loop that changes 5 a
    // channel leaves less than 0.5 for the seam.
    double seam = Difference(start, end), turn = Difference(start, quarter);
    EXPECT_GT(turn, 2.0) << "the rays visibly turn within the loop";
    EXPECT_LT(seam, turn / 10) << "the last frame looks like the first";
}

TEST_F(StampRevealAnimationTest, TheStarsTwinkleOutFromTheMiddleAndAreGoneAtTheEnd) {
    Armature* burst = Load(REVEALS[2]);
    std::vector<std::string> stars = PartsNamed(burst, "star_");
    // Needed for the loops below to mean anything, as they would pass on an empty list.
    ASSERT_GE(stars.size(), 5u);
    ASSERT_TRUE(burst->GoToTime("StarShine", 0));
    for (const std::string& s : stars) EXPECT_FALSE(Shows(burst, s)) << s << " before the burst";
    ASSERT_TRUE(burst->GoToTime("StarShine", 0.4f));
    int shining = 0;
    for (const std::string& s : stars)
        if (Shows(burst, s) && burst->Part(s)->GetTransform().Position().XY().Length() > 0.8f) ++shining;
    // Strictly more than half, with the division rounded down: of 5 stars at least 3 must shine
    // more than 0.8 units out, of 6 at least 4.
    EXPECT_GT(shining, int(stars.size()) / 2) << "most stars shine away from the middle halfway";
    ASSERT_TRUE(burst->GoToTime("StarShine", 0.8f));
    for (const std::string& s : stars) EXPECT_FALSE(Shows(burst, s)) << s << " at the end";
}

}  // namespace
}  // namespace floe
