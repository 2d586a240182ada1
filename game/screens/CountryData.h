// One entry of the country list: its background "Bg", flag "Bg/country" and name
// "Bg/countryname", and the code it stands for. Its button selects it in the list.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/PictureRef.h"

namespace floe {

class Image;
class Text;

class CountryData : public Component {
public:
    void Awake() override;

    void Fill(const PictureRef& flag, const std::string& name, std::string countryCode);
    void Select();

    const std::string& Code() const { return code; }
    Image* Background() const { return bg; }
    Image* Flag() const { return flagImage; }
    Text* Name() const { return nameText; }

private:
    std::string code;
    Image* bg = nullptr;
    Image* flagImage = nullptr;
    Text* nameText = nullptr;
};

}  // namespace floe
