/*
 * Start writes the fixed texts and the waiting message, then asks the server for the achievements.
 * The reply comes back through a callback, which either puts the network error in the status line
 * or passes the list to Show. Show clears the status and builds one row per achievement from the
 * template.
 */
#include "AchievementsView.h"

#include "AchievementTexts.h"
#include "ServiceView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/online/HttpAchievementList.h"
#include "game/text/Language.h"

namespace floe {

void AchievementsView::Load(FieldReader& fields) { fields.Read("row", row); }

void AchievementsView::Start() {
    // Scene data may leave the row template unset; the default one then takes its place. If that
    // fails to load too, the row stays invalid and Show logs it.
    if (!row.Valid()) {
        if (auto loaded = Prefab::Load(DEFAULT_ROW)) row = *loaded;
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    ServiceView::SetText(Object(), ServiceView::TITLE, texts.achievements_title);
    ServiceView::SetText(Object(), ServiceView::CLOSE_TEXT, texts.close);
    ServiceView::SetText(Object(), ServiceView::STATUS, texts.fetching_data);
    // The view may be destroyed before the reply arrives, so the callback holds a handle, not the
    // bare pointer, and gives up when it yields null.
    Handle<AchievementsView> self(this);
    HttpAchievementList().Request({}, [self](const Http::AchievementListResult& result) {
        AchievementsView* view = self.Get();
        if (!view) return;
        if (!result.status || !result.data) {
            ServiceView::SetText(view->Object(), ServiceView::STATUS,
                                 Language::Instance()->GetLanguageConfig().network_error);
            return;
        }
        view->Show(result.data->achievements);
    });
}

void AchievementsView::Show(const std::vector<Http::AchievementModel>& achievements) {
    // Cleared before the checks below, so the waiting message goes even when no rows can be made.
    ServiceView::SetText(Object(), ServiceView::STATUS, "");
    GameObject* list = Object().FindChild(LIST);
    if (!list || !row.Valid()) {
        Log::Error(std::string("the achievements view has no ") + (list ? "row template" : LIST));
        return;
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    // Rows are added to whatever the list already holds; nothing here removes earlier ones.
    for (const Http::AchievementModel& achievement : achievements) {
        GameObject* line = row.Instantiate(&list->GetTransform());
        if (!line) return;
        line->SetName(achievement.key);
        if (Image* picture = line->ChildComponent<Image>("Picture")) {
            picture->SetPicture(AchievementTexts::Picture(achievement.key));
            // Only missing achievements are recoloured; a reached one keeps the template's own
            // colours.
            if (!achievement.reached) picture->color = MISSING_TINT;
        }
        if (Text* title = ServiceView::TextAt(*line, "Title")) {
            title->SetText(AchievementTexts::Text(achievement.key, texts));
            if (!achievement.reached) title->color = MISSING_TEXT;
        }
        ServiceView::SetText(*line, "Progress", std::to_string(achievement.progress) + "%");
        if (GameObject* mark = line->FindChild("Mark")) {
            mark->SetActive(achievement.reached);
            ServiceView::SetText(*line, "Mark", texts.achievement_reached);
        }
    }
}

}  // namespace floe
