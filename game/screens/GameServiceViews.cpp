/*
 * Opens a view from its template path, or returns the one already in the scene.
 */
#include "GameServiceViews.h"

#include "AchievementsView.h"
#include "LeaderboardsView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace floe {

void GameServiceViews::Link() {
    // A function static lives until the program ends, so the registered pointer stays valid for
    // the whole run.
    static GameServiceViews views;
    GameServiceViewLink::Register(&views, nullptr);
}

void GameServiceViews::OpenAchievements() { Open(AchievementsView::TEMPLATE); }

void GameServiceViews::OpenLeaderboards() { Open(LeaderboardsView::TEMPLATE); }

GameObject* GameServiceViews::Open(const char* templatePath) {
    auto view = Prefab::Load(templatePath);
    if (!view) {
        Log::Error(view.ErrorMessage());
        return nullptr;
    }
    // The template's root name is the key for finding an open view.
    const std::string name = view->Node().value("name", "");
    if (GameObject* open = GameObject::Find(name); open && !open->IsDestroyed()) return open;
    return view->Instantiate();
}

}  // namespace floe
