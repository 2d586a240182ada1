/*
 * Paints straight into bitmaps in memory, with no engine, scene or camera, and compares single
 * pixels with colours worked out by hand. The fixture joins one painter to a 100x100 target, and
 * drawing has to be finished before the target is read. The last test makes its own painters on
 * full-size targets to compare threaded work with work on one thread.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SoftwarePainter.h"

namespace floe::test {
namespace {

// The in-memory painter on small targets; y is from the bottom as everywhere on screen.
class RenderPainterTest : public ::testing::Test {
protected:
    RenderPainterTest() : target(Bitmap::Create(100, 100)) { painter.SetTarget(target.get()); }
    // Finishes the painter before reading, so tests can mix drawing and checks. Bitmap rows count
    // from the top, so y 0 is row 99.
    Rgba8 At(int x, int y) {
        painter.Finish();
        return target->Pixel(x, 99 - y);
    }
    static std::shared_ptr<Bitmap> Pixels(std::initializer_list<Rgba8> row) {
        auto b = Bitmap::Create(int(row.size()), 1);
        int x = 0;
        for (Rgba8 p : row) b->SetPixel(x++, 0, p);
        return b;
    }
    // Declared before the painter, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the target outlives the painter.
    std::shared_ptr<Bitmap> target;
    SoftwarePainter painter;
};

TEST_F(RenderPainterTest, TurnedRectanglesCoverExactlyTheirShape) {
    painter.Clear({0, 0, 0, 1});
    // A 40x40 square turned 45 degrees about the centre: a diamond reaching 28 px out.
    painter.FillRect(Affine2::Pose({50, 50}, 45, {1, 1}), {-20, -20, 40, 40}, {1, 1, 1, 1});
    // The half diagonal is 20 * 1.414 = 28.3, so the tip is near y 78: 76 is inside and 80
    // outside. (68, 68) lies in the unturned square, but 18 + 18 = 36 is beyond 28.3.
    EXPECT_EQ(At(50, 50), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At(50, 76), (Rgba8{255, 255, 255, 255})) << "tip of the diamond";
    EXPECT_EQ(At(50, 80), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(At(68, 68), (Rgba8{0, 0, 0, 255})) << "the unturned corner stays empty";
}

TEST_F(RenderPainterTest, BlendsClipsAndTints) {
    painter.Clear({0, 0, 1, 1});
    painter.SetClip(Rect{0, 0, 50, 100});
    painter.FillRect({}, {0, 0, 100, 100}, {1, 0, 0, 0.5f});
    EXPECT_TRUE(Near(At(25, 50), {128, 0, 127, 255}, 2)) << At(25, 50);
    EXPECT_EQ(At(75, 50), (Rgba8{0, 0, 255, 255})) << "outside the clip";
    // Lifts the clip; the picture at 60 to 70 would otherwise fall outside its 0 to 50.
    painter.SetClip(std::nullopt);
    auto white = Pixels({{255, 255, 255, 255}});
    painter.DrawBitmap(white, {0, 0, 1, 1}, {}, {60, 60, 10, 10}, {0, 1, 0, 1});
    EXPECT_TRUE(Near(At(65, 65), {0, 255, 0, 255}, 1)) << At(65, 65);
}

TEST_F(RenderPainterTest, TranslucentTargetsReadBackInStraightAlpha) {
    painter.Clear(Color::Clear());
    painter.FillRect({}, {0, 0, 100, 100}, {1, 0, 0, 0.5f});
    painter.Finish();
    // The target holds colour already multiplied by alpha, so half-transparent red is stored as
    // about 128. Dividing by alpha brings it back to 255.
    SoftwarePainter::Unpremultiply(*target);
    Rgba8 p = target->Pixel(10, 10);
    EXPECT_TRUE(Near(p, {255, 0, 0, 0}, 2)) << p;
    // Alpha needs its own check because Near compares only red, green and blue.
    EXPECT_NEAR(p.a, 128, 1);
}

TEST_F(RenderPainterTest, MagnifiedPicturesBlendBetweenTexelsButNotPastTheirSlice) {
    painter.Clear({0, 0, 0, 1});
    auto ramp = Pixels({{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}});
    // The first two texels stretched over 100 pixels: black to white, never the red beyond.
    painter.DrawBitmap(ramp, {0, 0, 2, 1}, {}, {0, 0, 100, 10}, Color::White());
    // Each texel covers 50 pixels, with centres at 25 and 75. Before 25 the colour is pure black,
    // at 50 it is halfway, and past 75 it must stay white where plain filtering would mix in red.
    EXPECT_EQ(At(5, 5), (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(50, 5), {128, 128, 128, 255}, 8)) << At(50, 5);
    EXPECT_EQ(At(97, 5), (Rgba8{255, 255, 255, 255}));
}

TEST_F(RenderPainterTest, WorkIsTheSameOnOneThreadOrMany) {
    auto picture = Picture::Placeholder("checkerboard");  // plenty of edges
    auto draw = [&](Bitmap& into) {
        SoftwarePainter p;
        p.SetTarget(&into);
        p.Clear({0.1f, 0.2f, 0.3f, 1});
        // The 300 px squares overlap and are translucent, so the result depends on the order of
        // drawing as well as on coverage.
        for (int i = 0; i < 40; ++i) {
            auto region = picture->Region(nullptr, 1);
            p.DrawBitmap(region.bitmap, region.source,
                         Affine2::Pose({float(i * 23 % 1900), float(i * 37 % 1000)}, float(i * 9), {3, 3}),
                         {-50, -50, 100, 100}, {1, 1, 1, 0.7f});
        }
        p.Finish();
    };
    auto many = Bitmap::Create(1920, 1080);
    draw(*many);
    // Set between the two runs; draw makes a new painter each time, so the second one starts with
    // this setting in place.
    setenv("FLOE_RENDER_THREADS", "1", 1);
    auto one = Bitmap::Create(1920, 1080);
    draw(*one);
    unsetenv("FLOE_RENDER_THREADS");
    int differing = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) differing += one->Pixel(x, y) != many->Pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace floe::test
