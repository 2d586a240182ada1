// Opens the game service's views for the online layer (GameServiceViewLink): the
// achievements or the leaderboards template as a root of the running scene, on a canvas of
// its own. A view already open is brought back rather than opened twice.
#pragma once

#include "game/online/GameServiceViewLink.h"

namespace floe {

class GameObject;

class GameServiceViews : public GameServiceViewLink {
public:
    // Registers the views for the whole run (from RegisterGameComponents).
    static void Link();

    void OpenAchievements() override;
    void OpenLeaderboards() override;

    // The open view made from `templatePath`, else a new one; nullptr when it cannot be made.
    static GameObject* Open(const char* templatePath);
};

}  // namespace floe
