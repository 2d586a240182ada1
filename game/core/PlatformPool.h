// Builds the level's grid of pieces in the game scene and keeps a window of columns alive
// around the hero: 20 at the start, one more ahead at every landing, the one 8 behind taken
// down a frame later. Pieces come from pools per template and are never destroyed. Also
// places the progress markers, decides which stars can be seen, remembers the relive pillars,
// rebuilds the columns behind a relive point from the action record, places the tutorial's
// hints and offers the jump solver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "PieceColumn.h"
#include "PlatInfo.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/PictureRef.h"

namespace floe {

class GameObject;
class Platform;
class Transform;

class PlatformPool : public SingleInstance<PlatformPool> {
public:
    static constexpr const char* INSTANCE_NAME = "PlatformPool";
    static constexpr const char* HOLDER = "Platforms";
    static constexpr float z = -100;       // depth of every piece
    static constexpr int before = 8;       // columns kept behind the hero
    static constexpr int showLength = 20;  // columns built at once
    // A relive rebuilds the columns this far behind its pillar (the window keeps no more).
    static constexpr int rebuiltBehind = before - 1;
    // Counts of the player's actions in one column, by action code (1 down, 2 up, 3 two-finger).
    using OperationCount = std::map<int, int>;

    // Templates and pictures set in the scene.
    Prefab icileStart, icileRelive, icile4, icile1, platform, shatterIceNoBreak, trapBottom3, trapBottom0, trapTop,
        star, endPlatform;
    Prefab guideUp, guideDown, guideDoubleClick, guideDoubleDown;
    Prefab rate25, rate50, rate75;
    std::vector<PictureRef> bingmians;
    std::vector<PictureRef> frozenImages;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // How a window is built: the level from its start (everything taken down and the grid
    // read first), or onwards from a relive pillar whose columns behind were rebuilt.
    enum class From { LEVEL, RELIVE };
    void Init(From from);
    // The hero landed on heroIndex (and once at scene start with its column).
    void HeroPosition(int heroIndex);
    void ReStart(int heroIndex);
    void GameRelive(int heroIndex);
    void ResetPieces();

    // The jump solver: the launch velocity of a hop of xNumber columns and yNumber steps.
    Vec2 CaculateSpeed(int xNumber, int yNumber, bool isUp, bool isEnd) const;
    // Shows or hides the star of `column` (its first one when none is given) by the pieces around it.
    static void SetEnergyActive(int column, Platform* star = nullptr);

    const std::vector<std::vector<Platform*>>& Platforms() const { return platforms; }
    int PlatLength() const { return platLength; }
    int EndIndex() const { return endIndex; }
    bool CanRelive() const { return canRelive; }
    int ReliveIndex() const { return reliveIndex; }
    float Gravity() const { return gravity; }
    const std::vector<int>& RelivePositions() const { return relivePositions; }
    std::map<int, GameObject*>& GuidePositions() { return guidePositions; }
    GameObject* Holder() const { return platObjects; }
    // The grid could not be read: nothing is built and the run cannot start.
    bool GridMissing() const { return gridMissing; }
    // The marker copies (25, 50, 75 %), nullptr until placed.
    GameObject* RateMarker(int k) const;
    // Copies made so far per pool id, live and idle.
    size_t CopyCount() const;

private:
    // A column built ahead of the hero, or behind a relive pillar (raisable pieces fixed,
    // the actions made there applied).
    enum class Place { AHEAD, BEHIND_RELIVE };
    void GenerateGrid(int i, OperationCount* operation, Place place);
    Platform* PlatformType(int height, int id, int i, int offsetHeight, Vec2 position, const std::string& added,
                           Place place);
    GameObject* GetInstance(int id, const Prefab& prefab);
    void RecylePlat(Platform& piece);
    void TakeDown(int column);
    // Every look a pillar copy can carry over from its last use is set anew.
    void SetPillarLook(GameObject& pillar, PillarLook look);
    void RandomPictures(GameObject& pillar);
    void GuideHint(int i, const std::string& added, int height, float x);
    void Rate(From from);
    GameObject* PlaceMarker(GameObject* marker, const Prefab& prefab, float fraction);

    float gravity = 9.81f;
    GameObject* platObjects = nullptr;
    std::map<int, std::vector<GameObject*>> instances;
    std::vector<std::vector<Platform*>> platforms;
    std::vector<Platform*>* grid = nullptr;
    PlatGrid plats;
    int platLength = 0;
    int lastIndex = 0;
    int startIndex = 0;
    int endIndex = -1;
    std::vector<int> relivePositions;
    bool canRelive = false;
    int reliveIndex = 0;
    std::map<int, GameObject*> guidePositions;
    bool guideMode = false;
    GameObject* objRate25 = nullptr;
    GameObject* objRate50 = nullptr;
    GameObject* objRate75 = nullptr;
    bool gridMissing = false;
    int spriteIndex = 0;
    PieceColumn starView;  // the column a star's visibility is decided on

    // The take-down of a landing waits one frame.
    int takeDownColumn = -1;
    long takeDownFrame = 0;

public:
    bool next = true;  // the markers must be placed anew (the result screen's Next sets it)
};

}  // namespace floe
