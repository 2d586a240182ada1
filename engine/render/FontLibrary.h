// The fonts texts are drawn with: a chain of faces tried per character, so one text can mix
// Latin, Vietnamese, Turkish, Thai and Chinese. Each face is opened once per pixel size.
// The default chain is what SystemFaces() finds: Noto Sans, Noto Sans Thai, WenQuanYi Micro
// Hei and DejaVu Sans as the last resort.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace floe {

struct FontFace {
    std::string name;
    std::string file;
    std::string boldFile;  // empty: the regular file drawn emboldened
    long index = 0;        // face inside a collection (.ttc)
};

class FontLibrary {
public:
    static FontLibrary& Global();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The faces of the default chain present on this machine; missing files are skipped.
    static std::vector<FontFace> SystemFaces();

    const std::vector<FontFace>& Faces() const { return faces; }
    // Replaces the chain (closing every opened font).
    void SetFaces(std::vector<FontFace> chain);

    // The face opened at a pixel size; nullptr when its file cannot be opened (logged once).
    TTF_Font* Font(int face, int pixelSize, bool bold);
    bool Provides(int face, char32_t codePoint);
    // The first face with a glyph for the code point, or -1.
    int FaceFor(char32_t codePoint);

private:
    FontLibrary();
    void CloseAll();

    std::vector<FontFace> faces;
    std::map<std::tuple<int, int, bool>, TTF_Font*> opened;
    std::unordered_map<char32_t, int> faceFor;
    std::vector<bool> reportedBroken;
    bool ready = false;
};

}  // namespace floe
