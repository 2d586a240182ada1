// A one-line text entry. A click on it (interactable) gives it the focus; then typed text
// (Input::TypedText) is added at the end, Backspace takes the last character off (held, it
// repeats), and Return ends the edit. A press anywhere else, hiding it or making it
// non-interactable ends the edit too. The text shows in its Text child, the placeholder
// while the text is empty, and a blinking caret after the text while it has the focus.
// Scene data: {"type": "TextField", "text": "", "characterLimit": 12, "contentType":
// "standard" | "integer" | "decimal" | "alphanumeric", "textComponent": {"ref": "./Text"},
// "placeholder": {"ref": "./Placeholder"}} and the Selectable fields; without references
// it uses its children "Text" and "Placeholder".
#pragma once

#include <string>
#include <string_view>

#include "PointerClickHandler.h"
#include "SelectHandler.h"
#include "Selectable.h"
#include "UiEvent.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"

namespace floe {

enum class ContentType { STANDARD, INTEGER, DECIMAL, ALPHANUMERIC };

class TextField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    static constexpr float BACKSPACE_REPEAT_DELAY = 0.5f;
    static constexpr float BACKSPACE_REPEAT_INTERVAL = 0.05f;

    int characterLimit = 0;  // characters (code points); 0: no limit
    ContentType contentType = ContentType::STANDARD;
    float caretWidth = 3;           // canvas units
    float caretBlinkPeriod = 1.0f;  // real seconds; shown in the first half

    // Told the text after every change, typed or set by code.
    UiEvent<const std::string&> onValueChanged;
    // Told the text when an edit ends (Return, focus lost).
    UiEvent<const std::string&> onEndEdit;

    void Load(FieldReader& fields) override;

    const std::string& GetText() const { return text; }
    // Keeps only what the content type accepts, up to the limit.
    void SetText(std::string_view value);

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    Text* TextComponent() const { return textComponent.Get(); }
    UiGraphic* Placeholder() const { return placeholder.Get(); }
    // The caret's object (made on first focus), or nullptr.
    GameObject* Caret() const;
    bool CaretShown() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDeselect() override;

private:
    bool Accepts(char32_t codePoint, const std::string& before) const;
    // base followed by what input adds within the rules.
    std::string Filtered(std::string_view input, std::string base) const;
    void EraseLast();
    void Show();
    void PlaceCaret(double now);

    std::string text;
    Handle<Text> textComponent;
    Handle<UiGraphic> placeholder;
    Handle<UiRect> caret;
    bool focused = false;
    double blinkStart = 0, nextRepeat = 0;
    std::string measuredText = "\x01";  // what the caret offset was measured for
    float measuredWidth = 0;
};

}  // namespace floe
