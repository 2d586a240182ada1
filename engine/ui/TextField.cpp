/*
 * Edits one line of text and keeps its display in step. Scene text, SetText and typed input all
 * pass through Filtered, which applies the content type and the limit; Show then fills the text
 * component and toggles the placeholder. While focused, Update takes in typing, then Backspace,
 * then Return, and PlaceCaret follows the text's end. Focus is tied to the selection in
 * PointerEvents: activating selects the object, and losing the selection ends the edit.
 */
#include "TextField.h"

#include <algorithm>
#include <cmath>

#include "HandleField.h"
#include "PointerEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/EnumField.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/render/Utf8.h"

namespace floe {
namespace {
double Now() { return Engine::HasCurrent() ? Engine::Current().Clock().RealTime() : 0; }
bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
bool AsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void TextField::Load(FieldReader& f) {
    LoadSelectable(f);
    std::string initial;
    f.Read("text", initial);
    if (f.Read("characterLimit", characterLimit) && characterLimit < 0) {
        f.Fail("characterLimit", "must be 0 (no limit) or more");
        characterLimit = 0;
    }
    ReadEnum(f, "contentType", contentType,
             {{"standard", ContentType::STANDARD},
              {"integer", ContentType::INTEGER},
              {"decimal", ContentType::DECIMAL},
              {"alphanumeric", ContentType::ALPHANUMERIC}});
    f.Read("textComponent", textComponent);
    f.Read("placeholder", placeholder);
    // Filtered needs the limit and content type, so this comes after both are read. Listeners are
    // not told, and Awake does the showing.
    text = Filtered(initial, "");
}

bool TextField::Accepts(char32_t c, const std::string& before) const {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;  // control characters
    switch (contentType) {
        case ContentType::STANDARD: return true;
        case ContentType::INTEGER: return Digit(c) || (c == '-' && before.empty());
        case ContentType::DECIMAL:
            // Judges one character at a time, not the whole number, so a lone "-" or "." passes
            // while the user is still typing.
            return Digit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos);
        case ContentType::ALPHANUMERIC: return Digit(c) || AsciiLetter(c);
    }
    return false;
}

// The limit counts the base too, and a refused character takes no room: integer, limit 3, base
// "12", input "a34" skips the a, adds the 3 and stops at "123".
std::string TextField::Filtered(std::string_view input, std::string base) const {
    size_t count = Utf8::Decode(base).size();
    for (const CodePoint& cp : Utf8::Decode(input)) {
        if (characterLimit > 0 && count >= size_t(characterLimit)) break;
        if (!Accepts(cp.value, base)) continue;
        Utf8::Append(base, cp.value);
        ++count;
    }
    return base;
}

void TextField::SetText(std::string_view value) {
    std::string next = Filtered(value, "");
    // Compared after filtering, so a listener that sets the same text again does not loop.
    if (next == text) return;
    text = std::move(next);
    Show();
    onValueChanged.Invoke(text);
}

void TextField::EraseLast() {
    auto points = Utf8::Decode(text);
    // Cuts at the start of the last code point, so a character of several bytes goes whole.
    if (!points.empty()) text.erase(points.back().offset);
}

GameObject* TextField::Caret() const { return caret ? &caret->Object() : nullptr; }

bool TextField::CaretShown() const {
    GameObject* o = Caret();
    return o && o->ActiveSelf();
}

void TextField::Awake() {
    Selectable::Awake();
    if (!textComponent)
        if (GameObject* child = Object().FindChild("Text")) textComponent = Handle<Text>(child->GetComponent<Text>());
    if (!placeholder)
        if (GameObject* child = Object().FindChild("Placeholder"))
            placeholder = Handle<UiGraphic>(child->GetComponent<UiGraphic>());
    Show();
}

void TextField::Show() {
    if (Text* t = textComponent.Get()) t->SetText(text);
    if (UiGraphic* p = placeholder.Get()) p->SetEnabled(text.empty());
    blinkStart = Now();  // the caret stays lit while typing
}

void TextField::ActivateInputField() {
    if (focused || !IsInteractable() || !IsActiveAndEnabled()) return;
    focused = true;
    blinkStart = Now();
    // Made once, on the first focus with a text component. It is anchored to the text's lower left
    // corner, which PlaceCaret measures from, and is no raycast target, so it does not take
    // presses meant for the field.
    if (Text* t = textComponent.Get(); t && !caret) {
        GameObject* o = GameObject::Create("Caret", &t->GetTransform());
        auto* rect = o->AddComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        auto* image = o->AddComponent<Image>();
        image->raycastTarget = false;
        caret = Handle<UiRect>(rect);
    }
    PlaceCaret(Now());
    if (PointerEvents* events = PointerEvents::Current()) events->Select(&Object());
}

void TextField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the selection is dropped: an OnDeselect that follows comes back here, finds
    // focused false and returns, so onEndEdit is told once.
    focused = false;
    if (GameObject* o = Caret()) o->SetActive(false);
    if (PointerEvents* events = PointerEvents::Current(); events && events->Selected() == &Object())
        events->Select(nullptr);
    onEndEdit.Invoke(text);
}

void TextField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void TextField::OnDeselect() { DeactivateInputField(); }

void TextField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void TextField::Update() {
    Selectable::Update();
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    double now = Now();
    std::string before = text;
    if (!Input::TypedText().empty()) text = Filtered(Input::TypedText(), text);
    // The first press erases at once and holds off the repeats: pressed at 10.0 s, the next comes
    // at 10.5 s, then one every 0.05 s, at most one a frame.
    if (Input::KeyDown(Key::BACKSPACE)) {
        EraseLast();
        nextRepeat = now + BACKSPACE_REPEAT_DELAY;
    } else if (Input::KeyHeld(Key::BACKSPACE) && now >= nextRepeat) {
        EraseLast();
        nextRepeat = now + BACKSPACE_REPEAT_INTERVAL;
    }
    if (text != before) {
        Show();
        onValueChanged.Invoke(text);
    }
    // Handled after typing, so characters arriving in the same frame are in the text onEndEdit
    // gets.
    if (Input::KeyDown(Key::RETURN)) {
        DeactivateInputField();
        return;
    }
    PlaceCaret(now);
}

void TextField::PlaceCaret(double now) {
    UiRect* rect = caret.Get();
    Text* t = textComponent.Get();
    if (!rect || !t) return;
    // A period of 0 or less keeps the caret lit and never reaches fmod, which has no result for a
    // zero divisor.
    bool lit = caretBlinkPeriod <= 0 || std::fmod(now - blinkStart, double(caretBlinkPeriod)) < caretBlinkPeriod / 2;
    rect->Object().SetActive(focused && lit);
    if (measuredText != t->GetText()) {
        measuredText = t->GetText();
        measuredWidth = measuredText.empty() ? 0 : t->PreferredSize().x;
    }
    Rect area = UiRect::LayoutOf(t->Object(), Screen::Width(), Screen::Height()).LocalRect();
    float width = std::min(measuredWidth, area.width);
    float height = std::min(float(t->fontSize) * 1.2f, area.height);
    // Where the text ends: 80 wide in an area of 200 gives 80 for left, 200 for right and (200 +
    // 80) / 2 = 140 for centred.
    float x = t->align == TextAlign::LEFT    ? width
              : t->align == TextAlign::RIGHT ? area.width
                                             : (area.width + width) / 2;
    float y = t->verticalAlign == TextVerticalAlign::TOP      ? area.height - height / 2
              : t->verticalAlign == TextVerticalAlign::BOTTOM ? height / 2
                                                              : area.height / 2;
    rect->sizeDelta = {caretWidth, height};
    rect->SetAnchoredPosition({x, y});
    if (auto* image = rect->Object().GetComponent<Image>()) image->color = t->color;
}

}  // namespace floe
