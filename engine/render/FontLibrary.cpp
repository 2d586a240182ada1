/*
 * Finds font files, opens them on demand and chooses a face for each character. The faces form a
 * chain in order of preference: FaceFor asks each in turn through Provides, which opens it with
 * Font. Opened fonts and chosen faces are both cached, and SetFaces empties both caches because
 * they refer to faces by their position in the chain.
 */
#include "FontLibrary.h"

#include <filesystem>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace floe {
namespace {
constexpr int PROBE_SIZE = 16;

struct Candidate {
    const char* name;
    std::vector<const char*> files;
    std::vector<const char*> boldFiles;
};

std::string FirstExisting(const std::vector<const char*>& files) {
    for (const char* f : files) {
        // With an error_code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}
}  // namespace

FontLibrary& FontLibrary::Global() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready) Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
    SetFaces(SystemFaces());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    CloseAll();
    if (ready) TTF_Quit();
}

std::vector<FontFace> FontLibrary::SystemFaces() {
    // The order is the order of preference: when two faces have a character, FaceFor picks the
    // earlier.
    static const std::vector<Candidate> candidates = {
        {"Noto Sans",
         {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/noto/NotoSans-Regular.ttf"},
         {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/noto/NotoSans-Bold.ttf"}},
        {"Noto Sans Thai",
         {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "/usr/share/fonts/noto/NotoSansThai-Regular.ttf"},
         {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "/usr/share/fonts/noto/NotoSansThai-Bold.ttf"}},
        {"WenQuanYi Micro Hei",
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"},
         {}},
        {"DejaVu Sans",
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}},
    };
    std::vector<FontFace> found;
    for (const auto& c : candidates) {
        std::string file = FirstExisting(c.files);
        if (file.empty()) continue;
        // A missing bold file leaves an empty path, which Font takes as the sign to embolden the
        // regular one.
        found.push_back({c.name, file, FirstExisting(c.boldFiles), 0});
    }
    return found;
}

void FontLibrary::CloseAll() {
    // Entries can be null, since Font also stores failed attempts.
    for (auto& [key, font] : opened)
        if (font) TTF_CloseFont(font);
    opened.clear();
    faceFor.clear();
}

void FontLibrary::SetFaces(std::vector<FontFace> chain) {
    CloseAll();
    faces = std::move(chain);
    reportedBroken.assign(faces.size(), false);
    if (faces.empty()) Log::Error("No font found for texts; install the packages in scripts/packages/render.txt");
}

// The library owns the font it returns; the pointer is valid only until the next SetFaces or the
// library's end. Returns nullptr for a face outside the chain, a size below 1 or a file that does
// not open.
TTF_Font* FontLibrary::Font(int face, int pixelSize, bool bold) {
    if (!ready || face < 0 || face >= int(faces.size()) || pixelSize < 1) return nullptr;
    auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = opened.find(key); it != opened.end()) return it->second;
    const FontFace& f = faces[size_t(face)];
    // Style is set only when bold is wanted and has no file of its own; emboldening a bold file
    // would thicken it twice.
    bool ownBold = bold && !f.boldFile.empty();
    const std::string& file = ownBold ? f.boldFile : f.file;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, f.index);
    if (font) {
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    } else if (!reportedBroken[size_t(face)]) {
        // One report per face, however many sizes fail to open.
        reportedBroken[size_t(face)] = true;
        Log::Error("Font \"" + file + "\" cannot be opened: " + TTF_GetError());
    }
    // A failure is stored as null too, so the same request does not go back to the disk each time.
    opened[key] = font;
    return font;
}

bool FontLibrary::Provides(int face, char32_t cp) {
    TTF_Font* font = Font(face, PROBE_SIZE, false);
    return font && TTF_GlyphIsProvided32(font, Uint32(cp)) != 0;
}

int FontLibrary::FaceFor(char32_t cp) {
    if (auto it = faceFor.find(cp); it != faceFor.end()) return it->second;
    int found = -1;
    for (int i = 0; i < int(faces.size()) && found < 0; ++i)
        if (Provides(i, cp)) found = i;
    // Stores -1 as well, so a character that no face has is searched for only once per chain.
    faceFor[cp] = found;
    return found;
}

}  // namespace floe
