/*
 * Turns the touches of each frame into calls on the hero, telling the tutorial first. Update drops
 * out early when there is no hero, the run is paused or the game is over, then handles the start
 * and the fall before it looks at gestures. Two flags carry state between frames: isTouchScreen
 * lets a held finger act once, and isTap blocks further actions after a two-finger one.
 */
#include "ButtonAction.h"

#include "GameController.h"
#include "Halo.h"
#include "Hero.h"
#include "RunLink.h"
#include "TutorialLink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/store/RunTimeControl.h"

namespace floe {

void ButtonAction::Awake() { Input::multiTouchEnabled = true; }

void ButtonAction::Update() {
    Hero* hero = Hero::Existing();
    RunLink* run = RunLink::Current();
    if (!hero || (run && run->Paused()) || hero->IsGameOver()) return;
    // The touch that starts the run does nothing else in this frame, as the return skips the
    // gesture code.
    if (!hero->IsGameBegin()) {
        if (Input::PointerDown() && Input::TouchCount() > 0) {
            vecLeft = Input::GetTouch(0).position;
            if (Halo* halo = Halo::Existing()) halo->ShowLeft(true);
            hero->StartGame();
        }
        return;
    }
    // Checked before the touches, so a hero below the water line can't be moved in the same frame.
    if (hero->GetTransform().Position().y < GameController::dieY) {
        hero->HeroDie(DIE_FALL);
        return;
    }
    const bool tutorial = RunTimeControl::Instance()->Guide();
    int touches = Input::TouchCount();
    // A new gesture needs a frame without touches first; sliding or holding one finger does not
    // repeat its action.
    if (touches == 0) {
        isTouchScreen = false;
    } else if (!isTouchScreen) {
        isTouchScreen = true;  // a gesture begins
        if (touches == 1) {
            Vec2 at = Input::GetTouch(0).position;
            // A touch exactly in the middle counts as left: on a width of 750, x 375 lowers and
            // 376 raises.
            if (at.x > float(Screen::Width()) / 2) {
                if (!isTap) {
                    vecRight = at;
                    UpButton();
                }
            } else if (!isTap) {
                vecLeft = at;
                DownButton();
            }
            if (tutorial) isTap = false;
        } else if (touches == 2 && !isTap) {
            TwoFingers(Input::GetTouch(0).position, Input::GetTouch(1).position, tutorial);
        }
    }
    // A second finger that lands while the first is held, and two fingers held: the two-finger
    // action again every TAP_BLOCK seconds.
    int held = 0;
    // Touches that ended or were cancelled are still in the list, so they are left out of the
    // count.
    for (int i = 0; i < touches; ++i) {
        TouchPhase phase = Input::GetTouch(i).phase;
        if (phase != TouchPhase::ENDED && phase != TouchPhase::CANCELED) ++held;
    }
    if (held == 2 && !isTap) {
        // With held at 2 both indices get set. If touch 0 of three has ended, first becomes 1 and
        // second 2.
        int first = -1, second = -1;
        for (int i = 0; i < touches; ++i) {
            TouchPhase phase = Input::GetTouch(i).phase;
            if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED) continue;
            (first < 0 ? first : second) = i;
        }
        TwoFingers(Input::GetTouch(first).position, Input::GetTouch(second).position, false);
    }
}

// With blockNow true, isTap is cleared right after the action, so no block remains; with false it
// stays set for TAP_BLOCK seconds.
void ButtonAction::TwoFingers(Vec2 first, Vec2 second, bool blockNow) {
    isTap = true;
    vecLeft = first;
    vecRight = second;
    DoubleTap();
    if (blockNow) {
        isTap = false;
    } else {
        ClearTapLater();
    }
}

void ButtonAction::ClearTapLater() {
    Engine::Current().Calls().Delay(
        TAP_BLOCK, [this] { isTap = false; }, this);
}

void ButtonAction::UpButton() {
    if (TutorialLink* guide = TutorialLink::Current()) guide->Up();
    if (Hero* hero = Hero::Existing()) hero->PlatformPositionUP(true);
}

void ButtonAction::DownButton() {
    if (TutorialLink* guide = TutorialLink::Current()) guide->Down();
    if (Hero* hero = Hero::Existing()) hero->PlatformPositionUP(false);
}

void ButtonAction::DoubleTap() {
    if (TutorialLink* guide = TutorialLink::Current()) guide->DoubleClick();
    if (Hero* hero = Hero::Existing()) hero->DoubleTap();
}

void ButtonAction::StartGame() {
    if (Hero* hero = Hero::Existing()) hero->StartGame();
}

void ButtonAction::RestartGame() {
    if (Scene* scene = Engine::Current().ActiveScene()) Engine::Current().Scenes().LoadSceneAsync(scene->Name());
}

}  // namespace floe
