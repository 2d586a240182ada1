/*
 * Runs two countdowns over one shared counter, tick and callback. Show stores the caller's action
 * and starts the tick; Countdown lowers the counter and runs the stored action at the end.
 * FreeContinue breaks into the first countdown, and after a short delay ReliveCountdown swaps in
 * an action that starts play again and ticks anew. ReStart drops whatever is pending.
 */
#include "Relive.h"

#include "ScreenParts.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "game/core/Hero.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::SetText;
void Relive::Awake() {
    ReliveLink::Register(this, this);
    panel = Object().FindChild("Relive");
    if (!panel) return;
    box = panel->FindChild("Box");
    free = box ? box->FindChild("Free") : nullptr;
    if (GameObject* countdown = panel->FindChild("Second")) {
        secondRect = countdown->GetComponent<UiRect>();
        secondClips = countdown->GetComponent<Animation>();
        secondImage = countdown->FindChild("Image");
        secondText = countdown->ChildComponent<Text>("Text");
        // Remembers the scene's position, because FreeContinue moves the countdown and Show has to
        // put it back.
        if (secondRect) vecSecond = secondRect->AnchoredPosition();
    }
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    SetText(box, "Relive Desp", texts.relive_desp);
    SetText(free, "Hight/Free", texts.FREE);
    SetText(free, "Hight/Continue", texts.Continue);
    panel->SetActive(false);
}

bool Relive::Showing() const { return panel && panel->ActiveSelf(); }

bool Relive::Offering() const { return Showing() && box && box->ActiveSelf(); }

// Leaves the counter alone: it must already be back at 5, through ReStart or the end of a relive
// countdown.
void Relive::Show(std::function<void()> cancelAction) {
    callback = std::move(cancelAction);
    PlaceSecond(vecSecond);
    if (free) free->SetActive(true);
    if (box) box->SetActive(true);
    if (panel) panel->SetActive(true);
    ShowSecond();
    if (secondClips) {
        secondClips->Rewind();
        secondClips->Play();
    }
    StartTick();
}

void Relive::ReStart() {
    second = OFFER_SECONDS;
    StopTick();
    // Without this, a Continue pressed just before the restart would start its countdown in the
    // new run.
    if (countdownCall) Engine::Current().Calls().Cancel(countdownCall);
    countdownCall = 0;
    callback = nullptr;
    if (panel) panel->SetActive(false);
}

void Relive::Countdown() {
    // From 5, four ticks show 4, 3, 2 and 1; the fifth finds 1 and falls through to the end.
    if (second-- != 1) {
        ShowSecond();
        if (secondClips) {
            secondClips->Rewind("Second");
            secondClips->Play("Second");
        }
        return;
    }
    if (panel) panel->SetActive(false);
    StopTick();
    // The action may open the offer again (a later death), so it is taken out first.
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    if (action) action();
}

void Relive::FreeContinue() {
    if (!Offering()) return;
    // The callback is still the cancel action until ReliveCountdown replaces it, so no tick may
    // run in between.
    StopTick();
    // Hiding the box also ends Offering, so a second press does nothing.
    if (box) box->SetActive(false);
    countdownCall = Engine::Current().Calls().Delay(
        RELIVE_DELAY, [this] { ReliveCountdown(); }, this);
    if (Hero* hero = Hero::Existing()) hero->GameRelive();
    PlaceSecond({0, 0});
    if (panel) panel->SetActive(true);
    second = RELIVE_SECONDS;
    ShowSecond();
    if (secondClips) secondClips->Stop();
    if (secondImage) secondImage->GetTransform().localRotation = 0;
}

void Relive::ReliveCountdown() {
    // The call has fired, so its id must not be cancelled later.
    countdownCall = 0;
    if (secondClips) secondClips->Play();
    callback = [this] {
        // Refills the counter for the next offer, as Show does not.
        second = OFFER_SECONDS;
        if (Hero* hero = Hero::Existing()) hero->ReliveGameStart();
    };
    StartTick();
}

void Relive::StartTick() {
    // Keeps a single tick running, however often this is called.
    StopTick();
    tick = Engine::Current().Calls().Repeat(
        TICK, TICK, [this] { Countdown(); }, this);
}

void Relive::StopTick() {
    if (tick) Engine::Current().Calls().Cancel(tick);
    tick = 0;
}

void Relive::ShowSecond() {
    if (secondText) secondText->SetText(std::to_string(second));
}

void Relive::PlaceSecond(Vec2 at) {
    if (secondRect) secondRect->SetAnchoredPosition(at);
}

}  // namespace floe
