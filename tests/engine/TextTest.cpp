/*
 * Lays out, renders and places text in several scripts, and checks the result both as data and as
 * pixels. The first tests call TextLayout directly and inspect lines, runs, faces and widths; the
 * later ones put Text components on a canvas, or load a scene that has them, and step the engine
 * before looking at blocks, counters or ink in a shot. The helpers join the two sides by turning
 * face names into indices and canvas rectangles into pixels.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "CanvasFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace floe::test {
namespace {

class TextTest : public CanvasFixture {
protected:
    // A wrap width of 0 means no wrapping: the long sentence laid out this way further down stays
    // on one line.
    static TextStyle Style(int size, int wrap = 0) {
        TextStyle s;
        s.pixelSize = size;
        s.wrapWidth = wrap;
        return s;
    }
    // A line is split into runs, each with its own face and script, so its text has to be put
    // together again before it can be compared.
    static std::string LineText(const TextLine& line) {
        std::string out;
        for (const auto& run : line.runs) out += run.text;
        return out;
    }
    // The index is the one a run's face holds, so the two can be compared directly. It is -1 when
    // no face has that name, and callers assert on that before using it.
    static int FaceNamed(const std::string& name) {
        const auto& faces = FontLibrary::Global().Faces();
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].name == name) return int(i);
        return -1;
    }
    // Inked pixels (brighter than the background) inside a screen rectangle.
    static int Ink(const Bitmap& shot, Rect screen, int threshold = 80) {
        // Brightness is the mean of red, green and blue, so {90, 90, 60} gives 80 and does not
        // count at the default threshold. The rectangle's y runs upwards, as in At(), and its
        // right and top edges are left out.
        int count = 0;
        for (int y = int(screen.y); y < int(screen.y + screen.height); ++y)
            for (int x = int(screen.x); x < int(screen.x + screen.width); ++x) {
                Rgba8 p = At(shot, float(x), float(y));
                count += (p.r + p.g + p.b) / 3 > threshold;
            }
        return count;
    }
    // Canvas units times the scale give screen pixels: at a scale of 2/3, 600 units become 400
    // pixels.
    static Rect ScreenRect(GameObject* o) {
        UiLayout layout = o->GetComponent<UiRect>()->Layout();
        Rect r = layout.CanvasBounds();
        float s = layout.canvasScale;
        return {r.x * s, r.y * s, r.width * s, r.height * s};
    }
};

TEST_F(TextTest, EveryScriptFindsRealGlyphsInTheFallbackChain) {
    struct Case {
        const char* text;
        const char* face;  // where the script's own letters must come from
    } cases[] = {
        {"Floe on the ice", "Noto Sans"},          {"Tiếng Việt: Đường băng", "Noto Sans"},
        {"Türkçe: ığüşöç İĞŞ", "Noto Sans"},       {"ภาษาไทย น้ำแข็ง", "Noto Sans Thai"},
        {"中文字体，冰面", "WenQuanYi Micro Hei"},
    };
    FontLibrary& fonts = FontLibrary::Global();
    for (const Case& c : cases) {
        int face = FaceNamed(c.face);
        ASSERT_GE(face, 0) << "font \"" << c.face << "\" not installed (see scripts/packages/render.txt)";
        TextBlock block = TextLayout::Layout(c.text, Style(32));
        EXPECT_EQ(block.missingGlyphs, 0) << c.text;
        ASSERT_EQ(block.lines.size(), 1u);
        bool scriptFace = false;
        for (const TextRun& run : block.lines[0].runs) {
            TTF_Font* font = fonts.Font(run.face, 32, false);
            ASSERT_NE(font, nullptr);
            // Each code point is looked up in the very face its run was given, which also catches
            // a run sent to the wrong face.
            for (const CodePoint& cp : Utf8::Decode(run.text))
                EXPECT_NE(TTF_GlyphIsProvided32(font, cp.value), 0)
                    << c.text << ": U+" << std::hex << uint32_t(cp.value) << " drawn with a face that lacks it";
            // Zyyy is the script code for characters shared between scripts, such as spaces and
            // punctuation. Runs of those do not count, so a space drawn in the expected face
            // cannot pass for the script's own letters.
            scriptFace = scriptFace || (run.face == face && run.script != "Zyyy");
        }
        EXPECT_TRUE(scriptFace) << c.text << " should use " << c.face;
    }
    // A \U escape takes exactly eight digits, so the b after it is a letter of its own. U+10FFFD
    // is a private-use code point; a and b are found, which leaves one missing.
    TextBlock tofu = TextLayout::Layout("a\U0010FFFDb", Style(32));
    EXPECT_EQ(tofu.missingGlyphs, 1) << "a character no font has is counted";
}

TEST_F(TextTest, ThaiMarksAreShapedOntoTheirLettersWithoutAdvancing) {
    int thai = FaceNamed("Noto Sans Thai");
    ASSERT_GE(thai, 0);
    TextBlock base = TextLayout::Layout("\u0E01", Style(48));                // ก
    TextBlock marked = TextLayout::Layout("\u0E01\u0E35\u0E48", Style(48));  // กี่: vowel and tone above
    ASSERT_EQ(marked.lines.size(), 1u);
    ASSERT_EQ(marked.lines[0].runs.size(), 1u) << "marks stay in their letter's run";
    EXPECT_EQ(marked.lines[0].runs[0].script, "Thai");
    EXPECT_EQ(marked.lines[0].runs[0].face, thai);
    EXPECT_NEAR(marked.width, base.width, 1) << "marks take no room of their own";

    // The marks' ink lies above the letter, within its width.
    auto top = [](const Bitmap& b, int& left, int& right) {
        left = b.Width();
        right = -1;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (b.Pixel(x, y).a > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    return y;
                }
        return b.Height();
    };
    auto plain = TextLayout::Render(base, Style(48));
    auto stacked = TextLayout::Render(marked, Style(48));
    ASSERT_TRUE(plain && stacked);
    int l1, r1, l2, r2;
    int plainTop = top(*plain, l1, r1), stackedTop = top(*stacked, l2, r2);
    // Rows count from the top, so higher ink has the smaller number, and the marks must start at
    // least nine rows higher. The comparison relies on both bitmaps placing the letter on the same
    // row.
    EXPECT_LT(stackedTop + 8, plainTop) << "the marks stand above the letter";
    EXPECT_GE(l2, 0);
    EXPECT_LE(r2, stacked->Width());
}

TEST_F(TextTest, LinesBreakAtSpacesBetweenChineseCharactersAndInsideOverlongThaiWords) {
    struct Case {
        const char* text;
        int wrap;
        const char* joiner;  // what the line breaks took out
    } cases[] = {
        {"the quick brown fox jumps over the lazy dog near the floe", 300, " "},
        {"中文字体测试中文字体测试中文字体测试中文字体测试", 200, ""},
        {"你好，世界。你好，世界。你好，世界。你好，世界。", 150, ""},
        {"ภาษาไทยภาษาไทยภาษาไทยภาษาไทยน้ำแข็งน้ำแข็ง", 150, ""},
    };
    for (const Case& c : cases) {
        TextBlock block = TextLayout::Layout(c.text, Style(32, c.wrap));
        EXPECT_GT(block.lines.size(), 1u) << c.text;
        std::string joined;
        for (size_t i = 0; i < block.lines.size(); ++i) {
            const TextLine& line = block.lines[i];
            std::string text = LineText(line);
            EXPECT_LE(line.width, c.wrap) << c.text << " line " << i << ": " << text;
            // Stops here on an empty line, since front() and back() below need at least one code
            // point.
            ASSERT_FALSE(text.empty());
            auto cps = Utf8::Decode(text);
            char32_t first = cps.front().value, last = cps.back().value;
            EXPECT_NE(first, U' ');
            EXPECT_NE(last, U' ');
            EXPECT_TRUE(first != U'，' && first != U'。') << "no line starts with closing punctuation: " << text;
            EXPECT_FALSE(first >= 0x0E30 && first <= 0x0E3A) << "no line starts with a Thai vowel sign: " << text;
            EXPECT_FALSE(first >= 0x0E47 && first <= 0x0E4E) << "no line starts with a Thai mark: " << text;
            EXPECT_FALSE(last >= 0x0E40 && last <= 0x0E44) << "no line ends on a vowel written first: " << text;
            // The joiner goes back in between lines but not before the first. The pieces must then
            // give the input again, which catches text dropped or doubled at a break.
            joined += (i ? c.joiner : "") + text;
        }
        EXPECT_EQ(joined, c.text) << "nothing lost at the breaks";
    }
    // The empty third line counts as a line of its own, so three newlines give four.
    EXPECT_EQ(TextLayout::Layout("one\ntwo\n\nfour", Style(32)).lines.size(), 4u);
    TextBlock unwrapped = TextLayout::Layout(cases[0].text, Style(32));
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_GT(unwrapped.width, 300);
}

TEST_F(TextTest, TheDemoSceneShowsEachScriptInsideItsRectangle) {
    ASSERT_TRUE(engine.Scenes().LoadScene("RenderDemo").Ok());
    Step();
    auto shot = Shot();
    for (const char* path : {"Canvas/Latin", "Canvas/Thai", "Canvas/Chinese"}) {
        GameObject* o = GameObject::FindPath(path);
        ASSERT_NE(o, nullptr) << path;
        const Text* text = o->GetComponent<Text>();
        EXPECT_EQ(text->Block().missingGlyphs, 0) << path;
        Rect r = ScreenRect(o);
        EXPECT_GT(Ink(*shot, r), 400) << path << " has visible glyphs";
    }
    // Between the rectangles (the Latin one ends at x 640, the Thai one starts at 680) there is none.
    EXPECT_EQ(Ink(*shot, {645, 100, 30, 100}), 0);
    EXPECT_EQ(Ink(*shot, {80, 210, 1760, 80}), 0) << "single lines, vertically centred in 100 px";
    // The Chinese text is tinted: its brightest ink has the text's colour.
    Rect chinese = ScreenRect(GameObject::FindPath("Canvas/Chinese"));
    // Glyph edges blend with the background, so the full tint shows where a stroke covers a whole
    // pixel; the largest sum of channels finds such a pixel.
    Rgba8 brightest;
    for (int y = int(chinese.y); y < int(chinese.y + chinese.height); ++y)
        for (int x = int(chinese.x); x < int(chinese.x + chinese.width); ++x) {
            Rgba8 p = At(*shot, float(x), float(y));
            if (p.r + p.g + p.b > brightest.r + brightest.g + brightest.b) brightest = p;
        }
    EXPECT_TRUE(Near(brightest, {0xff, 0xe0, 0x80, 255}, 12)) << brightest;
}

TEST_F(TextTest, AlignmentPlacesTheInkAtTheRectanglesEdges) {
    GameObject* root = MakeCanvas("Canvas");
    // Centred on a 1920x1080 screen, the box covers x 560 to 1360 and y 390 to 690. That makes
    // {560, 640, 80, 50} its top left corner and {1280, 390, 80, 50} its bottom right one, as y
    // runs upwards.
    GameObject* box = Centered(root, "Box", {800, 300});
    auto* text = box->AddComponent<Text>();
    text->SetText("Floe");
    text->fontSize = 60;
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        Rect inked, empty;  // screen rectangles: ink expected / none expected
    } cases[] = {
        {TextAlign::LEFT, TextVerticalAlign::TOP, {560, 640, 80, 50}, {800, 390, 360, 300}},
        {TextAlign::RIGHT, TextVerticalAlign::BOTTOM, {1280, 390, 80, 50}, {560, 390, 360, 300}},
        {TextAlign::CENTER, TextVerticalAlign::MIDDLE, {920, 510, 80, 60}, {560, 390, 200, 300}},
    };
    for (const Case& c : cases) {
        text->align = c.align;
        text->verticalAlign = c.vertical;
        Step();
        auto shot = Shot();
        EXPECT_GT(Ink(*shot, c.inked), 50) << "align " << int(c.align) << "/" << int(c.vertical);
        EXPECT_EQ(Ink(*shot, c.empty), 0) << "align " << int(c.align) << "/" << int(c.vertical);
    }
}

TEST_F(TextTest, TextIsRenderedAgainOnlyWhenSomethingThatShowsChanges) {
    GameObject* root = MakeCanvas("Canvas");
    auto* text = Centered(root, "Label", {600, 100})->AddComponent<Text>();
    text->SetText("Score 100");
    Step(5);
    // Five frames and one rendering: the result is kept while nothing changes.
    EXPECT_EQ(text->RenderCount(), 1);
    text->color = {1, 0, 0, 0.5f};  // a tint, not a new rendering
    text->SetText("Score 100");
    Step(3);
    EXPECT_EQ(text->RenderCount(), 1);
    text->SetText("Score 200");
    Step(2);
    EXPECT_EQ(text->RenderCount(), 2);
    renderer->Resize(1280, 720);  // fewer pixels per reference pixel
    Step();
    EXPECT_EQ(text->RenderCount(), 3);
    text->fontSize = 20;
    Step();
    EXPECT_EQ(text->RenderCount(), 4);
    Step(3);
    EXPECT_EQ(text->RenderCount(), 4);
}

TEST_F(TextTest, WrapsInItsRectangleAndShrinksToFitWhenAllowed) {
    GameObject* root = MakeCanvas("Canvas");
    auto* text = Centered(root, "Tip", {300, 100})->AddComponent<Text>();
    text->SetText("Tap the right half to raise the ice two columns ahead");
    text->fontSize = 40;
    Step();
    EXPECT_GT(text->Block().lines.size(), 2u);
    EXPECT_LE(text->Block().width, 300);
    EXPECT_GT(text->Block().height, 100) << "without a minimum size it overflows";
    Vec2 preferred = text->PreferredSize();
    EXPECT_LE(preferred.x, 300);
    EXPECT_GT(preferred.y, 100);

    // With a minimum set, the size may fall from 40 to as little as 12 until the wrapped block
    // fits in both directions.
    text->minFontSize = 12;
    Step();
    EXPECT_LT(text->UsedFontSize(), 40);
    EXPECT_GE(text->UsedFontSize(), 12);
    EXPECT_LE(text->Block().height, 100);
    EXPECT_LE(text->Block().width, 300);
}

}  // namespace
}  // namespace floe::test
