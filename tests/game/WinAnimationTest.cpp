// The four roles' win animations from data/Skeletal, loaded the way the game shows them (its
// scale, role 4 on its squeezed host), played once and drawn off-screen; and the night sky's
// star twinkles, shown against the same sky.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/app/AppSession.h"
#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/WinAnimation.h"

namespace floe {
namespace {

// These names must match the parts in all four skeletons, because PoseOf and Height use each part
// without checking that it was found.
const char* const PARTS[] = {"body", "head", "arm_left", "arm_right", "leg_left", "leg_right"};

// Values copied out of a part's transform, so a pose taken at rest stays as it was while the
// animation moves the part on.
struct Pose {
    Vec3 position;
    float rotation;
};

// Stands four hosts side by side in front of one camera. The constructor only adds empty
// armatures; each test loads the skeletons itself, which must come before PoseOf, PictureOf or
// Height is of use.
class WinAnimationTest : public ::testing::Test {
protected:
    WinAnimationTest() : session(960, 540) {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        auto owned = std::make_unique<Scene>("WinAnimation");
        // Taken before the move, since owned is empty once the engine has the scene.
        Scene* scene = owned.get();
        session.GetEngine().AddScene(std::move(owned), true);
        GameObject* eye = GameObject::Create("Camera", nullptr, scene);
        eye->GetTransform().localPosition = {0, 0.7f, -10};
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 1.5f;
        camera->background = {0.2f, 0.25f, 0.4f, 1};  // a night sky: every role's fur is far lighter
        for (int role = 1; role <= 4; ++role) {
            GameObject* host = GameObject::Create("Role" + std::to_string(role), nullptr, scene);
            // The hosts stand 1.4 apart and centred on 0: roles 1 to 4 get x = -2.1, -0.7, 0.7 and
            // 2.1.
            host->GetTransform().localPosition = {-2.1f + 1.4f * float(role - 1), 0, 0};
            // Role 4's bear is drawn on a squeezed host; its skeleton undoes it.
            if (role == WinAnimation::SQUEEZED_ROLE)
                host->GetTransform().localScale = WinAnimation::SQUEEZED_ROLE_SCALE;
            hosts[role] = host->AddComponent<Armature>();
        }
    }

    static std::string Skeleton(int role) {
        return "Skeletal/win" + std::to_string(role) + "/win" + std::to_string(role) + "_ske";
    }
    // Gives null when the part, its Picture child or the renderer is missing, so that a test can
    // report the part by name.
    static SpriteRenderer* PictureOf(Armature* a, const char* part) {
        GameObject* p = a->Part(part);
        GameObject* picture = p ? p->FindChild("Picture") : nullptr;
        return picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    }
    static std::map<std::string, Pose> PoseOf(Armature* a) {
        std::map<std::string, Pose> pose;
        for (const char* part : PARTS) {
            const Transform& t = a->Part(part)->GetTransform();
            pose[part] = {t.Position(), t.Rotation()};
        }
        return pose;
    }
    // World height of the drawn bear, from the lowest to the highest part picture.
    static float Height(Armature* a) {
        // The limits start the wrong way round, so the first picture sets both. World y grows
        // upwards: r.y is a picture's lower edge and r.y + r.height its upper one.
        float low = 1e9f, high = -1e9f;
        for (const char* part : PARTS) {
            Rect r = PictureOf(a, part)->WorldBounds();
            low = std::min(low, r.y);
            high = std::max(high, r.y + r.height);
        }
        return high - low;
    }

    // Declared before hosts, whose plain pointers lead to components in the scene handed to this
    // session's engine; the map owns none of them.
    AppSession session;
    std::map<int, Armature*> hosts;
};

TEST_F(WinAnimationTest, EachRoleLoadsWithAllItsPictures) {
    // Started before the first load, so the check at the end covers the loading of all four roles.
    LogCapture log;
    Rect roleOneBody;
    // A std::map goes through its keys in rising order, so role 1 comes first and sets roleOneBody
    // before roles 2 to 4 are compared with it.
    for (auto& [role, armature] : hosts) {
        SCOPED_TRACE("role " + std::to_string(role));
        ASSERT_TRUE(armature->Load(Skeleton(role), WinAnimation::SCALE).Ok());
        EXPECT_EQ(armature->ArmatureName(), "win" + std::to_string(role));
        std::optional<float> length = armature->ClipLength("Play");
        ASSERT_TRUE(length.has_value());
        EXPECT_GE(*length, 1.0f);
        EXPECT_LE(*length, 1.4f);
        for (const char* part : PARTS) {
            SpriteRenderer* picture = PictureOf(armature, part);
            ASSERT_NE(picture, nullptr) << part;
            // Having a renderer is not enough, as its picture could still be a placeholder instead
            // of the loaded image.
            EXPECT_FALSE(picture->picture.IsPlaceholder(&picture->Object())) << part;
        }
        // At rest the feet stand on the host's origin.
        float feet = 1e9f;
        for (const char* part : {"leg_left", "leg_right"})
            feet = std::min(feet, PictureOf(armature, part)->WorldBounds().y);
        EXPECT_NEAR(feet, 0, 0.02f);
        // Every role's body shows at the same size on screen, whatever its host's scale.
        Rect body = PictureOf(armature, "body")->WorldBounds();
        if (role == 1) roleOneBody = body;
        EXPECT_NEAR(body.width, roleOneBody.width, 0.01f);
        EXPECT_NEAR(body.height, roleOneBody.height, 0.01f);
        EXPECT_GT(Height(armature), 1.2f);
        EXPECT_LT(Height(armature), 1.7f);
    }
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::WARNING) << line.text;
}

// Takes three poses of each role: at rest before Play, about a third of the way through, and after
// the end. The hop is measured apart from these, as the highest body position over all frames.
TEST_F(WinAnimationTest, PlayHopsRaisesTheArmsAndCompletesOnce) {
    std::map<int, std::map<std::string, Pose>> rest, peak;
    std::map<int, int> completions;
    int frames = 0;
    for (auto& [role, armature] : hosts) {
        ASSERT_TRUE(armature->Load(Skeleton(role), WinAnimation::SCALE).Ok());
        rest[role] = PoseOf(armature);
        // The callback counts instead of setting a flag, so a clip that completes twice is caught.
        // It holds a reference to completions, which lives until the last step of this test.
        armature->SetOnComplete([&completions, role](const std::string& clip) {
            if (clip == "Play") ++completions[role];
        });
        ASSERT_TRUE(armature->Play("Play"));
        // The longest clip decides, rounded up to whole frames, so that every role gets to its end
        // in one shared loop.
        frames = std::max(frames, int(std::ceil(*armature->ClipLength("Play") / GameClock::FRAME_TIME)));
    }
    std::map<int, float> highest;
    // This makes frames + 2 steps, a little more than the longest clip needs, which leaves room
    // for rounding and for a wrong second completion to show.
    for (int f = 0; f <= frames + 1; ++f) {
        session.Step();
        for (auto& [role, armature] : hosts) {
            float y = armature->Part("body")->GetTransform().Position().y;
            // A role's entry starts at 0 when first read, so only body heights above the origin
            // are recorded.
            if (y > highest[role]) highest[role] = y;
        }
        if (f == frames / 3) {
            for (auto& [role, armature] : hosts) peak[role] = PoseOf(armature);
            // For looking at the result by eye: with FLOE_WIN_SHOT set to a file path, this frame
            // is saved there. Without it the test runs the same and writes nothing.
            if (const char* keep = std::getenv("FLOE_WIN_SHOT")) {
                EXPECT_TRUE(session.Screenshot(keep).Ok());
            }
        }
    }
    for (auto& [role, armature] : hosts) {
        SCOPED_TRACE("role " + std::to_string(role));
        EXPECT_TRUE(armature->IsCompleted());
        EXPECT_FALSE(armature->IsPlaying());
        EXPECT_EQ(completions[role], 1);
        EXPECT_GT(highest[role] - rest[role]["body"].position.y, 0.25f) << "a real hop";
        for (const char* part : {"arm_left", "arm_right", "head"})
            EXPECT_GT(std::abs(peak[role][part].rotation - rest[role][part].rotation), 5) << part << " moves";

        // It ends in the cheering pose: standing, both paws above the shoulders, spread apart.
        std::map<std::string, Pose> end = PoseOf(armature);
        EXPECT_NEAR(end["body"].position.y, rest[role]["body"].position.y, 0.01f);
        // A paw's place is judged by the middle of the arm's picture against the arm part's own
        // position. A middle higher than that point means the arm points up, and one further out
        // sideways means it is spread.
        Rect left = PictureOf(armature, "arm_left")->WorldBounds();
        Rect right = PictureOf(armature, "arm_right")->WorldBounds();
        EXPECT_GT(left.y + left.height / 2, end["arm_left"].position.y) << "left paw up";
        EXPECT_GT(right.y + right.height / 2, end["arm_right"].position.y) << "right paw up";
        EXPECT_LT(left.x + left.width / 2, end["arm_left"].position.x) << "left paw out to the left";
        EXPECT_GT(right.x + right.width / 2, end["arm_right"].position.x) << "right paw out to the right";
    }
}

// Looks at real pixels: it draws one frame part way through the animation, finds each body's
// rectangle on the screen and counts the light pixels in it.
TEST_F(WinAnimationTest, MidAnimationDrawsEveryBear) {
    for (auto& [role, armature] : hosts) {
        ASSERT_TRUE(armature->Load(Skeleton(role), WinAnimation::SCALE).Ok());
        ASSERT_TRUE(armature->Play("Play"));
    }
    session.Step(20);
    auto file = std::filesystem::temp_directory_path() / "floe-win-animation-test.png";
    ASSERT_TRUE(session.Screenshot(file.string()).Ok());
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the reading
    // by p[0] to p[2] relies on. The conversion makes a new surface, so the loaded one is freed at
    // once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The pixels are in memory by now, and removing the file before the next check keeps a failure
    // from leaving it behind.
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr);
    auto* camera = GameObject::Find("Camera")->GetComponent<Camera>();
    for (auto& [role, armature] : hosts) {
        Rect body = PictureOf(armature, "body")->WorldBounds();
        Vec2 lo = camera->WorldToScreen({body.x, body.y, 0}),
             hi = camera->WorldToScreen({body.x + body.width, body.y + body.height, 0});
        int fur = 0, all = 0;
        // Screen y grows upwards but image rows run downwards, so the rows are turned over. With a
        // height of 540, hi.y = 300 and lo.y = 200 the loop runs from row 240 to below 340. Steps
        // of 2 both ways test about a quarter of the pixels.
        for (int y = int(shot->h - hi.y); y < int(shot->h - lo.y); y += 2)
            for (int x = int(lo.x); x < int(hi.x); x += 2) {
                if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
                // pitch is the length of a row in bytes and can be more than four times the width,
                // so rows are found by pitch and not by w.
                const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
                ++all;
                // The sum of the three channels goes up to 765. The background comes to about 217
                // (0.2 + 0.25 + 0.4 = 0.85, times 255), well under 420, so sky is not counted as
                // fur.
                if (int(p[0]) + p[1] + p[2] > 420) ++fur;
            }
        // Also fails for a body wholly off the picture: then both counts are 0, and 0 is not
        // greater than 0.
        EXPECT_GT(fur, all / 3) << "role " << role << ": the body is drawn where its part is";
    }
    SDL_FreeSurface(shot);
}

// Plays each clip on a star of its own and records the range of alpha and scale, so a clip that
// loads but moves neither of them fails.
TEST_F(WinAnimationTest, StarTwinklesLoopAtTheirLengthsOnAlphaAndScale) {
    struct Case {
        const char* clip;
        float length;
    };
    const Case cases[] = {{"Star36", 3.6f}, {"Star50", 5.0f}, {"Star72", 7.2f}, {"Star100", 10.0f}};
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        std::string path = std::string("clips/Game/Stars/") + c.clip;
        Result<ClipPtr> clip = ClipLibrary::Load(path);
        ASSERT_TRUE(clip.Ok());
        EXPECT_FLOAT_EQ(clip.Value()->length, c.length);
        EXPECT_EQ(clip.Value()->wrap, WrapMode::LOOP);

        GameObject* star = GameObject::Create(c.clip);
        auto* picture = star->AddComponent<SpriteRenderer>();
        picture->SetPicture("Pictures/Game/Weather/xingxing");
        auto* twinkle = star->AddComponent<Animation>();
        ASSERT_TRUE(twinkle->AddClip(path));
        ASSERT_TRUE(twinkle->Play(c.clip));
        // Each limit starts at or beyond the far end of what is expected, so the first frames
        // replace it with real values.
        float dimmest = 1, brightest = 0, smallest = 9, largest = 0;
        // One and a half lengths: for Star36 that is 5.4 seconds, by which time a clip that did
        // not loop would have stopped.
        int frames = int(c.length * 1.5f / GameClock::FRAME_TIME);
        for (int f = 0; f < frames; ++f) {
            session.Step();
            dimmest = std::min(dimmest, picture->color.a);
            brightest = std::max(brightest, picture->color.a);
            smallest = std::min(smallest, star->GetTransform().localScale.x);
            largest = std::max(largest, star->GetTransform().localScale.x);
        }
        EXPECT_TRUE(twinkle->IsPlaying()) << "loops past its length";
        EXPECT_GT(brightest - dimmest, 0.4f);
        EXPECT_GT(largest - smallest, 0.2f);
        EXPECT_GT(dimmest, 0.1f) << "never quite goes out";
        EXPECT_FALSE(picture->picture.IsPlaceholder(star));
    }
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::WARNING) << line.text;
}

}  // namespace
}  // namespace floe
