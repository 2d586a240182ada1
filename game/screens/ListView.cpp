/*
 * Builds the country entries and keeps track of the selected one. Init places the network
 * address's country first when it has a name and a flag, adds the rest from the JSON list, then
 * selects that first country and bounds the drag. Entry hands out the scene's own entry before
 * making copies, and ChangeSelect moves the highlight.
 */
#include "ListView.h"

#include <algorithm>

#include "CountryData.h"
#include "DragScroll.h"

#include "common/AsciiCase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/ui/GridLayout.h"
#include "game/core/CountryFlag.h"
#include "game/core/JsonManager.h"
#include "game/store/AppData.h"
#include "game/store/RunTimeControl.h"

namespace floe {

namespace {

bool SharesChinasFlag(const std::string& upperCode) {
    return std::ranges::any_of(CountryFlag::SHARING_CODES, [&](const char* c) { return upperCode == c; });
}

}  // namespace

void ListView::Load(FieldReader& fields) {
    fields.Read("grid", grid);
    fields.Read("countryBg", countryBg);
    fields.Read("countryBgSelect", countryBgSelect);
    fields.Read("scroll", scroll);
}

void ListView::Start() { Init(); }

void ListView::Init() {
    if (blInit) return;
    // Set before the work, so an attempt that ends early for want of a grid or a list is not
    // repeated.
    blInit = true;
    if (!grid) {
        Log::Warning("country list without its first entry");
        return;
    }
    // The plain colours are read while nothing is selected yet, because ChangeSelect overwrites
    // them on the entry it highlights.
    if (Text* name = grid->Name()) unSel = name->GetColor();
    if (Image* bg = grid->Background()) unSelBgColor = bg->GetColor();

    auto list = JsonManager::Instance().CountryList();
    if (!list) return;  // logged by the reader
    const auto& info = AppData::Instance().GameInfo();
    // Stays empty without game info, and then no country is placed first.
    const std::string ipCode = info ? AsciiUpper(info->ipCountryCode) : std::string();
    const std::string ipName = JsonManager::Instance().GetCountryNameByCode(ipCode);
    const CountryFlag& flags = CountryFlag::Instance();
    const bool china = RunTimeControl::Instance()->build.isLocationChina;

    bool ipFirst = false;
    if (!ipCode.empty() && !ipName.empty())
        if (auto flag = flags.GetSpriteByCountryCode(ipCode)) {
            Entry(0)->Fill(*flag, ipName, ipCode);
            ipFirst = true;
        }
    for (const Country& country : (*list)->countrylist) {
        const std::string upper = AsciiUpper(country.code);
        if (SharesChinasFlag(upper) || country.code == ipCode) continue;
        auto flag = flags.GetSpriteByCountryCode(country.code);
        if (!flag) continue;
        // The current size as index asks for the next entry. With no country placed first it is 0
        // and gives the template itself; with one placed it is 1 and gives the first copy.
        CountryData* entry = Entry(entries.size());
        if (entry) entry->Fill(*flag, china ? country.cn_name : country.name, country.code);
    }
    // Selected only after the copies are made, since a copy of a highlighted template would carry
    // the highlight with it. Otherwise nothing is selected and Code() stays empty.
    if (ipFirst) ChangeSelect(entries.front());
    BoundScroll();
}

CountryData* ListView::Entry(size_t index) {
    if (index < entries.size()) return entries[index];
    CountryData* entry = grid;
    if (!entries.empty()) {
        // The copy goes under the template's own parent, beside it, and holds the template's
        // content until the caller fills it.
        GameObject* copy = Prefab::Copy(grid->Object(), grid->Object().GetTransform().Parent());
        entry = copy ? copy->GetComponent<CountryData>() : nullptr;
        if (!entry) return nullptr;
    }
    entries.push_back(entry);
    return entry;
}

void ListView::ChangeSelect(CountryData* entry) {
    if (!entry) return;
    // The old entry is restored before the new one is coloured, so choosing the selected entry
    // again leaves it highlighted.
    if (select) {
        if (Image* bg = select->Background()) {
            bg->SetColor(unSelBgColor);
            bg->picture.Set(countryBg);
        }
        if (Text* name = select->Name()) name->SetColor(unSel);
    }
    if (Image* bg = entry->Background()) {
        bg->SetColor(selBgColor);
        bg->picture.Set(countryBgSelect);
    }
    if (Text* name = entry->Name()) name->SetColor(sel);
    select = entry;
    code = entry->Code();
}

// The drag may move the rows up until the last one shows at the bottom of the view.
void ListView::BoundScroll() {
    auto* layout = Object().GetComponent<GridLayout>();
    auto* view = scroll ? scroll->Object().GetComponent<UiRect>() : nullptr;
    if (!layout || !view) return;
    const float rows = float(entries.size());
    // Three rows of 50 with spacing 5 and paddings of 10 and 10 give 20 + 150 + 10 = 180. The
    // clamp keeps an empty list from counting a negative gap.
    const float height = layout->padding[2] + layout->padding[3] + rows * layout->cellSize.y +
                         std::max(0.0f, rows - 1) * layout->spacing.y;
    scroll->minPosition = 0;
    // In a view 100 high, those 180 allow a drag of 80; rows that fit give 0, so there is nothing
    // to drag.
    scroll->maxPosition = std::max(0.0f, height - view->Size().y);
}

}  // namespace floe
