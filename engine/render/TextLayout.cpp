/*
 * Breaks text into lines, splits each line into runs of one font face and one script, and renders
 * the runs into a white bitmap whose alpha holds the glyphs. Layout cuts the text at newlines and
 * gives each piece to a LineBuilder, which groups characters into clusters, picks a face for each,
 * finds the breaks and measures the runs. Render then draws the resulting block and must get the
 * same style, since positions and widths were measured with it.
 */
#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL.h>
#include <SDL_ttf.h>

#include "FontLibrary.h"
#include "Utf8.h"

namespace floe {
namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Characters that attach to the one before: combining accents, Thai vowels and tone marks above or
// below, zero-width joiners and variation selectors.
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || c == 0x0E31 || In(c, 0x0E34, 0x0E3A) ||
           In(c, 0x0E47, 0x0E4E) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) ||
           In(c, 0x20D0, 0x20FF) || In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) ||
           In(c, 0xE0100, 0xE01EF);
}

// The no-break space is not listed, so it neither allows a break nor gets trimmed.
bool IsSpace(char32_t c) { return c == 0x20 || c == 0x3000; }

// Characters between which a line may break (Chinese, Japanese, Korean, full-width forms).
bool IsWide(char32_t c) {
    return In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x30FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
           In(c, 0xAC00, 0xD7AF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x2FFFF);
}

// No line starts with these...
bool IsClosing(char32_t c) {
    static const std::u32string closing =
        U",.!?:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09"
        U"\u300D\u300F\u3011\u300B\u3009\u2019\u201D\u2026\u30FB\u30FC\u3005";
    return closing.find(c) != std::u32string::npos;
}
// ...and none ends with these.
bool IsOpening(char32_t c) {
    static const std::u32string opening = U"([{\uFF08\u300C\u300E\u3010\u300A\u3008\u2018\u201C";
    return opening.find(c) != std::u32string::npos;
}

// Thai vowels written before their consonant, and signs that never begin a syllable.
bool IsThaiLeading(char32_t c) { return In(c, 0x0E40, 0x0E44); }
bool IsThaiTrailing(char32_t c) { return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46; }

// A base character with its marks, the smallest unit that breaking and face choice handle, so an
// accent never parts from its letter. An empty script means the character goes with any script.
struct Cluster {
    size_t begin = 0, end = 0;  // bytes of the line
    char32_t base = 0;
    int face = 0;
    const char* script = "";
    bool space = false;
};

class LineBuilder {
public:
    LineBuilder(const std::string& line, const TextStyle& style, FontLibrary& fonts, int& missing)
        : line(line), style(style), fonts(fonts) {
        Clusterise(missing);
    }

    // Returns ranges of clusters, one per line. s is where the current line starts, and a to b is
    // the next piece that may not normally be split. With a wrap width of 100, \"ab cd\" measuring
    // 130 breaks before \"cd\" and gives (0, 3) and (3, 5).
    std::vector<std::pair<size_t, size_t>> Break() {
        std::vector<std::pair<size_t, size_t>> out;
        size_t n = clusters.size(), s = 0, a = 0;
        // An empty line still yields one range, so blank lines take up height.
        if (n == 0) return {{0, 0}};
        while (a < n) {
            size_t b = a + 1;
            while (b < n && !BreakBefore(b)) ++b;
            // Spaces at the end are left out of the measure, so they never push a word to the next
            // line.
            size_t e = TrimEnd(a, b);
            // The test s < a keeps a piece that is too wide by itself from producing an empty line
            // before it.
            if (style.wrapWidth > 0 && s < a && Measure(s, e) > style.wrapWidth) {
                out.emplace_back(s, a);
                s = a;
            }
            // The piece is wider than a whole line, so it is cut at emergency points, each time
            // after the longest part that fits.
            while (style.wrapWidth > 0 && s < e && Measure(s, e) > style.wrapWidth) {
                size_t k = s + 1, fit = 0;
                for (; k < e; ++k) {
                    if (!EmergencyBreakBefore(k)) continue;
                    if (Measure(s, k) > style.wrapWidth) break;
                    fit = k;
                }
                if (fit == 0) {  // not even one piece fits: take the smallest piece there is
                    fit = s + 1;
                    while (fit < e && !EmergencyBreakBefore(fit)) ++fit;
                }
                // Nothing is left to cut, so the rest stays on one line, wider than the limit.
                if (fit >= e) break;
                out.emplace_back(s, fit);
                s = fit;
            }
            a = b;
        }
        out.emplace_back(s, n);
        return out;
    }

    TextLine Build(size_t from, size_t to) {
        TextLine result;
        // Trimmed so that alignment goes by the visible text.
        result.runs = Runs(from, TrimEnd(from, to));
        int x = 0;
        for (auto& run : result.runs) {
            run.x = x;
            run.width = Width(run);
            x += run.width;
        }
        result.width = x;
        return result;
    }

    const std::set<int>& FacesUsed() const { return facesUsed; }

private:
    void Clusterise(int& missing) {
        std::vector<CodePoint> cps = Utf8::Decode(line);
        std::vector<std::vector<char32_t>> members;
        for (size_t i = 0; i < cps.size(); ++i) {
            // Whatever follows a zero-width joiner also joins, which keeps joined emoji in one
            // cluster. A mark at the start of a line has nothing to attach to and forms its own
            // cluster.
            bool joins = !clusters.empty() && (IsMark(cps[i].value) || (i > 0 && cps[i - 1].value == 0x200D));
            if (joins) {
                clusters.back().end = cps[i].offset + cps[i].length;
                members.back().push_back(cps[i].value);
                continue;
            }
            Cluster c;
            c.begin = cps[i].offset;
            c.end = cps[i].offset + cps[i].length;
            c.base = cps[i].value;
            c.space = IsSpace(c.base);
            c.script = TextLayout::ScriptOf(c.base);
            clusters.push_back(c);
            members.push_back({c.base});
        }
        int previousFace = -1;
        for (size_t i = 0; i < clusters.size(); ++i) {
            Cluster& c = clusters[i];
            // A face must have the base and all marks, so that one font can draw the cluster as a
            // whole.
            auto all = [&](int face) {
                for (char32_t cp : members[i])
                    if (!fonts.Provides(face, cp)) return false;
                return true;
            };
            int face = -1;
            // Spaces, digits and punctuation stay in the face around them when it has them.
            if (!*c.script && previousFace >= 0 && all(previousFace)) face = previousFace;
            for (int f = 0; face < 0 && f < int(fonts.Faces().size()); ++f)
                if (all(f)) face = f;
            // No face has the whole cluster, so one that has at least the base character is used.
            if (face < 0) face = fonts.FaceFor(c.base);
            // Face 0 stands in, and the cluster counts once as missing, however many marks it has.
            if (face < 0) {
                face = 0;
                ++missing;
            }
            c.face = face;
            previousFace = face;
            facesUsed.insert(face);
        }
    }

    // i must be at least 1. Spaces stay with the piece before them, so they end a line and do not
    // start the next. The space tests come before IsWide, whose range includes the ideographic
    // space.
    bool BreakBefore(size_t i) const {
        const Cluster& prev = clusters[i - 1];
        const Cluster& cur = clusters[i];
        if (cur.space) return false;
        if (prev.space) return true;
        if (IsOpening(prev.base) || IsClosing(cur.base)) return false;
        if (IsWide(prev.base) || IsWide(cur.base)) return true;
        return prev.base == '-';
    }

    // Looser than BreakBefore: it allows breaks inside words, but keeps Thai vowels with their
    // consonants and closing signs off the start of a line.
    bool EmergencyBreakBefore(size_t i) const {
        const Cluster& prev = clusters[i - 1];
        const Cluster& cur = clusters[i];
        return !cur.space && !IsThaiLeading(prev.base) && !IsThaiTrailing(cur.base) && !IsClosing(cur.base);
    }

    size_t TrimEnd(size_t from, size_t to) const {
        while (to > from && clusters[to - 1].space) --to;
        return to;
    }

    // Characters without a script join the run at hand, and a run that began with them takes the
    // first script that follows, so \"(abc\" is one Latin run. A change of face always starts a
    // new run.
    std::vector<TextRun> Runs(size_t from, size_t to) const {
        std::vector<TextRun> runs;
        for (size_t i = from; i < to; ++i) {
            const Cluster& c = clusters[i];
            bool fits = !runs.empty() && runs.back().face == c.face &&
                        (!*c.script || runs.back().script.empty() || runs.back().script == c.script);
            if (!fits) runs.push_back({c.face, "", "", 0, 0});
            if (*c.script && runs.back().script.empty()) runs.back().script = c.script;
            runs.back().text.append(line, c.begin, c.end - c.begin);
        }
        // Runs with no script at all get the standard code for common characters.
        for (auto& r : runs)
            if (r.script.empty()) r.script = "Zyyy";
        return runs;
    }

    // The script is a setting of the font, so it is set before every measurement, and Render sets
    // it the same way to get matching widths. A font or measuring failure counts as width 0.
    int Width(const TextRun& run) const {
        TTF_Font* font = fonts.Font(run.face, style.pixelSize, style.bold);
        if (!font) return 0;
        TTF_SetFontScriptName(font, run.script.c_str());
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // Whole runs are measured afresh for each range, because kerning and shaping make a text's
    // width differ from the sum of its characters.
    int Measure(size_t from, size_t to) const {
        int total = 0;
        for (const auto& run : Runs(from, to)) total += Width(run);
        return total;
    }

    // Both references must outlive the builder; Layout keeps them alive for its whole use.
    const std::string& line;
    const TextStyle& style;
    FontLibrary& fonts;
    std::vector<Cluster> clusters;
    std::set<int> facesUsed;
};

// Adds a run's glyph coverage into the white text bitmap (alpha "over" alpha).
void Composite(Bitmap& into, SDL_Surface* glyphs, int left, int top) {
    SDL_Surface* dst = into.Surface();
    const SDL_PixelFormat* f = glyphs->format;
    // Clips the glyphs to the bitmap: with left = -3 the first three columns are skipped.
    int x0 = std::max(0, -left), y0 = std::max(0, -top);
    int x1 = std::min(glyphs->w, dst->w - left), y1 = std::min(glyphs->h, dst->h - top);
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        auto* out = static_cast<Uint8*>(dst->pixels) + (top + y) * dst->pitch + size_t(left) * 4;
        for (int x = x0; x < x1; ++x) {
            Uint32 a = (in[x] & f->Amask) >> f->Ashift;
            if (a == 0) continue;
            Uint8* p = out + size_t(x) * 4;  // r, g, b, a
            // Only alpha changes, the colour stays white. Where runs or tight lines overlap,
            // coverage builds up without passing 255: 128 over 128 gives 191.
            p[3] = Uint8(a + p[3] * (255 - a) / 255);
        }
    }
}

}  // namespace

// Returns four-letter ISO 15924 codes. Digits, punctuation, spaces and scripts not listed give an
// empty string, which Runs treats as fitting any script. The multiplication and division signs are
// taken out of the Latin range for the same reason.
const char* TextLayout::ScriptOf(char32_t c) {
    if (In(c, 0x0E00, 0x0E7F)) return "Thai";
    if (In(c, 0x3040, 0x309F)) return "Hira";
    if (In(c, 0x30A0, 0x30FF)) return "Kana";
    if (In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF)) return "Hang";
    if (In(c, 0x2E80, 0x2FDF) || In(c, 0x3005, 0x3007) || In(c, 0x3021, 0x3029) || In(c, 0x3400, 0x4DBF) ||
        In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x2FFFF))
        return "Hani";
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0x00C0, 0x024F) && c != 0xD7 && c != 0xF7) ||
        In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF))
        return "Latn";
    if (In(c, 0x0370, 0x03FF)) return "Grek";
    if (In(c, 0x0400, 0x04FF)) return "Cyrl";
    return "";
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style) {
    TextBlock block;
    // Besides saving work, this keeps the line count at one or more for the height formula below.
    if (text.empty()) return block;
    FontLibrary& fonts = FontLibrary::Global();
    std::set<int> facesUsed;
    size_t start = 0;
    // The <= lets a text that ends in a newline have a last, empty line.
    while (start <= text.size()) {
        size_t newline = text.find('\n', start);
        std::string line(
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start));
        // Windows line ends leave a carriage return behind, which must not reach the font.
        std::erase(line, '\r');
        std::replace(line.begin(), line.end(), '\t', ' ');
        LineBuilder builder(line, style, fonts, block.missingGlyphs);
        for (auto [from, to] : builder.Break()) block.lines.push_back(builder.Build(from, to));
        facesUsed.insert(builder.FacesUsed().begin(), builder.FacesUsed().end());
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    // A text of blank lines uses no face, so the first one supplies the line height.
    if (facesUsed.empty()) facesUsed.insert(0);
    int skip = 0;
    for (int face : facesUsed) {
        TTF_Font* font = fonts.Font(face, style.pixelSize, style.bold);
        if (!font) continue;
        // All lines share the largest ascent, descent and skip of the faces used, so their spacing
        // is even. SDL_ttf gives the descent as a negative number.
        block.ascent = std::max(block.ascent, TTF_FontAscent(font));
        block.descent = std::max(block.descent, -TTF_FontDescent(font));
        skip = std::max(skip, TTF_FontLineSkip(font));
    }
    block.lineAdvance = std::max(1, int(std::lround(float(skip) * style.lineSpacing)));
    for (const auto& l : block.lines) block.width = std::max(block.width, l.width);
    // The last line adds its own height, not an advance: three lines with advance 40, ascent 30
    // and descent 8 need 2 * 40 + 38 = 118.
    block.height = int(block.lines.size() - 1) * block.lineAdvance + block.ascent + block.descent;
    return block;
}

// Returns null when there is nothing to show, such as a text of spaces, or when no bitmap can be
// made. Runs whose font or rendering fails are left out.
std::shared_ptr<Bitmap> TextLayout::Render(const TextBlock& block, const TextStyle& style) {
    if (block.width <= 0 || block.height <= 0) return nullptr;
    auto bitmap = Bitmap::Create(block.width, block.height);
    if (!bitmap) return nullptr;
    // Transparent white, so filtering at glyph edges never pulls in black.
    SDL_Surface* surface = bitmap->Surface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    FontLibrary& fonts = FontLibrary::Global();
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // Lines are aligned within the widest line, not the wrap width; placing the bitmap in a
        // rectangle is up to the caller.
        int lineX = style.align == TextAlign::LEFT    ? 0
                    : style.align == TextAlign::RIGHT ? block.width - line.width
                                                      : (block.width - line.width) / 2;
        int top = int(i) * block.lineAdvance;
        for (const TextRun& run : line.runs) {
            TTF_Font* font = fonts.Font(run.face, style.pixelSize, style.bold);
            if (!font) continue;
            TTF_SetFontScriptName(font, run.script.c_str());
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
            if (!glyphs) continue;
            // Moves fonts with a smaller ascent down so that all runs share a baseline: 24 in a
            // block with ascent 30 starts 6 rows lower.
            Composite(*bitmap, glyphs, lineX + run.x, top + block.ascent - TTF_FontAscent(font));
            SDL_FreeSurface(glyphs);
        }
    }
    return bitmap;
}

}  // namespace floe
