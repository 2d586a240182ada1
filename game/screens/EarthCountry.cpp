/*
 * Picks the planet's flag from the player's state and the server's game information; Show can be
 * called again whenever either changes.
 */
#include "EarthCountry.h"

#include "Ranking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "game/core/CountryFlag.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe {

void EarthCountry::Awake() { flag = Object().ChildComponent<Image>("Flag"); }

void EarthCountry::Start() { Show(); }

void EarthCountry::Show() {
    if (!flag) return;
    if (PrefsManager::CanRename()) {
        flag->Object().SetActive(false);
        return;
    }
    const auto& info = AppData::Instance().GameInfo();
    // Without game information the flag is left exactly as it was, neither shown nor hidden.
    if (!info) return;
    if (auto picture = CountryFlag::Instance().GetSpriteByCountryCode(info->rankCountryCode))
        flag->picture.Set(*picture);
    else
        Log::Warning("no flag for the ranking country \"" + info->rankCountryCode + "\"");
    // Reached for an unknown country code too, with the picture the flag already had.
    flag->Object().SetActive(true);
}

void EarthCountry::OpenCountryRanking() {
    if (Ranking* ranking = Ranking::Existing()) ranking->CountryRanking();
}

}  // namespace floe
