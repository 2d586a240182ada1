#include "CountryData.h"

#include "ListView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace floe {

void CountryData::Awake() {
    bg = Object().ChildComponent<Image>("Bg");
    flagImage = Object().ChildComponent<Image>("Bg/country");
    nameText = Object().ChildComponent<Text>("Bg/countryname");
    // Wired here rather than in scene data, so every copy of the template selects itself.
    if (auto* button = Object().GetComponent<Button>()) button->onClick.AddListener([this] { Select(); });
}

void CountryData::Fill(const PictureRef& flag, const std::string& name, std::string countryCode) {
    code = std::move(countryCode);
    if (flagImage) flagImage->picture.Set(flag);
    if (nameText) nameText->SetText(name);
}

void CountryData::Select() {
    if (ListView* list = ListView::Existing()) list->ChangeSelect(this);
}

}  // namespace floe
