/*
 * Checks a single-line text field from the user's side: focus by tapping, typed characters, held
 * keys, content filters and the caret. MakeField builds the field and logs its change and
 * end-of-edit callbacks, while Type and Press queue input and run the frames that deliver it.
 * Typing has no effect until a tap gives focus, so the tests that type tap the middle of the field
 * first.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/TextField.h"

namespace floe::test {
namespace {

class UiTextFieldTest : public UiFixture {
protected:
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<std::string> changes, ends;

    // A 600x100 field in the middle of the screen with its "Text" and "Placeholder" children.
    TextField* MakeField(int limit = 0) {
        GameObject* o = Centered(canvas, "Name", {600, 100});
        Fill(o, {1, 1, 1, 1});
        for (const char* name : {"Text", "Placeholder"}) {
            // Stretched over the field but 20 narrower, each child is inset by 10 on both sides:
            // its left edge lies at 960 - 290 = 670, where the caret test expects an empty text to
            // start.
            GameObject* child = MakeElement(o, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0});
            auto* text = child->AddComponent<Text>();
            text->align = TextAlign::LEFT;
            text->wrap = false;
            text->color = {0, 0, 0, 1};
            if (std::string(name) == "Placeholder") text->SetText("Enter a name");
        }
        // Neither child is handed to the field, yet the tests reach them through TextComponent()
        // and Placeholder(), so the field finds them itself; they are built before it is added.
        auto* field = o->AddComponent<TextField>();
        field->characterLimit = limit;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        return field;
    }
    void Type(const std::string& text) {
        input.TypeText(text);
        Step();
    }
    void Press(Key key) {
        // The key is down for one frame, far less than the pause before repeating, so one Press
        // deletes one character.
        input.KeyPress(key);
        Step();
        input.KeyRelease(key);
        Step();
    }
};

TEST_F(UiTextFieldTest, ClickFocusesThenTypingBackspaceAndReturnEdit) {
    TextField* field = MakeField();
    Step();
    EXPECT_TRUE(field->Placeholder()->Enabled());
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "no focus yet";

    Tap({960, 540});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->CaretShown());
    Type("Floe");
    Type(" bear");
    EXPECT_EQ(field->GetText(), "Floe bear");
    EXPECT_EQ(field->TextComponent()->GetText(), "Floe bear");
    EXPECT_FALSE(field->Placeholder()->Enabled());
    Press(Key::BACKSPACE);
    EXPECT_EQ(field->GetText(), "Floe bea");
    // One entry per edit, and none for the text typed without focus.
    EXPECT_EQ(changes, (std::vector<std::string>{"Floe", "Floe bear", "Floe bea"}));

    Press(Key::RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->CaretShown());
    EXPECT_EQ(ends, std::vector<std::string>{"Floe bea"});
    Type("x");
    EXPECT_EQ(field->GetText(), "Floe bea");
}

TEST_F(UiTextFieldTest, TheLimitCountsCharactersNotBytes) {
    TextField* field = MakeField(6);
    Tap({960, 540});
    Type("Floe");
    Type("熊熊熊熊");  // three bytes each
    // Text that does not fit whole is cut, not refused: four of the six places are taken, so two
    // of the four new characters go in. The result is 6 characters but 10 bytes.
    EXPECT_EQ(field->GetText(), "Floe熊熊");
    Press(Key::BACKSPACE);
    EXPECT_EQ(field->GetText(), "Floe熊") << "one character off, not one byte";
    Type("ไทย");
    EXPECT_EQ(field->GetText(), "Floe熊ไ");
}

TEST_F(UiTextFieldTest, HeldBackspaceRepeatsAfterAPause) {
    TextField* field = MakeField();
    Tap({960, 540});
    Type("abcdefghijklmnopqrstuvwxyz");
    input.KeyPress(Key::BACKSPACE);
    Step(18);  // 0.4 s
    EXPECT_EQ(field->GetText(), "abcdefghijklmnopqrstuvwxy");
    Step(18);  // 0.8 s: repeating every 0.05 s since 0.5 s
    size_t left = field->GetText().size();
    // The first deletion left 25. From 0.5 s to 0.8 s there is room for 6 or 7 repeats, leaving 19
    // or 18; the bounds allow one more either way for frame rounding.
    EXPECT_GE(left, 17u);
    EXPECT_LE(left, 20u);
    input.KeyRelease(Key::BACKSPACE);
    Step(10);
    EXPECT_EQ(field->GetText().size(), left);
}

TEST_F(UiTextFieldTest, FocusEndsOnAPressElsewhereButNotOnKeyTouches) {
    TextField* field = MakeField();
    Tap({960, 540});
    // D and Space also make half-screen touches; they type and must not take the focus away.
    input.KeyPress(Key::D);
    // The key press and the text it produces are separate inputs, so both are sent to imitate a
    // real keyboard.
    input.TypeText("d");
    Step();
    input.KeyRelease(Key::D);
    input.KeyPress(Key::SPACE);
    input.TypeText(" ");
    Step();
    input.KeyRelease(Key::SPACE);
    Step();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "d ");

    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"d "});

    field->interactable = false;
    Tap({960, 540});
    EXPECT_FALSE(field->IsFocused()) << "not interactable";
    field->interactable = true;
    Tap({960, 540});
    EXPECT_TRUE(field->IsFocused());
    field->Object().SetActive(false);
    // Hiding the field ends the edit at once, without a frame, and still reports it: that is the
    // second entry in ends.
    EXPECT_FALSE(field->IsFocused()) << "hidden";
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UiTextFieldTest, ContentTypesKeepOnlyWhatTheyAccept) {
    struct Case {
        ContentType type;
        const char* input;
        const char* kept;
    } cases[] = {
        {ContentType::STANDARD, "a\tb\nc\x7f", "abc"},  {ContentType::STANDARD, "Ağaç ngọc", "Ağaç ngọc"},
        {ContentType::INTEGER, "-12-3.5x", "-1235"},    {ContentType::DECIMAL, "-1.5.2-", "-1.52"},
        {ContentType::ALPHANUMERIC, "ab c_9é", "abc9"},
    };
    TextField* field = MakeField();
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->SetText(c.input);
        EXPECT_EQ(field->GetText(), c.kept) << c.input;
    }
}

TEST_F(UiTextFieldTest, TheCaretFollowsTheEndOfTheText) {
    TextField* field = MakeField();
    Tap({960, 540});
    ASSERT_NE(field->Caret(), nullptr);
    auto caretX = [&] { return Middle(field->Caret()).x; };
    EXPECT_NEAR(caretX(), 960 - 290, 2) << "at the start of the empty text (10 units of inset)";
    Type("WWWW");
    float after = caretX();
    float width = field->TextComponent()->PreferredSize().x;
    EXPECT_GT(width, 40);
    EXPECT_NEAR(after, 960 - 290 + width, 2);
    // It blinks: within a second it is hidden for a while and shown again.
    int hidden = 0;
    for (int i = 0; i < 45; ++i) {
        Step();
        hidden += field->CaretShown() ? 0 : 1;
    }
    // One second is 45 frames. The wide bounds require both phases of the blink without fixing its
    // exact rhythm or where in it the loop begins.
    EXPECT_GT(hidden, 10);
    EXPECT_LT(hidden, 35);
}

}  // namespace
}  // namespace floe::test
