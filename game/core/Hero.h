// The bear. Hops by itself from column to column: every contact with a piece is a landing
// that launches the next hop, checks the height fallen and tells the pool, the guide and the
// counters. Hands the player's actions (and its own when it plays by itself) to its
// PlayerActions, which make them on the column two ahead and record them. Holds the run's state
// (ready, hopping, over); the run's lifecycle (start, death, success, relive, restart) is in
// HeroRun.cpp, the bear's look in RoleModel and WinAnimation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameController.h"
#include "PieceColumn.h"
#include "PlayerActions.h"
#include "RoleModel.h"
#include "WinAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/PictureRef.h"

namespace floe {

class Armature;
class BearDie;
class BoxCollider;
class Platform;
class Rigidbody;

class Hero : public SingleInstance<Hero> {
public:
    static constexpr const char* INSTANCE_NAME = "Hero";
    static constexpr int forewardNum = PlayerActions::forewardNum;
    static constexpr int startIndex = GameController::startIndex;
    static constexpr int OPERATE_DOWN = PlayerActions::OPERATE_DOWN;
    static constexpr int OPERATE_UP = PlayerActions::OPERATE_UP;
    static constexpr int OPERATE_DOUBLE_CLICK = PlayerActions::OPERATE_DOUBLE_CLICK;
    static constexpr float DIE_HEIGHT = 1.5f;  // a landing this far from the last contact kills
    static constexpr const char* LANDING_CRACK = "liehenzadi";
    static constexpr Vec2 LANDING_CRACK_PIVOT{0.5f, 1.0f};  // the middle of its top edge
    // The top of a piece at step 0 above its column's base: the crack's y before the steps.
    static constexpr float LANDING_CRACK_BASE = 0.95f;
    // A death puts out the glow hints of this many columns ahead.
    static constexpr int HINTS_PUT_OUT_AT_DEATH = 3;

    using OperationRecord = PlayerActions::OperationRecord;

    // Scene settings.
    bool autoPlay = false;
    float delayTime = 0;                   // seconds between the first hop and the music
    Prefab bearDie;                        // the death object's template
    std::vector<Prefab> roleModels;        // the model of each role (1 to 4), made as the hero's child
    std::vector<PictureRef> fallPictures;  // each role's picture on "FallDownDie"

    static constexpr float RESULT_DELAY = 2.0f;  // seconds from success to the result
    static constexpr float TEST_RETURN_DELAY = 1.0f;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // The hero on this object or a parent, or nullptr.
    static Hero* Of(GameObject* object);

    // Every contact with a piece, before anything else: the hero stands on something (blInit)
    // and the height check runs. The pieces whose own handling depends on the run's state call
    // it first; a second call for the same contact changes nothing (lastY is the hero's y).
    void ContactCheck(Platform& piece);

    Vec2 HeroSpeed(int index) const;
    // The player's actions, made from the hero's column (PlayerActions).
    void PlatformPositionUP(bool isUp) { actions.PlatformPositionUP(currentIndex, isUp); }
    void DoubleTap() { actions.DoubleTap(currentIndex); }
    void PlatformHeightChange(int index) { actions.PlatformHeightChange(index); }
    void DisableTip(int index);
    void AutoPlay() { actions.AutoPlay(currentIndex); }

    // The run: start (or resume) hopping, death and success, the restart of the hero.
    void StartGame();
    void HeroDie(DieType type);
    void HeroSuccess();
    void ReStart();
    // After the splash: the relive offer when the pool has a relive pillar behind, else the result.
    void ReliveShow();
    // The relive offer was declined or ran out: the run's end is counted and stored.
    void ReliveCancel();
    // A new run of the same level, once the run has begun and is over.
    void RestartGame();
    // The relive offer's Continue: the columns, the hero, the counters and the music go back to
    // the relive pillar behind the death; ReliveGameStart then resumes hopping.
    void GameRelive();
    void ReliveGameStart();
    // The result after a win (scheduled by the win animation).
    void ShowResult();
    // A level of L columns is L - 3 hops long, from the start to the end platform.
    static constexpr int COLUMNS_NOT_HOPPED = 3;
    // distance x 100 / (columns - COLUMNS_NOT_HOPPED): how far the run got, in percent.
    static float Progress(int distance, int platLength);

    // The column the hero stands on or last landed on.
    int CurrentIndex() const { return currentIndex; }
    // Stands the hero ready on `column` (colliders on, model idle, lastY 0), as a relive does on
    // its pillar; it comes to stand there in the next physics steps.
    void StandOn(int column);

    int RoleId() const { return roleId; }
    GameObject* RoleModel() const;
    BearDie* Death() const;
    // The win animation, once a success has built it.
    Armature* Win() const;

    bool IsGameBegin() const { return isGameBegin; }
    bool IsGameOver() const { return isGameOver; }
    bool BlInit() const { return blInit; }
    // How the last run ended: nothing while it goes on, else the death type (nothing for success).
    std::optional<DieType> EndedBy() const { return endedBy; }
    bool Succeeded() const { return succeeded; }
    const OperationRecord& Operation() const { return actions.Operation(); }
    static std::string OperationText(const OperationRecord& record) { return PlayerActions::OperationText(record); }
    float LastY() const { return lastY; }
    Rigidbody* Body() const { return body; }
    // Landings made so far in this run (contacts taken as landings while hopping), and the
    // game's physics time of the last one (hops are timed against the music by it).
    int Landings() const { return landings; }
    double LandingTime() const { return landingTime; }
    Vec3 LandingPosition() const { return landingAt; }

private:
    void QueueLanding(Platform& piece);
    void TakeLandings();
    void Landing(Platform& piece);
    void Y1Y2Offset(Platform& piece);

    // The run's lifecycle (HeroRun.cpp).
    void GameStart();
    void ShowR1();
    void SaveRun();
    void ReliveSet(int reliveIndex);
    // Standing, colliders on, model shown and idle, no death showing, at `at`.
    void StandReady(Vec3 at);

    int currentIndex = startIndex;
    Rigidbody* body = nullptr;
    BoxCollider* boxCollider = nullptr;
    BoxCollider* blankArea = nullptr;
    floe::RoleModel model;
    WinAnimation win;
    int roleId = 1;
    Handle<BearDie> death;
    CallId resultCall = 0;
    Vec3 vecHero;
    float lastY = 0;
    bool isGameBegin = false;
    bool isGameOver = false;
    bool blInit = false;
    bool succeeded = false;
    std::optional<DieType> endedBy;
    PlayerActions actions;
    mutable PieceColumn launchFrom, launchTo;  // the columns a launch reads, reused
    int landings = 0;
    double landingTime = 0;
    Vec3 landingAt;

    // Contacts of a step are taken as landings after every piece has handled its side of them
    // (a hazard kills before the landing is counted): at the next physics step or at this
    // frame's update, whichever comes first, so touches of the frame already act on the new
    // column (the hero updates before the touch input).
    static constexpr int MAX_PENDING = 8;
    Handle<Platform> pending[MAX_PENDING];
    int pendingCount = 0;
};

}  // namespace floe
