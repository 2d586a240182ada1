/*
 * Tests interface layout, drawing and pointer hits through the numbers and pixels that come out.
 * The tests build small trees of canvases and elements, then ask for rectangles, take a picture
 * after a Step(), or cast a point. The origin is at the bottom left with y upwards, and with the
 * default scaler one reference unit is one pixel on a 1920 x 1080 screen, so expected values can
 * be worked out from anchor, pivot, size and position.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/UiRaycaster.h"

namespace floe::test {
namespace {

class CanvasTest : public CanvasFixture {};

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

TEST(CanvasScalerTest, ScaleFollowsTheMatchSettingAndExpandKeepsTheReferenceVisible) {
    struct Case {
        int width, height;
        ScreenMatchMode mode;
        float match;
        float scale;
    } cases[] = {
        {1920, 1080, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, 1},
        {1280, 720, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, 2 / 3.0f},
        {3840, 2160, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0.5f, 2},
        // 21:9: matching the height (or expanding) widens the canvas to 2520.
        {2520, 1080, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, 1},
        {2520, 1080, ScreenMatchMode::EXPAND, 0, 1},
        // Matching the width there would cut the top and bottom of the reference layout.
        {2520, 1080, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, 1.3125f},
        {2520, 1080, ScreenMatchMode::SHRINK, 0, 1.3125f},
        // 4:3: expand keeps all 1920 reference pixels across and shows more height.
        {1440, 1080, ScreenMatchMode::EXPAND, 1, 0.75f},
        {1440, 1080, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, 1},
    };
    // The two candidates are width / 1920 and height / 1080. Match 0 takes the first and match 1
    // the second; EXPAND takes the smaller and SHRINK the larger. At 1440 x 1080 they are 0.75 and
    // 1, so EXPAND gives 0.75 even though match is 1.
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.matchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-4)
            << c.width << "x" << c.height << " mode " << int(c.mode) << " match " << c.match;
    }
}

TEST_F(CanvasTest, CanvasCoversTheScreenInReferenceUnits) {
    GameObject* root = MakeCanvas("Canvas");
    Canvas* canvas = root->GetComponent<Canvas>();
    EXPECT_EQ(canvas->Size(), (Vec2{1920, 1080}));
    renderer->Resize(2520, 1080);
    EXPECT_EQ(canvas->Size(), (Vec2{2520, 1080}));
    root->GetComponent<CanvasScaler>()->matchMode = ScreenMatchMode::EXPAND;
    // The size follows a resize without a frame in between. EXPAND scales this screen by 0.75, so
    // the canvas measures 1440 / 0.75 = 1920 by 1080 / 0.75 = 1440 units.
    renderer->Resize(1440, 1080);
    EXPECT_NEAR(canvas->Size().x, 1920, 0.01);
    EXPECT_NEAR(canvas->Size().y, 1440, 0.01);
}

TEST_F(CanvasTest, RectsFollowAnchorsPivotsAndPositionsOnWideScreens) {
    GameObject* root = MakeCanvas("Canvas");
    // With stretched anchors the size is a difference from the parent: 1920 - 100 = 1820 by 1080 -
    // 60 = 1020, centred, so the frame starts at (50, 30) and widens with the screen.
    GameObject* frame = MakeElement(root, "Frame", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -60});
    // Anchor and pivot are both the top right corner, so the right edge is at 1920 - 20 = 1900 and
    // the left one at 1900 - 200 = 1700. On the 2520 screen the badge moves by 600 and keeps its
    // size.
    GameObject* badge = MakeElement(root, "Badge", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20});
    GameObject* dot = MakeElement(badge, "Dot", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {10, 10});
    // An object without a UiRect takes its parent's rectangle, shifted by its own localPosition.
    GameObject* plain = GameObject::Create("Plain", &badge->GetTransform());
    plain->GetTransform().localPosition = {5, 0, 0};
    // Turned about its centre, 200 x 100 covers 100 x 200, from width / 2 - 50 across and from 540
    // - 100 = 440 up.
    GameObject* turned = Centered(root, "Turned", {200, 100});
    turned->GetTransform().localRotation = 90;

    struct Case {
        int width;
        Rect frame, badge, dot;
    } cases[] = {
        {1920, {50, 30, 1820, 1020}, {1700, 960, 200, 100}, {1710, 970, 50, 50}},
        {2520, {50, 30, 2420, 1020}, {2300, 960, 200, 100}, {2310, 970, 50, 50}},
    };
    for (const Case& c : cases) {
        renderer->Resize(c.width, 1080);
        std::string at = std::to_string(c.width) + "x1080";
        ExpectRect(frame->GetComponent<UiRect>()->Layout().CanvasBounds(), c.frame, "frame " + at);
        ExpectRect(badge->GetComponent<UiRect>()->Layout().CanvasBounds(), c.badge, "badge " + at);
        ExpectRect(dot->GetComponent<UiRect>()->Layout().CanvasBounds(), c.dot, "dot " + at);
        Rect badgeRect = c.badge;
        badgeRect.x += 5;
        ExpectRect(UiRect::LayoutOf(*plain, c.width, 1080).CanvasBounds(), badgeRect, "plain container " + at);
        ExpectRect(turned->GetComponent<UiRect>()->Layout().CanvasBounds(), {c.width / 2.0f - 50, 440, 100, 200},
                   "turned " + at);
    }

    auto* frameRect = frame->GetComponent<UiRect>();
    // SetSize() takes the final size, not the difference from the anchors' span. On the 2520 wide
    // canvas left by the loop, a difference of 600 would come out 3120 wide.
    frameRect->SetSize({600, 400});
    EXPECT_NEAR(frameRect->Size().x, 600, 0.01);
    EXPECT_NEAR(frameRect->Size().y, 400, 0.01);
    EXPECT_EQ(badge->GetComponent<UiRect>()->GetCanvas(), root->GetComponent<Canvas>());
}

TEST_F(CanvasTest, ImagesDrawColourPictureFillAndSlicesWherePlaced) {
    GameObject* root = MakeCanvas("Canvas");
    Fill(MakeElement(root, "Corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}), {0, 1, 0, 1});
    auto* half = Fill(Centered(root, "Half", {400, 100}, {0, 300}), Color::White());
    half->SetPicture("Pictures/Test/halves");
    half->fillMethod = FillMethod::HORIZONTAL;
    half->fillAmount = 0.5f;
    auto* sliced = Fill(Centered(root, "Sliced", {400, 100}, {0, 0}), Color::White());
    sliced->SetPicture("Pictures/Test/halves");
    sliced->border[0] = 100;  // the red half keeps its width; the blue half stretches
    // Same picture and size as the sliced one but without a border: its colours meet at x = 960
    // instead of 860, so a sample at 910 tells the two apart.
    auto* plain = Fill(Centered(root, "Stretched", {400, 100}, {0, -300}), Color::White());
    plain->SetPicture("Pictures/Test/halves");
    auto* fit = Fill(MakeElement(root, "Fit", {1, 0}, {1, 0}, {1, 0}, {400, 400}), Color::White());
    fit->SetPicture("Pictures/Test/halves");
    fit->preserveAspect = true;
    Step();
    auto shot = Shot();
    EXPECT_TRUE(Near(At(*shot, 50, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(*shot, 150, 50), BLACK));
    // Half fill from the left: only the red half shows (x 760..960).
    EXPECT_TRUE(Near(At(*shot, 800, 840), RED));
    EXPECT_TRUE(Near(At(*shot, 1000, 840), BLACK));
    // The border keeps 100 px of red; the plain stretch reaches 200 px.
    EXPECT_TRUE(Near(At(*shot, 910, 540), BLUE)) << At(*shot, 910, 540);
    EXPECT_TRUE(Near(At(*shot, 910, 240), RED));
    EXPECT_TRUE(Near(At(*shot, 1150, 540), BLUE));
    // Kept aspect: 400 x 200, placed by the pivot (bottom right) in the 400 x 400 element.
    EXPECT_TRUE(Near(At(*shot, 1600, 100), RED));
    EXPECT_TRUE(Near(At(*shot, 1800, 100), BLUE));
    // The picture fills y 0..200. Centred in its element it would fill 100..300 and colour this
    // point.
    EXPECT_TRUE(Near(At(*shot, 1600, 250), BLACK));
}

TEST_F(CanvasTest, GroupsFadeBranchesMasksClipAndLaterCanvasesCover) {
    GameObject* lower = MakeCanvas("Lower", 0);
    GameObject* upper = MakeCanvas("Upper", 5);
    GameObject* faded = Centered(lower, "Faded", {200, 200}, {-400, 0});
    // The group sits on the parent and the picture on the child, so the expected half red, 255 *
    // 0.5 = 128 over black, shows that alpha reaches down the branch.
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Fill(Centered(faded, "Child", {100, 100}), {1, 0, 0, 1});
    GameObject* hidden = Centered(lower, "Hidden", {200, 200}, {400, 0});
    hidden->AddComponent<CanvasGroup>()->alpha = 0;
    Fill(hidden, {1, 0, 0, 1});
    GameObject* mask = Centered(lower, "Mask", {100, 100});
    mask->AddComponent<RectMask>();
    // Wide spans x 760..1160 and the mask 910..1010, so x = 990 is kept, while 1050 is inside the
    // picture and still cut.
    Fill(Centered(mask, "Wide", {400, 50}), {0, 0, 1, 1});
    Fill(Centered(upper, "Cover", {50, 300}, {0, -200}), {0, 1, 0, 1});
    // Created after Cover and crossing it, so creation order would put it on top; the canvas's
    // sortingOrder has to win.
    Fill(Centered(lower, "Under", {300, 50}, {0, -200}), {1, 0, 0, 1});
    Step();
    auto shot = Shot();
    EXPECT_TRUE(Near(At(*shot, 560, 540), {128, 0, 0, 255}, 3)) << At(*shot, 560, 540);
    EXPECT_TRUE(Near(At(*shot, 1360, 540), BLACK));
    EXPECT_TRUE(Near(At(*shot, 990, 540), BLUE));
    EXPECT_TRUE(Near(At(*shot, 1050, 540), BLACK)) << "clipped by the mask";
    EXPECT_TRUE(Near(At(*shot, 960, 340), {0, 255, 0, 255})) << "the canvas with the higher order is on top";
    EXPECT_TRUE(Near(At(*shot, 1060, 340), RED));
}

TEST_F(CanvasTest, HitTestingFindsTheTopmostTargetFirst) {
    GameObject* lower = MakeCanvas("Lower", 0);
    GameObject* back = Centered(lower, "Back", {600, 400});
    Fill(back, {0, 0, 1, 1});
    GameObject* front = Centered(back, "Front", {200, 200}, {100, 0});
    Fill(front, {1, 0, 0, 1});
    GameObject* label = Centered(front, "Label", {200, 50});
    label->AddComponent<Text>()->SetText("Press");
    // The pivot is the lower left corner, so the turn moves the strip from x 100..400, y 100..120
    // to x 80..100, y 100..400. The points (90, 300) and (300, 110) tell the two apart.
    GameObject* turned = MakeElement(lower, "Turned", {0, 0}, {0, 0}, {0, 0}, {300, 20}, {100, 100});
    turned->GetTransform().localRotation = 90;  // now runs up from (100, 100)
    Fill(turned, {1, 1, 1, 1});
    GameObject* clipper = MakeElement(lower, "Clipper", {0, 1}, {0, 1}, {0, 1}, {100, 100});
    clipper->AddComponent<RectMask>();
    Fill(MakeElement(clipper, "Long", {0, 1}, {0, 1}, {0, 1}, {400, 50}), {1, 1, 1, 1});
    Step();

    auto names = [](Vec2 p) {
        std::vector<std::string> out;
        for (const UiHit& hit : UiRaycaster::RaycastAll(p)) out.push_back(hit.object->Name());
        return out;
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(names({1060, 540}), (List{"Front", "Back"})) << "texts do not catch the pointer by default";
    EXPECT_EQ(names({760, 540}), (List{"Back"}));
    EXPECT_EQ(names({100, 540}), (List{}));
    // Front's centre is at (960 + 100, 540), so this point lies 20 above it, and localPoint is
    // measured from there.
    auto hit = UiRaycaster::Raycast({1060, 560});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->localPoint.x, 0, 0.01);
    EXPECT_NEAR(hit->localPoint.y, 20, 0.01);

    label->GetComponent<Text>()->raycastTarget = true;
    EXPECT_EQ(names({1060, 540}), (List{"Label", "Front", "Back"}));
    // Label still asks for the pointer, but it is a child of Front, so the group takes it out as
    // well.
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(names({1060, 540}), (List{"Back"})) << "the group lets the pointer through its whole branch";
    front->SetActive(false);
    EXPECT_EQ(names({1060, 540}), (List{"Back"}));

    EXPECT_EQ(names({90, 300}), (List{"Turned"})) << "turned rectangles are hit where they are drawn";
    EXPECT_EQ(names({300, 110}), (List{}));
    EXPECT_EQ(names({50, 1050}), (List{"Long"})) << "the mask itself has no graphic";
    EXPECT_EQ(names({300, 1050}), (List{})) << "outside the mask";

    GameObject* upper = MakeCanvas("Upper", 3);
    Fill(Centered(upper, "Popup", {100, 100}, {-200, 0}), {0, 1, 0, 1});
    EXPECT_EQ(names({760, 540}), (List{"Popup", "Back"}));

    // On a 21:9 screen the reference layout widens; points are still screen pixels.
    renderer->Resize(2520, 1080);
    // The centre is now at x = 1260, so Popup lies around 1060 and Back spans 960..1560; the old
    // point at 760 meets nothing.
    EXPECT_EQ(names({1260 - 200, 540}), (List{"Popup", "Back"}));
    EXPECT_EQ(names({760, 540}), (List{}));
}

TEST_F(CanvasTest, OneCanvasIsCapturedAloneOverItsBackgroundAtTheAskedSize) {
    GameObject::Create("Camera")->AddComponent<Camera>()->background = {0, 1, 0, 1};
    GameObject* other = MakeCanvas("Other", 5);
    // At (50, 50) this yellow cover or the camera's green would show if the capture took in more
    // than the one canvas.
    Fill(Centered(other, "Cover", {1920, 1080}), {1, 1, 0, 1});
    GameObject* card = MakeCanvas("Card");
    // A 600 x 400 reference captured at 600 x 400 gives scale 1, so Box is centred on (300 + 100,
    // 200).
    card->GetComponent<CanvasScaler>()->referenceResolution = {600, 400};
    Fill(Centered(card, "Box", {200, 100}, {100, 0}), {0, 0, 1, 1});

    auto picture = renderer->CaptureCanvas(*card->GetComponent<Canvas>(), 600, 400, {1, 1, 1, 1});
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    const Bitmap& b = **picture;
    EXPECT_EQ(b.Width(), 600);
    EXPECT_EQ(b.Height(), 400);
    EXPECT_TRUE(Near(At(b, 400, 200), BLUE)) << At(b, 400, 200);
    EXPECT_TRUE(Near(At(b, 50, 50), {255, 255, 255, 255})) << "neither the world nor another canvas: " << At(b, 50, 50);
    EXPECT_EQ(At(b, 50, 50).a, 255);

    card->SetActive(false);
    // Hiding the canvas is no failure: the call succeeds and returns the bare background. A width
    // of 0 does make it fail.
    auto hidden = renderer->CaptureCanvas(*card->GetComponent<Canvas>(), 600, 400, {1, 1, 1, 1});
    ASSERT_TRUE(hidden.Ok());
    EXPECT_TRUE(Near(At(**hidden, 400, 200), {255, 255, 255, 255})) << "a hidden canvas draws nothing";
    EXPECT_FALSE(renderer->CaptureCanvas(*card->GetComponent<Canvas>(), 0, 400, {1, 1, 1, 1}).Ok());
}

}  // namespace
}  // namespace floe::test
