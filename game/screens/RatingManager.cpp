/*
 * Decides after a result whether to ask for a rating, and handles the answer. Rating reads and
 * advances counters in the settings store, kept under a key per day, and schedules ShowRatingView
 * when a prompt is due. RatingClick sets a flag kept per version that stops further prompts, while
 * RemindLater only hides the panel, so a later result may ask again.
 */
#include "RatingManager.h"

#include "ScreenParts.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/SettingsStore.h"
#include "engine/render/Text.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::SetText;
namespace {

SettingsStore& Store() { return SettingsStore::Shared(); }

void Put(const std::string& key, int value) {
    Status stored = Store().SetInt(key, value);
    if (!stored) Log::Error("cannot store " + key + ": " + stored.ErrorMessage());
}

}  // namespace

void RatingManager::Load(FieldReader& fields) { fields.Read("rating", rating); }

void RatingManager::Awake() {
    if (rating) rating->SetActive(false);
}

bool RatingManager::Showing() const { return rating && rating->ActiveSelf(); }

void RatingManager::Rating(float progress, float delayTime) {
    const std::string reviewKey = PrefsManager::DayKey(PrefsManager::DATE_REVIEW);
    const int reviews = Store().GetInt(reviewKey, 0);
    if (AppData::Instance().RequestDebug()) {
        Log::Info("Rating");
        Log::Info("GetReview = " + std::to_string(reviews));
    }
    const auto& user = AppData::Instance().UserModel();
    // A result that stops here is not counted as a play either: the day's prompts are used up,
    // this version was already answered, or no named user is known.
    if (reviews >= MAX_PROMPTS_A_DAY || Store().GetInt(PrefsManager::VersionKey(PrefsManager::SHOW_REVIEW), 0) != 0 ||
        !user || user->name.empty())
        return;
    const std::string playKey = PrefsManager::DayKey(PrefsManager::DATE_PLAY_TIMES);
    const int plays = Store().GetInt(playKey, 0) + 1;
    // Stored before the test below, so results that bring no prompt still move the count toward
    // the next one.
    Put(playKey, plays);
    // Goes on for the 10th, 20th and so on, or for a full result: 99.95 is within 0.1 of 100 and
    // prompts, 99.8 on a 7th play does not.
    if (plays % RESULTS_PER_PROMPT != 0 && std::fabs(progress - FULL_PROGRESS) >= FULL_TOLERANCE) return;
    // Counted when the prompt falls due, not when the panel appears.
    Put(reviewKey, reviews + 1);
    if (Device::PackageId() == PROMPTING_PACKAGE)
        Engine::Current().Calls().Delay(
            delayTime, [this] { ShowRatingView(); }, this, TimeBase::REAL);
}

void RatingManager::ShowRatingView() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    SetText(rating, "Box/Title", texts.rating_title);
    SetText(rating, "Box/SubTitle", texts.rating_subtitle);
    SetText(rating, "Rate/Text", texts.rating_rate);
    SetText(rating, "Later/Text", texts.rating_ratelater);
    if (rating) rating->SetActive(true);
}

void RatingManager::RatingClick() {
    const std::string& page = RunTimeControl::SelectedBuild().ratePage;
    Log::Info("RatingManager " + (page.empty() ? std::string("(no rate page)") : page));
    if (!page.empty()) {
        Status opened = Device::OpenUrl(page);
        if (!opened) Log::Warning("rate page not opened: " + opened.ErrorMessage());
    }
    if (rating) rating->SetActive(false);
    // Set whether or not a page was there to open.
    Put(PrefsManager::VersionKey(PrefsManager::SHOW_REVIEW), 1);
}

void RatingManager::RemindLater() {
    if (rating) rating->SetActive(false);
}

}  // namespace floe
