// The relive offer of the game scene: after a death past a relive pillar, a panel counts down
// from 5; Continue puts the hero back on the relive pillar and a second countdown from 3 leads
// into play again; letting the first run out ends the run through the caller's action.
// Free, and open any number of times in a run. Registers itself as the ReliveLink.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SingleInstance.h"
#include "game/core/ReliveLink.h"

namespace floe {

class Animation;
class GameObject;
class Text;
class UiRect;

class Relive : public SingleInstance<Relive>, public ReliveLink {
public:
    static constexpr const char* INSTANCE_NAME = "Relive";
    static constexpr int OFFER_SECONDS = 5;
    static constexpr int RELIVE_SECONDS = 3;
    static constexpr float TICK = 1.0f;
    static constexpr float RELIVE_DELAY = 0.5f;  // from Continue to the relive countdown

    void Awake() override;

    // Opens the offer; `cancelAction` runs when it runs out.
    void Show(std::function<void()> cancelAction) override;
    void FreeContinue();
    // A new run: the countdown is back at 5 (and an offer left open by a restart is closed, so
    // its time-out cannot end the new run).
    void ReStart() override;

    int Second() const { return second; }
    bool Showing() const;
    bool Offering() const;  // the offer box (with Continue) is up

private:
    void Countdown();
    void StartTick();
    void StopTick();
    void ReliveCountdown();
    void ShowSecond();
    void PlaceSecond(Vec2 at);

    int second = OFFER_SECONDS;
    std::function<void()> callback;
    Vec2 vecSecond;
    GameObject* panel = nullptr;
    GameObject* box = nullptr;
    GameObject* free = nullptr;
    UiRect* secondRect = nullptr;
    Text* secondText = nullptr;
    Animation* secondClips = nullptr;
    GameObject* secondImage = nullptr;
    CallId tick = 0;
    CallId countdownCall = 0;
};

}  // namespace floe
