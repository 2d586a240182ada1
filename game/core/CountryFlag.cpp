/*
 * Builds the list of flag pictures and a code index once, in the constructor; lookups then only
 * read them. With a placeholder sheet both stay empty and lookups return nothing.
 */
#include "CountryFlag.h"

#include "common/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/render/PictureLibrary.h"

namespace floe {

CountryFlag& CountryFlag::Instance() {
    static CountryFlag flags;
    return flags;
}

CountryFlag::CountryFlag() {
    auto sheet = PictureLibrary::Get(SHEET, "CountryFlag");
    if (sheet->IsPlaceholder()) return;
    const auto& slices = sheet->Slices();
    if (slices.empty()) Log::Error(std::string("Picture \"") + SHEET + "\" has no slices; no country has a flag");
    for (size_t i = 0; i < slices.size(); ++i) {
        // By position, so a slice is one picture whatever the names.
        sprites.push_back({SHEET, std::to_string(i)});
        // emplace keeps the first slice when a name occurs twice.
        if (!slices[i].name.empty()) dicCodeToIndex.emplace(slices[i].name, i);
    }
    // Assignment replaces a code's own slice, and the size check keeps the index inside sprites.
    if (SHARED_FLAG < sprites.size())
        for (const char* code : SHARING_CODES) dicCodeToIndex[code] = SHARED_FLAG;
}

std::optional<PictureRef> CountryFlag::GetSpriteByCountryCode(std::string_view code) const {
    auto it = dicCodeToIndex.find(AsciiUpper(code));
    if (it == dicCodeToIndex.end()) return std::nullopt;
    return sprites[it->second];
}

}  // namespace floe
