// A text in the interface, laid out in its element's rectangle: font size in canvas units,
// colour, horizontal and vertical alignment, wrapping at the rectangle's width, line spacing,
// bold. Characters missing from the first font come from the next of the font chain. With
// minFontSize set, the size shrinks (down to it) until the text fits its rectangle. The
// text is laid out and rendered again only when the text, its style or its pixel size
// change; colour changes are free. By default a text does not catch the pointer.
#pragma once

#include <memory>
#include <string>

#include "TextLayout.h"
#include "UiGraphic.h"

namespace floe {

class Text : public UiGraphic {
public:
    Text() { raycastTarget = false; }

    int fontSize = 36;
    int minFontSize = 0;  // 0: never shrink
    bool bold = false;
    TextAlign align = TextAlign::CENTER;
    TextVerticalAlign verticalAlign = TextVerticalAlign::MIDDLE;
    bool wrap = true;
    float lineSpacing = 1;

    // Fields: "text", "fontSize", "minFontSize", "bold", "align" ("left", "center", "right"),
    // "verticalAlign" ("top", "middle", "bottom"), "wrap", "lineSpacing", "color", "raycastTarget".
    void Load(FieldReader& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The size the text needs in canvas units: unwrapped, or wrapped at the current width.
    Vec2 PreferredSize();
    // The last layout drawn (lines, runs and faces, missing glyphs) and how often it was made.
    const TextBlock& Block() const { return block; }
    int RenderCount() const { return renderCount; }
    int UsedFontSize() const { return usedFontSize; }

    void DrawUi(const UiNode& node, Painter& painter) override;

private:
    TextStyle StyleFor(int size, float canvasScale, float width) const;
    void Refresh(Vec2 rectSize, float canvasScale);

    std::string text;
    std::string renderedText;
    TextStyle renderedStyle;
    Vec2 renderedRect{-1, -1};
    int renderedMinFontSize = 0;
    TextBlock block;
    std::shared_ptr<Bitmap> bitmap;
    int renderCount = 0;
    int usedFontSize = 0;
};

}  // namespace floe
