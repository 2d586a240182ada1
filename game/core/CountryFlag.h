// The flags of the countries: every slice of the sheet "Country/country_flag", in the sheet's
// order, found by the slice's name (a country code). TW, HK and MO show the flag at position
// 57 of the sheet instead of their own. Made on first use from the current data folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PictureRef.h"

namespace floe {

class CountryFlag {
public:
    static constexpr const char* SHEET = "Country/country_flag";
    static constexpr size_t SHARED_FLAG = 57;
    static constexpr const char* SHARING_CODES[] = {"TW", "HK", "MO"};

    static CountryFlag& Instance();
    // Reads the sheet now (tests rebuild the instance after changing the data folder).
    CountryFlag();

    // Case-blind: the code is upper-cased first. None for a code without a flag.
    std::optional<PictureRef> GetSpriteByCountryCode(std::string_view code) const;
    const std::vector<PictureRef>& Sprites() const { return sprites; }

private:
    std::vector<PictureRef> sprites;
    std::map<std::string, size_t, std::less<>> dicCodeToIndex;
};

}  // namespace floe
