/*
 * Tests the drawing path from scene objects to pixels: cameras and sprites are made by the helpers
 * or loaded from a scene, Step runs a frame, Shot captures the picture, and At reads it by screen
 * position from the bottom left. Most expected positions follow from one scale: the camera shows
 * 10.8 units of height, so at 1080 lines a unit is 100 pixels and a camera at x 0, y 0 puts the
 * world origin at (960, 540). Changes to components after a Step show in the next Shot without
 * another Step. Other tests cover missing pictures, slices, picture sizes and load errors.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace floe::test {
namespace {

class RenderTest : public RenderFixture {
protected:
    // The default camera stands at z -10 and looks towards greater z, so sprites at z 0 are in
    // view and a smaller z is nearer.
    Camera* AddCamera(Vec3 position = {0, 0, -10}, Color background = {0, 0, 0, 1}) {
        GameObject* o = GameObject::Create("Camera");
        o->GetTransform().localPosition = position;
        auto* camera = o->AddComponent<Camera>();
        camera->background = background;
        return camera;
    }
    // The object's name and the picture path are separate: log messages about a picture give both,
    // so tests can look for either.
    SpriteRenderer* AddSprite(const std::string& name, const std::string& picture, Vec3 position) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().localPosition = position;
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetPicture(picture);
        return sprite;
    }
};

TEST_F(RenderTest, SceneScreenshotIsARealPictureWithTheSpriteWhereTheCameraPutsIt) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(engine.Scenes().LoadScene("RenderDemo").Ok());
    Step();
    auto shot = Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 1920);
    EXPECT_EQ(shot->Height(), 1080);

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // "Red" is a 100 px picture at (-6, 2): one world unit, 100 screen pixels at 1080 lines.
    Vec2 red = camera->WorldToScreen({-6, 2, 0});
    // Six units left of the centre is 960 - 600 = 360, and two units up is 540 + 200 = 740.
    EXPECT_FLOAT_EQ(red.x, 360);
    EXPECT_FLOAT_EQ(red.y, 740);
    EXPECT_TRUE(Near(At(*shot, red.x, red.y), RED)) << At(*shot, red.x, red.y);
    // The sprite reaches 50 pixels each way from its centre, so 45 right and 45 down is just
    // inside its corner.
    EXPECT_TRUE(Near(At(*shot, red.x + 45, red.y - 45), RED));
    EXPECT_TRUE(Near(At(*shot, red.x + 55, red.y), {0x20, 0x30, 0x40, 255})) << "the sprite ends half a unit out";
    EXPECT_TRUE(Near(At(*shot, 960, 1000), {0x20, 0x30, 0x40, 255})) << "background colour of the camera";

    // A frame with parts missing has few distinct colours. Sampling every seventh pixel both ways
    // is enough to count them, each packed into 24 bits.
    std::set<uint32_t> colours;
    for (int y = 0; y < shot->Height(); y += 7)
        for (int x = 0; x < shot->Width(); x += 7) {
            Rgba8 p = shot->Pixel(x, y);
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 20u) << "sprites, panel, picture and anti-aliased text";

    // The same frame as a PNG file reads back with the same size and pixels.
    auto file = std::filesystem::temp_directory_path() / ("floe-render-" + std::to_string(::getpid()) + ".png");
    // The process id in the name keeps test runs side by side from overwriting each other's file.
    ASSERT_TRUE(renderer->SaveScreenshot(file.string()).Ok());
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    auto back = Bitmap::Adopt(loaded);
    EXPECT_EQ(back->Width(), 1920);
    EXPECT_EQ(back->Height(), 1080);
    EXPECT_TRUE(Near(At(*back, red.x, red.y), RED));
    std::filesystem::remove(file);
}

TEST_F(RenderTest, ScreenshotIntoAMissingFolderFailsWithTheReason) {
    // No scene or camera is set up, since only the write is meant to fail. The path must be in the
    // message, so a user can see which file was refused.
    Status s = renderer->SaveScreenshot("/nonexistent-folder-for-floe/shot.png");
    ASSERT_FALSE(s.Ok());
    EXPECT_NE(s.ErrorMessage().find("/nonexistent-folder-for-floe/shot.png"), std::string::npos) << s.ErrorMessage();
}

TEST_F(RenderTest, GreaterDepthIsDrawnFirstSoTheNearerSpriteCovers) {
    AddCamera();
    struct Case {
        float redZ, blueZ;
        int redOrder, blueOrder;
        Rgba8 expected;
    } cases[] = {
        {5, 0, 0, 0, BLUE},  // blue nearer
        {-1, 2, 0, 0, RED},  // red nearer
        {0, 0, 1, 0, RED},   // same depth: higher sorting order on top
        {0, 0, 0, 3, BLUE},
    };
    auto* red = AddSprite("Red", "Pictures/Test/red", {0, 0, 0});
    auto* blue = AddSprite("Blue", "Pictures/Test/blue", {0.3f, 0, 0});
    // One Step is enough for all the cases: the loop changes depth and order on live sprites and
    // captures again.
    Step();
    for (const Case& c : cases) {
        red->GetTransform().localPosition.z = c.redZ;
        blue->GetTransform().localPosition.z = c.blueZ;
        red->sortingOrder = c.redOrder;
        blue->sortingOrder = c.blueOrder;
        auto shot = Shot();
        // The sprites overlap between world x -0.2 and 0.5, i.e. screen 940..1010.
        EXPECT_TRUE(Near(At(*shot, 975, 540), c.expected))
            << "red z " << c.redZ << " blue z " << c.blueZ << ": " << At(*shot, 975, 540);
        // Red covers x 910 to 1010 and blue 940 to 1040, so 920 and 1030 each lie in only one
        // sprite and show that both are still drawn.
        EXPECT_TRUE(Near(At(*shot, 920, 540), RED));
        EXPECT_TRUE(Near(At(*shot, 1030, 540), BLUE));
    }
}

TEST_F(RenderTest, SizeComesFromThePictureTimesScaleAndThePivotSitsOnThePosition) {
    AddCamera();
    auto* halves = AddSprite("Halves", "Pictures/Test/halves", {0, 0, 0});  // 200x100 px: 2x1 units
    halves->GetTransform().localScale = {1.5f, 2, 1};
    halves->pivot = {0, 0};
    Step();
    // LocalSize leaves the scale out, giving 2 x 1. WorldBounds includes it: 2 * 1.5 = 3 wide and
    // 1 * 2 = 2 high.
    EXPECT_FLOAT_EQ(halves->LocalSize().x, 2);
    EXPECT_FLOAT_EQ(halves->LocalSize().y, 1);
    Rect bounds = halves->WorldBounds();
    EXPECT_FLOAT_EQ(bounds.width, 3);
    EXPECT_FLOAT_EQ(bounds.height, 2);

    auto shot = Shot();
    // Bottom-left corner on the centre of the screen; 300 x 200 pixels; red then blue.
    EXPECT_TRUE(Near(At(*shot, 965, 545), RED));
    // The picture spans x 960 to 1260 and y 540 to 740, with the colour seam at 960 + 150 = 1110.
    // Points 5 pixels to either side of the seam and near the edges catch small errors in scale or
    // offset.
    EXPECT_TRUE(Near(At(*shot, 1105, 735), RED));
    EXPECT_TRUE(Near(At(*shot, 1115, 735), BLUE));
    EXPECT_TRUE(Near(At(*shot, 1255, 545), BLUE));
    EXPECT_TRUE(Near(At(*shot, 1265, 600), BLACK)) << "ends at 3 units";
    EXPECT_TRUE(Near(At(*shot, 1000, 745), BLACK)) << "ends at 2 units";
    EXPECT_TRUE(Near(At(*shot, 955, 600), BLACK)) << "nothing left of the pivot";
}

TEST_F(RenderTest, FlipsMirrorAboutThePivotAndRotationTurnsCounterClockwise) {
    AddCamera();
    auto* halves = AddSprite("Halves", "Pictures/Test/halves", {0, 0, 0});
    // The pivot is in the middle of the left edge, so a mirrored picture lies wholly on the other
    // side of x 960. With a centred pivot only the colours would swap.
    halves->pivot = {0, 0.5f};

    halves->flipX = true;  // now extends to the left of the pivot, red still next to it
    Step();
    auto flipped = Shot();
    // Mirrored, red covers 860 to 960 and blue 760 to 860; 970 was red before the flip and is now
    // empty.
    EXPECT_TRUE(Near(At(*flipped, 950, 540), RED));
    EXPECT_TRUE(Near(At(*flipped, 850, 540), BLUE));
    EXPECT_TRUE(Near(At(*flipped, 970, 540), BLACK));

    // Cleared first, because a flip and a negative scale together would mirror twice and cancel
    // out.
    halves->flipX = false;
    halves->GetTransform().localScale = {-1, 1, 1};  // a negative scale mirrors the same way
    auto mirrored = Shot();
    EXPECT_TRUE(Near(At(*mirrored, 950, 540), RED));
    EXPECT_TRUE(Near(At(*mirrored, 850, 540), BLUE));

    halves->GetTransform().localScale = {1, 1, 1};
    halves->GetTransform().localRotation = 90;  // +x turns to +y: red just above the pivot
    auto turned = Shot();
    // Turned by 90 degrees the picture stands on the pivot: red from y 540 to 640, blue from 640
    // to 740, and x 910 to 1010. (1100, 540), which was blue when unturned, is now empty.
    EXPECT_TRUE(Near(At(*turned, 960, 580), RED)) << At(*turned, 960, 580);
    EXPECT_TRUE(Near(At(*turned, 960, 700), BLUE)) << At(*turned, 960, 700);
    EXPECT_TRUE(Near(At(*turned, 1100, 540), BLACK));
}

TEST_F(RenderTest, ColourTintsAndPlainSpritesFillTheirSize) {
    AddCamera();
    auto* red = AddSprite("Red", "Pictures/Test/red", {-2, 0, 0});
    red->color = {1, 1, 1, 0.5f};
    auto* plain = AddSprite("Plain", "", {2, 0, 0});
    plain->size = {1, 1};
    plain->color = {0, 1, 0, 1};
    Step();
    auto shot = Shot();
    // Half-opaque red over the black background gives 255 * 0.5, about 128. The sprites at x -2
    // and 2 have their centres at 760 and 1160.
    EXPECT_TRUE(Near(At(*shot, 760, 540), {128, 0, 0, 255}, 3)) << At(*shot, 760, 540);
    EXPECT_TRUE(Near(At(*shot, 1160, 540), {0, 255, 0, 255}));
}

TEST_F(RenderTest, ScreenAndWorldConvertBothWaysAtEveryAspect) {
    Camera* camera = AddCamera({2, 1, -10});
    struct Case {
        int width, height;
        float visibleWidth;
    } cases[] = {{1920, 1080, 19.2f}, {2520, 1080, 25.2f}, {1440, 1080, 14.4f}, {1280, 720, 19.2f}};
    // The visible height stays at 10.8 units and the width follows the aspect: 10.8 * 2520 / 1080
    // = 25.2, while 1280x720 has the same shape as 1920x1080 and so the same 19.2.
    for (const Case& c : cases) {
        // The camera must follow the new size at once; no Step runs between the resize and the
        // conversions.
        renderer->Resize(c.width, c.height);
        EXPECT_NEAR(camera->VisibleWorld().height, 10.8f, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(camera->VisibleWorld().width, c.visibleWidth, 1e-4) << c.width << "x" << c.height;
        Vec2 centre = camera->WorldToScreen({2, 1, 0});
        EXPECT_FLOAT_EQ(centre.x, c.width / 2.0f);
        EXPECT_FLOAT_EQ(centre.y, c.height / 2.0f);
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.5f, 3.25f, 0}, Vec3{11, -4, 0}}) {
            // Going to the screen and back must give the same x and y. Points off the centre on
            // both axes would show a swapped sign or a missing camera offset.
            Vec3 back = camera->ScreenToWorld(camera->WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.y, p.y, 1e-4);
        }
        // Screen (0, 0) is the bottom left corner. For the first case that is x 2 - 9.6 = -7.6 and
        // y 1 - 5.4 = -4.4.
        Vec3 corner = camera->ScreenToWorld({0, 0});
        EXPECT_NEAR(corner.x, 2 - c.visibleWidth / 2, 1e-4);
        EXPECT_NEAR(corner.y, 1 - 5.4f, 1e-4);
    }
}

TEST_F(RenderTest, ResizedOffscreenTargetDrawsAtTheNewSize) {
    AddCamera();
    AddSprite("Red", "Pictures/Test/red", {1, 0, 0});
    renderer->Resize(1280, 720);
    Step();
    auto shot = Shot();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    // 720 lines over 10.8 units: 66.7 pixels per unit.
    EXPECT_TRUE(Near(At(*shot, 640 + 66.7f, 360), RED));
    // The sprite's half width is now 33.3 pixels, so 40 to the right is background. At the old
    // scale of 100 pixels per unit it would still be red.
    EXPECT_TRUE(Near(At(*shot, 640 + 66.7f + 40, 360), BLACK));
}

TEST_F(RenderTest, CameraRendersToAPictureOfAnySize) {
    Camera* camera = AddCamera({0, 0, -10}, {0, 0.5f, 0, 1});
    AddSprite("Red", "Pictures/Test/red", {3, 0, 0});
    // Draws through this one camera at a size of its own, apart from the 1920x1080 target and
    // without a Step.
    auto picture = camera->RenderToBitmap(640, 360);
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    const Bitmap& b = **picture;
    EXPECT_EQ(b.Width(), 640);
    EXPECT_EQ(b.Height(), 360);
    // 360 / 10.8 = 33.3 pixels per unit.
    EXPECT_TRUE(Near(At(b, 320 + 100, 180), RED)) << At(b, 420, 180);
    // A green of 0.5 becomes 128 in the bytes.
    EXPECT_TRUE(Near(At(b, 50, 50), {0, 128, 0, 255}, 2));
    // Encoded in memory (for sending), it decodes to the same picture.
    auto png = b.EncodePng();
    ASSERT_TRUE(png.Ok()) << png.ErrorMessage();
    // A PNG file opens with an 8-byte signature whose second byte is 'P'. The size check also
    // makes the index below valid.
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ((*png)[1], 'P');
    // SDL reads the bytes in place, so png must live until decoding is done. The last argument
    // makes SDL_image close the stream.
    auto decoded = Bitmap::Adopt(IMG_Load_RW(SDL_RWFromConstMem(png->data(), int(png->size())), 1));
    ASSERT_NE(decoded, nullptr) << SDL_GetError();
    EXPECT_EQ(decoded->Width(), 640);
    // PNG is lossless, so the pixels must be equal and not just near.
    EXPECT_EQ(At(*decoded, 420, 180), At(b, 420, 180));
    EXPECT_EQ(At(*decoded, 50, 50), At(b, 50, 50));
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndOnlyClearWhenAsked) {
    Camera* back = AddCamera({0, 0, -10}, {0, 0, 1, 1});
    Camera* front = AddCamera({5, 0, -10}, {1, 1, 1, 1});
    // A greater depth is drawn later, so this camera paints over what the first one left.
    front->depth = 1;
    front->clear = false;  // overlays the first camera's picture
    AddSprite("Red", "Pictures/Test/red", {0, 0, 0});
    Step();
    auto shot = Shot();
    // The front camera sees the sprite 5 units left of its centre; the back one at the centre.
    EXPECT_TRUE(Near(At(*shot, 960, 540), RED));
    EXPECT_TRUE(Near(At(*shot, 460, 540), RED));
    // The corner keeps the back camera's blue. Had the front camera cleared, it would be white
    // here and the sprite at 960 would be gone.
    EXPECT_TRUE(Near(At(*shot, 100, 100), BLUE));
    // Main gives the back camera while both qualify. Taking its flag away passes the role to the
    // front one straight away, with no Step between.
    EXPECT_EQ(Camera::Main(), back);
    back->main = false;
    EXPECT_EQ(Camera::Main(), front);
}

TEST_F(RenderTest, MissingPictureIsLoggedOnceByPathAndDrawnAsAPlaceholder) {
    AddCamera();
    LogCapture log;
    auto* sprite = AddSprite("Ghost", "Pictures/Test/nothing", {0, 0, 0});
    AddSprite("Ghost2", "Pictures/Test/nothing", {-3, 0, 0});
    Step(3);
    // Two sprites over three frames ask for the same path, so one message means it is counted by
    // path, not by sprite or frame.
    EXPECT_EQ(log.Count("Picture not found: \"Pictures/Test/nothing\""), 1u);
    EXPECT_TRUE(log.Contains("asked by \"Ghost\"")) << "names the object that asked first";
    EXPECT_FLOAT_EQ(sprite->LocalSize().x, 1) << "the placeholder is one unit";
    auto shot = Shot();
    int magenta = 0, black = 0;
    // The one-unit placeholder covers x 910 to 1010, and this row scans 96 pixels inside it. An
    // even checkerboard gives each colour about 48, so a minimum of 30 leaves room for blended
    // edges.
    for (int x = 912; x < 1008; ++x) {
        magenta += Near(At(*shot, float(x), 528), {255, 0, 255, 255});
        black += Near(At(*shot, float(x), 528), BLACK);
    }
    EXPECT_GT(magenta, 30) << "a visible checkerboard";
    EXPECT_GT(black, 30);

    LogCapture broken;
    AddSprite("Broken", "Pictures/Test/broken", {3, 0, 0});
    Step();
    EXPECT_TRUE(broken.Contains("Picture \"Pictures/Test/broken\"")) << "an unreadable file is named too";
}

TEST_F(RenderTest, SheetsGiveSlicesByNameAndPosition) {
    AddCamera();
    auto* byName = AddSprite("ByName", "Pictures/Test/halves#right", {-2, 0, 0});
    // After the # a slice can be given by name or by position from 0; here 0 is the red left half.
    AddSprite("ByIndex", "Pictures/Test/halves#0", {2, 0, 0});
    auto* png = AddSprite("Png", "Pictures/Test/strip#B", {0, 3, 0});
    png->GetTransform().localScale = {100, 100, 1};  // one picture pixel becomes one unit
    Step();
    // The slice sets the size: half of a 200 px picture is 100 px, one unit.
    EXPECT_FLOAT_EQ(byName->LocalSize().x, 1);
    auto shot = Shot();
    EXPECT_TRUE(Near(At(*shot, 760, 540), BLUE));
    EXPECT_TRUE(Near(At(*shot, 1160, 540), RED));
    // One pixel is 0.01 units and the scale of 100 makes it one unit, so the blue square is
    // centred 3 units up, at y 540 + 300.
    EXPECT_TRUE(Near(At(*shot, 960, 840), BLUE)) << "grid slice of a PNG: " << At(*shot, 960, 840);

    LogCapture log;
    AddSprite("Wrong", "Pictures/Test/halves#middle", {0, -3, 0});
    Step();
    // The message must give both the picture and the slice, since the picture itself loads well.
    EXPECT_TRUE(log.Contains("Picture \"Pictures/Test/halves\" has no slice \"middle\""));
}

TEST_F(RenderTest, PngAndSvgPicturesHaveTheirOwnSizes) {
    auto strip = PictureLibrary::Get("Pictures/Test/strip");
    EXPECT_FALSE(strip->IsPlaceholder());
    EXPECT_EQ(strip->Size(), (Vec2{4, 2}));
    // The 4x2 picture is cut into slices of one pixel each, so there are eight, and "W" at x 3 is
    // in the last column.
    ASSERT_EQ(strip->Slices().size(), 8u);
    EXPECT_EQ(strip->FindSlice("W")->rect.x, 3);
    auto region = strip->Region(strip->FindSlice("G"), 1);
    EXPECT_EQ(region.bitmap->Pixel(int(region.source.x), int(region.source.y)), (Rgba8{0, 255, 0, 255}));

    auto halves = PictureLibrary::Get("Pictures/Test/halves");
    EXPECT_TRUE(halves->IsVector());
    EXPECT_EQ(halves->Size(), (Vec2{200, 100}));
    // Shown four times larger, a vector picture is drawn again at that size.
    auto big = halves->Region(nullptr, 3.5f);
    // The request for 3.5 is rounded up to a bitmap at 4 times, 200 * 4 = 800, so it is never
    // stretched here. The reported size stays in picture pixels, so the layout doesn't change with
    // the sharpness.
    EXPECT_EQ(big.bitmap->Width(), 800);
    EXPECT_EQ(big.size, (Vec2{200, 100}));
    EXPECT_EQ(PictureLibrary::Get("Pictures/Test/halves"), halves) << "loaded once";
}

TEST_F(RenderTest, SceneDataWithABadPictureFieldNamesTheField) {
    LogCapture log;
    Status s = engine.Scenes().LoadScene("RenderBadField");
    ASSERT_FALSE(s.Ok());
    // The error has to name the field and also the object, since a scene can hold many pictures.
    EXPECT_NE(s.ErrorMessage().find("\"picture\""), std::string::npos) << s.ErrorMessage();
    EXPECT_NE(s.ErrorMessage().find("Star"), std::string::npos) << s.ErrorMessage();
}

}  // namespace
}  // namespace floe::test
