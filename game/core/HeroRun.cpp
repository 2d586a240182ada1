// The hero's run from start to end: the start of hopping, death and success, the relive and
// the restart, and the result they lead to.
#include "Hero.h"

#include "AudioLink.h"
#include "BearDie.h"
#include "CameraController.h"
#include "Distance.h"
#include "Energy.h"
#include "GameRunner.h"
#include "GameSceneManager.h"
#include "PlatformPool.h"
#include "ReliveLink.h"
#include "RunLink.h"
#include "TriggerLine.h"
#include "TutorialLink.h"
#include "WeatherLink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/store/PrefsManager.h"

namespace floe {

// ---- start and restart ----

void Hero::ReStart() {
    isGameBegin = isGameOver = false;
    succeeded = false;
    // The cast drops any fraction: a start two platform widths past platformX gives column 2.
    currentIndex = int((vecHero.x - GameController::platformX) / GameController::platformWidth);
    StandReady(vecHero);
    // A restart inside the win's wait for its result must not show that result on the new run.
    if (resultCall) Engine::Current().Calls().Cancel(resultCall);
    resultCall = 0;
    win.Stop();
    if (Energy* energy = Energy::Existing()) energy->ReStart();
    // A new run forgets the whole record, where a relive forgets only the columns still to be
    // played.
    actions.Clear();
    landings = 0;
}

void Hero::StartGame() {
    // Refused until a contact has set blInit, after an end, and while already hopping, so repeated
    // calls do no harm.
    if (!blInit || isGameOver || isGameBegin) return;
    TutorialLink* guide = TutorialLink::Current();
    if (guide && !guide->CanStart()) return;
    if (guide) {
        // The guide may call back later, when this hero could be gone; the token tells whether it
        // still exists.
        guide->GameStart([life = LifeToken(), this] {
            if (!life.expired()) GameStart();
        });
    } else {
        GameStart();
    }
}

void Hero::GameStart() {
    // Checked again, as the run's state may have changed between StartGame and the guide's
    // callback.
    if (isGameBegin || isGameOver) return;
    if (body) body->SetVelocity(HeroSpeed(currentIndex));
    isGameBegin = true;
    model.StartHopping();
    Engine::Current().Calls().Delay(
        delayTime,
        [] {
            if (AudioLink* audio = AudioLink::Current()) audio->PlayBG();
        },
        this);
    // Also reached when a relived run resumes, since ReliveGameStart goes through StartGame.
    PrefsManager::SetUnlimitedTryTimes();
}

void Hero::HeroDie(DieType type) {
    // The first end stands: a later death cannot replace endedBy, and none can follow a success,
    // which sets isGameOver too.
    if (isGameOver) return;
    isGameOver = true;
    endedBy = type;
    if (body) body->SetVelocity({0, 0});
    // A death with currentIndex 10 puts out the hints of columns 11, 12 and 13.
    for (int i = 1; i <= HINTS_PUT_OUT_AT_DEATH; ++i) DisableTip(currentIndex + i);
    if (AudioLink* audio = AudioLink::Current()) audio->PlayFail();

    model.Freeze();
    // Both colliders stay off until StandReady switches them on for a restart or a relive.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (blankArea) blankArea->SetEnabled(false);
    GameObject* shown = RoleModel();
    Vec3 at = shown ? shown->GetTransform().Position() : GetTransform().Position();
    if (type == DIE_COLLISION) model.Hide();
    if (BearDie* d = death.Get()) {
        d->Object().SetActive(true);
        d->Play(body, at, type);
    }

    // A test run stops here: no result, no relive offer, and nothing counted or saved.
    if (GameSceneManager::InTest()) {
        GameRunner::Instance()->Wait(TEST_RETURN_DELAY, [] {
            if (GameSceneManager* manager = GameSceneManager::Existing()) manager->ReturnToEditor();
        });
        return;
    }
    RunLink* run = RunLink::Current();
    if (run) run->GameOver(false);
    PlatformPool* pool = PlatformPool::Existing();
    // While a relive is possible the death is not counted yet; ReliveCancel does that if the offer
    // is turned down, so it is counted once.
    if (!pool || !pool->CanRelive()) {
        PrefsManager::SetUnlimitedDieTimes();
        SaveRun();
    }
}

void Hero::SaveRun() {
    if (Distance* distance = Distance::Existing()) distance->SaveData();
}

void Hero::ReliveShow() {
    if (!isGameOver || succeeded || GameSceneManager::InTest()) return;
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || !pool->CanRelive()) {
        // HeroDie has already counted and saved this death, so only the result remains.
        ShowR1();
        return;
    }
    // Without an offer panel a relive cannot be taken: the run ends as declined.
    ReliveLink* offer = ReliveLink::Current();
    if (!offer) {
        ReliveCancel();
        return;
    }
    offer->Show([life = LifeToken(), this] {
        if (!life.expired()) ReliveCancel();
    });
}

void Hero::ReliveCancel() {
    PrefsManager::SetUnlimitedDieTimes();
    SaveRun();
    ShowR1();
}

float Hero::Progress(int distance, int platLength) {
    // Keeps the divisor above zero. Otherwise, with 53 columns and a distance of 25, the result is
    // 25 x 100 / 50 = 50 percent.
    if (platLength <= COLUMNS_NOT_HOPPED) return 0;
    return float(distance) * 100.0f / float(platLength - COLUMNS_NOT_HOPPED);
}

void Hero::ShowResult() {
    // The call has just fired, so ReStart must find no id left to cancel.
    resultCall = 0;
    ShowR1();
}

void Hero::ShowR1() {
    RunLink* run = RunLink::Current();
    PlatformPool* pool = PlatformPool::Existing();
    Distance* distance = Distance::Existing();
    float progress = Progress(distance ? distance->Number() : 0, pool ? pool->PlatLength() : 0);
    // A win animation still playing means the run was won, which counts as 100 whatever the
    // distance says.
    if (win.StopIfPlaying()) progress = 100;
    if (run) run->ShowResult(progress);
    // Holds the bear in place behind the result; StandReady makes the body dynamic again.
    if (body) body->SetType(BodyType::STATIC);
    if (WeatherLink* weather = WeatherLink::Current()) weather->Reset();
}

void Hero::HeroSuccess() {
    if (isGameOver) return;
    isGameOver = true;
    // endedBy stays empty on a win, so this flag is what tells a success from a run still going
    // on.
    succeeded = true;
    SaveRun();
    if (AudioLink* audio = AudioLink::Current()) audio->PlayWin();
    if (body) body->SetVelocity({0, 0});
    model.Freeze();
    model.Hide();
    win.Play();
    resultCall = Engine::Current().Calls().Delay(
        RESULT_DELAY, [this] { ShowResult(); }, this);
    if (RunLink* run = RunLink::Current()) run->GameOver(true);
}

void Hero::RestartGame() {
    // A run in progress is left alone, and so is a relived hero that has not resumed hopping, as
    // its isGameBegin is false.
    if (!isGameBegin || !isGameOver) return;
    // The pool needs the column where the run ended, so this must come before ReStart resets
    // currentIndex.
    if (PlatformPool* pool = PlatformPool::Existing()) pool->ReStart(currentIndex);
    ReStart();
    if (CameraController* camera = CameraController::Existing()) camera->ReStart();
    if (TriggerLine* line = TriggerLine::Existing()) line->ReStart();
    if (Distance* distance = Distance::Existing()) distance->ReStart();
    if (TutorialLink* guide = TutorialLink::Current()) guide->ReStart();
    if (AudioLink* audio = AudioLink::Current()) audio->InitAudio(0);
    if (ReliveLink* offer = ReliveLink::Current()) offer->ReStart();
}

// ---- relive ----

void Hero::GameRelive() {
    PlatformPool* pool = PlatformPool::Existing();
    if (!pool || !isGameOver || succeeded) return;
    // Given the column of the death; from ReliveSet on, currentIndex is the relive pillar, which
    // the calls below depend on.
    pool->GameRelive(currentIndex);
    ReliveSet(pool->ReliveIndex());
    PlatformHeightChange(currentIndex + 1);
    if (CameraController* camera = CameraController::Existing()) camera->Relive();
    if (TriggerLine* line = TriggerLine::Existing()) line->ReStart();
    if (Distance* distance = Distance::Existing()) distance->Relive(currentIndex);
    if (TutorialLink* guide = TutorialLink::Current()) guide->ReStart();
    if (WeatherLink* weather = WeatherLink::Current()) weather->Reset();
}

void Hero::ReliveSet(int reliveIndex) {
    StandOn(reliveIndex);
    if (Energy* energy = Energy::Existing()) energy->Relive(currentIndex);
    // From the pillar the player first acts forewardNum columns ahead; records of nearer columns
    // are kept, as those cannot be played again.
    actions.ForgetFrom(currentIndex + forewardNum);
    if (AudioLink* audio = AudioLink::Current())
        audio->InitAudio(float(currentIndex - startIndex) * GameController::platformT);
    // isGameOver stays set until ReliveGameStart, so a contact on the pillar cannot set the bear
    // hopping early.
    isGameBegin = false;
}

void Hero::StandOn(int column) {
    currentIndex = column;
    // vecHero stands for startIndex here, so a column four further on lies four platform widths to
    // its right.
    StandReady({vecHero.x + float(column - startIndex) * GameController::platformWidth, vecHero.y, vecHero.z});
}

void Hero::StandReady(Vec3 at) {
    if (body) {
        body->SetType(BodyType::DYNAMIC);
        body->SetVelocity({0, 0});
    }
    blInit = false;
    endedBy.reset();
    GetTransform().SetPosition(at);
    // The next contact is measured from 0. The height of the death, if kept, could make standing
    // on the pillar count as a deadly fall.
    lastY = 0;
    if (boxCollider) boxCollider->SetEnabled(true);
    if (blankArea) blankArea->SetEnabled(true);
    model.StandReady();
    if (GameObject* fall = Object().FindChild("FallDownDie")) fall->SetActive(false);
    if (BearDie* d = death.Get()) d->Stop();
    // Contacts queued at the old place must not become landings at the new one.
    pendingCount = 0;
}

void Hero::ReliveGameStart() {
    // StartGame refuses while this is set, so it has to be cleared first.
    isGameOver = false;
    StartGame();
}

}  // namespace floe
