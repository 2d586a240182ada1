// The country list of the start screen's country prompt. The first entry (`grid`) is also the
// template of the others; the network address's country, when known and flagged, takes it and
// is selected. TW, HK and MO are never listed below it. Optionally bounds a vertical
// DragScroll to the rows made.
//
// Scene data: {"type": "ListView", "grid": {"ref": "./Grid"}, "countryBg": "...",
// "countryBgSelect": "...", "scroll": {"ref": ".."}}
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/PictureRef.h"

namespace floe {

class CountryData;
class DragScroll;

class ListView : public SingleInstance<ListView> {
public:
    static constexpr const char* INSTANCE_NAME = "ListView";
    static constexpr Color sel{1 / 255.0f, 88 / 255.0f, 107 / 255.0f, 1};
    static constexpr Color selBgColor{72 / 255.0f, 173 / 255.0f, 182 / 255.0f, 1};

    void Load(FieldReader& fields) override;
    void Start() override;

    // Builds the list once; later calls do nothing.
    void Init();
    void ChangeSelect(CountryData* entry);

    const std::string& Code() const { return code; }
    CountryData* Selected() const { return select; }
    // The entries in list order, the template first.
    const std::vector<CountryData*>& Entries() const { return entries; }

private:
    CountryData* Entry(size_t index);
    void BoundScroll();

    CountryData* grid = nullptr;
    PictureRef countryBg, countryBgSelect;
    DragScroll* scroll = nullptr;
    Color unSel, unSelBgColor;
    CountryData* select = nullptr;
    std::string code;
    bool blInit = false;
    std::vector<CountryData*> entries;
};

}  // namespace floe
