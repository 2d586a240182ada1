/*
 * Fetches the two ranking lists page by page and draws them, together with the player's own row
 * and the banner of the world-wide goal. Opening or switching tabs goes through Select, which asks
 * for the first page when the list has none; the reply comes back through Reply, which moves the
 * page counters, then fills the own row and the list rows. Both lists run through the same code,
 * with a List holding what differs and the paging state. Awake has to come first, because it finds
 * the parts and records the tab looks and text layout that later calls switch between. Close
 * resets the paging but keeps the row objects for the next opening.
 */
#include "Ranking.h"

#include <algorithm>
#include <cctype>

#include "HintDialog.h"
#include "RankingDragEnd.h"
#include "RankingFigures.h"
#include "RankingGuard.h"
#include "ScreenParts.h"
#include "engine/anim/Animation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/SettingsStore.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "game/core/CountryFlag.h"
#include "game/core/JsonManager.h"
#include "game/online/HttpCommon.h"
#include "game/online/HttpCountryRanking.h"
#include "game/online/HttpPersonRanking.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::Child;
using ScreenParts::ChildOf;
using ScreenParts::SetText;
using ScreenParts::Show;

namespace {

std::string Upper(std::string code) {
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

bool SharesChinasRow(const std::string& upperCode) {
    return upperCode == "TW" || upperCode == "HK" || upperCode == "MO";
}

void SetPicture(GameObject* parent, const char* path, const std::string& picture) {
    if (Image* image = ChildOf<Image>(parent, path)) {
        image->SetPicture(picture);
        // The size is taken from the picture, so this has to follow SetPicture.
        image->SetNativeSize();
    }
}

void SetColor(GameObject* parent, const char* path, Color color) {
    if (Image* image = ChildOf<Image>(parent, path)) image->color = color;
}

}  // namespace

void Ranking::Load(FieldReader& fields) {
    fields.Read("numbers", numbers);
    fields.Read("banners", banners);
    fields.Read("gridPersion", persion.grid);
    fields.Read("gridCountry", country.grid);
    // Either no rank pictures or exactly three; ShowRankCell falls back to digits when there are
    // none.
    if (!numbers.empty() && numbers.size() != 3) fields.Fail("numbers", "the rank pictures are 3");
}

void Ranking::FindList(List& list) {
    list.panel = Object().FindChild(list.path);
    const char* name = list.tab == Tab::PERSION ? "RankPersion" : "RankCountry";
    list.grids = Child(list.panel, (std::string(name) + "/Grids").c_str());
    list.me = Child(list.panel, "Me");
    if (!list.panel || !list.grids || !list.me)
        Log::Error(std::string("the ranking panel lacks parts of ") + list.path);
    // ShowRankChange moves and resizes this text, so the layout it starts with is kept here to be
    // put back later.
    if (UiRect* text = ChildOf<UiRect>(list.me, "Sort/Text")) {
        list.sortTextPosition = text->AnchoredPosition();
        list.sortTextSize = text->sizeDelta;
    }
    if (UiRect* sort = ChildOf<UiRect>(list.me, "Sort")) list.sortSize = sort->sizeDelta;
}

void Ranking::Awake() {
    FindList(persion);
    FindList(country);
    loading = Object().FindChild("Loading");
    if (Transform* parent = Object().GetTransform().Parent()) logo = parent->Object().FindChild("LogoAndYear/LOGO");
    // The panel is laid out with the personal tab selected, so the two tabs as they stand supply
    // the selected and unselected looks. They must be read before Select first repaints them.
    if (Image* tab = ChildOf<Image>(&Object(), "TabPersion")) selectedPicture = tab->picture.Ref();
    if (Image* tab = ChildOf<Image>(&Object(), "TabCountry")) unselectedPicture = tab->picture.Ref();
    if (Text* text = ChildOf<Text>(&Object(), "TabPersion/Text")) selectedColor = text->color;
    if (Text* text = ChildOf<Text>(&Object(), "TabCountry/Text")) unselectedColor = text->color;

    countryCode = Upper(PrefsManager::GetCountryCode().value_or(""));
    // Same folding as in FillRows, so the player's own row and the list rows show one name for
    // these codes.
    if (SharesChinasRow(countryCode)) countryCode = "CN";
    const std::string countryName = JsonManager::Instance().GetCountryNameByCode(countryCode);
    const auto flag = CountryFlag::Instance().GetSpriteByCountryCode(countryCode);
    for (List* list : {&persion, &country}) {
        SetText(list->me, "Country/Text", countryName);
        if (Image* image = ChildOf<Image>(list->me, "Country/Image"); image && flag) image->picture.Set(*flag);
    }
    SetTabCaptions();
    lastLang = PrefsManager::GetLang();
    Object().SetActive(false);  // until the start screen opens it
}

void Ranking::SetTabCaptions() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    SetText(&Object(), "TabPersion/Text", texts.personal);
    SetText(&Object(), "TabCountry/Text", texts.country_and_region);
}

// While the panel is open this only switches tabs; Open would also refresh the banner and show the
// loading indicator.
void Ranking::PersionRanking() {
    if (Object().ActiveSelf()) return Select(Tab::PERSION);
    Open(Tab::PERSION);
}

void Ranking::CountryRanking() {
    if (Object().ActiveSelf()) return Select(Tab::COUNTRY);
    Open(Tab::COUNTRY);
}

void Ranking::Open(Tab tab) {
    Object().SetActive(true);
    // The captions were set in Awake, so they are renewed only if the language has changed since
    // then or since the last opening that noticed a change.
    if (PrefsManager::GetLang() != lastLang) {
        SetTabCaptions();
        lastLang = PrefsManager::GetLang();
    }
    Select(tab);
    ReSetProgress();
    ShowLoading(true);
    Show(logo, false);
}

void Ranking::Select(Tab tab) {
    // RequestNextPage reads this, so scrolling fetches more of the list on show.
    visible = tab;
    for (List* list : {&persion, &country}) {
        const bool selected = list->tab == tab;
        const char* name = list->tab == Tab::PERSION ? "TabPersion" : "TabCountry";
        if (Image* image = ChildOf<Image>(&Object(), name))
            image->picture.Set(selected ? selectedPicture : unselectedPicture);
        if (Text* text = ChildOf<Text>(&Object(), (std::string(name) + "/Text").c_str()))
            text->color = selected ? selectedColor : unselectedColor;
        Show(list->panel, selected);
    }
    List& list = Of(tab);
    // -1 means nothing has been loaded since the panel opened, so the first page is requested;
    // otherwise the rows already fetched serve again.
    if (list.totalPages == -1) return Request(list);
    for (GameObject* row : list.rows) row->SetActive(true);
}

void Ranking::RequestNextPage() { Request(Of(visible)); }

void Ranking::Request(List& list) {
    // page is the next page to fetch. With 3 pages in all, page is 4 once the third has arrived,
    // and further scrolling sends nothing.
    if (list.totalPages != -1 && list.totalPages < list.page) return;
    if (!HttpCommon::ISNetworkReachable()) {
        ShowLoading(false);
        const std::string& message = Language::Instance()->GetLanguageConfig().no_network;
        if (HintDialog* dialog = HintDialog::Existing()) return dialog->ShowMessage(message);
        return Log::Warning("rankings: " + message);
    }
    ShowLoading(true);
    HttpFields fields{{"page", std::to_string(list.page)}, {"pageSize", std::to_string(RankingGuard::PAGE_SIZE)}};
    // The reply can arrive after the panel is gone, so the callback holds a handle and a copy of
    // the tab instead of a reference into the panel.
    Handle<Ranking> self(this);
    const Tab tab = list.tab;
    auto reply = [self, tab](const Http::PersonRankingResult& result) {
        if (Ranking* ranking = self.Get()) ranking->Reply(tab, result);
    };
    if (tab == Tab::PERSION)
        HttpPersonRanking().Request(std::move(fields), reply);
    else
        HttpCountryRanking().Request(std::move(fields), reply);
}

void Ranking::Reply(Tab tab, const Http::PersonRankingResult& result) {
    ShowLoading(false);
    // A failed reply leaves page and totalPages untouched, so the next request asks for the same
    // page again.
    if (!result.status || !result.data) return;
    const char* name = tab == Tab::PERSION ? "personal" : "country";
    auto checked = RankingGuard::Checked(*result.data, name);
    if (!checked) return;
    List& list = Of(tab);
    // Counted from the page the reply names, not from the old counter, so the same page arriving
    // twice does not skip one.
    list.page = checked->page + 1;
    list.totalPages = checked->totalPages;
    list.user = checked->user;
    ShowOwnRow(list, checked->page == 1);
    FillRows(list, checked->list);
}

void Ranking::ShowOwnRow(List& list, bool firstPage) {
    const Http::User& user = list.user;
    if (list.tab == Tab::PERSION) SetText(list.me, "Username", user.name);
    ShowRankChange(list, firstPage);
    GameObject* sort = Child(list.me, "Sort");
    // A rank of 0 means no place in the list and shows as a dash; ShowRankCell expects ranks from
    // 1 up.
    if (user.sort == 0) {
        SetText(sort, "Text", "-");
        Show(Child(sort, "Text"), true);
        Show(Child(sort, "Image"), false);
    } else {
        ShowRankCell(sort, user.sort);
    }
    SetText(list.me, "Energy/Text", RankingFigures::Energy(user.energy));
    if (list.tab == Tab::COUNTRY) SetText(list.me, "Energy/Percent", RankingFigures::Percent(user.percent));
}

// Compares the rank with the one stored at the last look, then stores the new one. Without a key
// for the user, nothing is compared or stored.
void Ranking::ShowRankChange(List& list, bool firstPage) {
    auto key = PrefsManager::UserKey(list.rankKey);
    if (!key) return;
    SettingsStore& store = SettingsStore::Shared();
    const int stored = store.GetInt(*key, 0);
    const int rank = list.user.sort;
    GameObject* change = Child(list.me, "Sort/Change");
    UiRect* text = ChildOf<UiRect>(list.me, "Sort/Text");
    if (stored != 0 && stored != rank) {
        // A smaller rank number is better: from 12 to 9 gives a rise of 3, in the rise colour with
        // the arrow upright, while 9 to 12 gives -3 and turns the arrow over. The 64-bit
        // difference cannot overflow, and it is clamped before going back to int.
        const int64_t rise = int64_t(stored) - rank;
        SetColor(change, "Image", rise >= 1 ? RISE : FALL);
        if (GameObject* arrow = Child(change, "Image")) arrow->GetTransform().localRotation = rise >= 1 ? 0.f : 180.f;
        SetText(change, "Text", RankingFigures::Change(int(std::clamp<int64_t>(rise, -INT32_MAX, INT32_MAX))));
        if (text) {
            text->sizeDelta = list.sortTextSize;
            text->SetAnchoredPosition(list.sortTextPosition);
        }
        Show(change, true);
    } else if (firstPage) {
        Show(change, false);
        if (text) {
            text->sizeDelta = list.sortSize;
            text->SetAnchoredPosition({0, 0});
        }
    }
    if (Status put = store.SetInt(*key, rank); !put) Log::Error("cannot store " + *key + ": " + put.ErrorMessage());
}

void Ranking::ShowRankCell(GameObject* cell, int rank) {
    // Ranks 1 to 3 use a picture if there is one. Image and text share the cell, so exactly one of
    // them is shown.
    const bool picture = rank <= 3 && size_t(rank) <= numbers.size();
    if (picture)
        SetPicture(cell, "Image", numbers[size_t(rank - 1)]);
    else
        SetText(cell, "Text", std::to_string(rank));
    Show(Child(cell, "Image"), picture);
    Show(Child(cell, "Text"), !picture);
}

void Ranking::FillRows(List& list, const std::vector<Http::User>& rows) {
    if (!list.grids || !list.grid.Valid()) return Log::Error("the ranking list has no rows' parent or template");
    // Counted before the loop, so rows added on the way do not affect the choice below. With 20
    // rows made, rank 21 gets a new row and rank 5 reuses rows[4].
    const size_t madeBefore = list.rows.size();
    for (const Http::User& entry : rows) {
        std::string code = Upper(entry.countryCode);
        if (SharesChinasRow(code)) {
            // The country list leaves these entries out; the personal list keeps the player and
            // shows the row under CN.
            if (list.tab == Tab::COUNTRY) continue;
            code = "CN";
        }
        const size_t rank = size_t(entry.sort);
        GameObject* row = nullptr;
        if (madeBefore < rank) {
            row = list.grid.Instantiate(&list.grids->GetTransform());
            if (!row) return Log::Error("cannot make a ranking row");
            list.rows.push_back(row);
        } else {
            row = list.rows[rank - 1];
        }
        row->SetName(std::to_string(rank));
        // Close switched the reused rows off, so each has to be switched on again as it is filled.
        row->SetActive(true);
        ShowRankCell(Child(row, "Bg/Sort"), entry.sort);
        SetText(row, "Bg/Country/Text", JsonManager::Instance().GetCountryNameByCode(code));
        if (list.tab == Tab::COUNTRY)
            SetText(row, "Bg/Energy/Percent", RankingFigures::Percent(entry.percent));
        else
            SetText(row, "Bg/userName", entry.name);
        SetText(row, "Bg/Energy/Text", RankingFigures::Energy(entry.energy));
    }
}

void Ranking::Close() {
    Show(logo, true);
    for (List* list : {&persion, &country}) {
        // To the top while the rows still give the list its length.
        if (!list->drag)
            list->drag =
                ChildOf<RankingDragEnd>(list->panel, list->tab == Tab::PERSION ? "RankPersion" : "RankCountry");
        if (list->drag) list->drag->ResetPosition();
        for (GameObject* row : list->rows) row->SetActive(false);
        // Back to the unloaded state, which makes the next Select fetch from page 1.
        list->page = 1;
        list->totalPages = -1;
    }
    Object().SetActive(false);
}

void Ranking::ReSetProgress() {
    const int64_t global = PrefsManager::GetEnergyGlobal();
    // The banner depends on the stored world-wide total, so an unchanged total needs no redraw.
    if (global == lastGlobal) return;
    lastGlobal = global;
    auto current = AppData::Instance().Stage();
    if (!current) return;
    stage = *current;
    GameObject* banner = Object().FindChild("Background/Banner");
    GameObject* panel = Child(banner, "Panel");
    const size_t marks = panel ? panel->Children().size() : 0;
    // One mark per child of the panel, the children being named from 1 up. An end of 1000 with 5
    // marks gives 200, 400 and so on to 1000; the division drops any remainder.
    const int64_t step = marks == 0 ? 0 : stage.endNumber / int64_t(marks);
    for (size_t i = 1; i <= marks; ++i)
        SetText(panel, std::to_string(i).c_str(), RankingFigures::GoalMark(step * int64_t(i)));
    // Stages count from 1. A stage beyond the last banner keeps the last one: stage 7 with 5
    // banners uses index 4.
    if (!banners.empty() && stage.stage >= 1)
        SetPicture(banner, "Banner", banners[size_t(std::min<int>(stage.stage, int(banners.size())) - 1)]);
    if (UiRect* bar = ChildOf<UiRect>(banner, "progress")) {
        const double ratio = stage.endNumber > 0 ? std::min(1.0, double(global) / double(stage.endNumber)) : 0;
        const double rate = PROGRESS_DEFAULT_WIDTH / PROGRESS_DEFAULT_ALL_WIDTH;
        // The bar does not shrink below its default width of 20. Half the goal gives 660 of 1320,
        // but 1% would give 13.2 and is drawn as 20.
        bar->sizeDelta.x = ratio >= rate ? float(ratio * PROGRESS_DEFAULT_ALL_WIDTH) : PROGRESS_DEFAULT_WIDTH;
    }
}

void Ranking::ShowLoading(bool shown) {
    Show(loading, shown);
    if (!shown || !loading) return;
    if (Animation* animation = loading->GetComponent<Animation>()) animation->Play();
}

}  // namespace floe
