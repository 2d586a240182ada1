// The rating prompt: now and then after a result it asks the player to rate the game. Today's
// results are counted; the tenth of a day and every full (100 %) result trigger it, at most
// three times a day and never again once the player chose to rate this version. Only the
// "com.gleamtide.floe" build shows it (the counts advance in every build). Rate opens the
// game's page of the build (ratePage) in the browser.
#pragma once

#include "engine/core/SingleInstance.h"

namespace floe {

class GameObject;

class RatingManager : public SingleInstance<RatingManager> {
public:
    static constexpr const char* INSTANCE_NAME = "RatingManager";
    static constexpr const char* PROMPTING_PACKAGE = "com.gleamtide.floe";
    static constexpr int MAX_PROMPTS_A_DAY = 3;
    static constexpr int RESULTS_PER_PROMPT = 10;
    static constexpr float FULL_PROGRESS = 100;
    static constexpr float FULL_TOLERANCE = 0.1f;

    void Load(FieldReader& fields) override;
    void Awake() override;

    // A result of this progress (percent); the prompt shows `delayTime` seconds later when due.
    void Rating(float progress, float delayTime);
    void ShowRatingView();
    void RatingClick();
    void RemindLater();

    bool Showing() const;

private:
    GameObject* rating = nullptr;  // the prompt panel
};

}  // namespace floe
