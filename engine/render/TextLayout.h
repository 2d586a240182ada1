// Lays a text out in lines and draws it as white glyphs on transparent pixels (the colour is
// a tint when drawn, so recolouring never re-renders). Each character takes the first face of
// the font chain that has it; runs of one face and script are shaped together, so Thai marks
// sit on their letters. Lines break at spaces and between Chinese characters, and inside a
// word only when the word alone is wider than the line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"

namespace floe {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    int pixelSize = 36;
    bool bold = false;
    float lineSpacing = 1;
    int wrapWidth = 0;  // pixels; 0 keeps each line whole
    TextAlign align = TextAlign::CENTER;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    int face = 0;        // index in the font chain
    std::string script;  // ISO 15924 code given to the shaper ("Latn", "Thai", "Hani")
    std::string text;
    int x = 0;  // from the line's start
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0, height = 0;  // pixels
    int ascent = 0, descent = 0, lineAdvance = 0;
    int missingGlyphs = 0;  // characters no face of the chain has
};

class TextLayout {
public:
    static TextBlock Layout(std::string_view text, const TextStyle& style);
    // nullptr for an empty block.
    static std::shared_ptr<Bitmap> Render(const TextBlock& block, const TextStyle& style);
    // The script a character belongs to for shaping; empty for spaces, digits and punctuation.
    static const char* ScriptOf(char32_t codePoint);
};

}  // namespace floe
