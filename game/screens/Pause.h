// The result screen of the game scene: the panel shown when a run ends (after any relive
// offer), with the run's numbers, a random card with its slogan and the chosen stamp (all of
// which is also the shared picture), and the ways on: restart, next level, level selection,
// home, share. Every navigation waits while the run's upload is in flight and runs once it
// ends. Registers itself as game/core's RunLink.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/StampModel.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "game/core/RunLink.h"

namespace floe {

class Animation;
class FieldReader;
class GameObject;
class Image;
class Text;
class TextField;
class UiRect;

class Pause : public SingleInstance<Pause>, public RunLink {
public:
    static constexpr const char* INSTANCE_NAME = "Pause";

    // Which navigation waits for the upload to end.
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_RESTART = 1;
    static constexpr int BUTTON_HOME = 2;
    static constexpr int BUTTON_LEVEL = 3;
    static constexpr int BUTTON_GUIDE = 4;
    static constexpr int BUTTON_NEXT = 5;
    static constexpr int BUTTON_SHOWRESULT = 6;

    static constexpr int CARD_COUNT = 10;
    static constexpr int SLOGAN_COUNT = 13;
    static constexpr float NEXT_RESTART_DELAY = 0.3f;   // the overlay's clip before the next level
    static constexpr float GUIDE_DONE_DELAY = 2.0f;     // the tutorial-complete panel
    static constexpr float STAMP_REVEAL_DELAY = 1.0f;   // from the result to the reveal
    static constexpr float RATING_DELAY = 1.0f;         // from the result to the rating prompt
    static constexpr float EDITOR_RETURN_DELAY = 0.2f;  // from the button to the editor
    static constexpr float SHARE_DIALOG_CARD_SCALE = 0.8f;
    // The front page, until the start screen stands in front of the game.
    static constexpr const char* HOME_SCENE = "Demo";
    static constexpr const char* EDITOR_SCENE = "Test";

    // Card number (1..10) -> the slogans (1..13) that may go with it.
    static const std::map<int, std::vector<int>>& DicCard();
    // Line spacing of each slogan, slogan 1 first.
    static const std::array<float, SLOGAN_COUNT>& LineSpaceing();
    // Horizontal positions of the name, gained, accumulated, global and progress values for
    // the stored language code.
    static std::array<float, 5> DataPositionX(const std::string& languageCode);
    // The ten card pictures (resource paths) and the China edition's card background.
    std::vector<std::string> cards;
    std::string cnBG;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- what the run and its services call ----
    bool Paused() const override { return paused; }
    bool ResultAsked() const override { return paused || buttonType == BUTTON_SHOWRESULT; }
    void GameOver(bool isSuccess) override;
    void ShowResult(float progress) override;
    void SetEnergyExtra(int energy);
    bool UploadData() const { return uploadData; }
    void SetUploadData(bool inFlight);
    void ShowNetError();
    void CloseTips();
    void SharePlus(int value);
    void ShowShareDialog(bool facebook);
    void ShareBtnClick();
    void ShareBtnAnimaRestart();
    // Puts a stamp on the card; with none, the stamp this run won.
    void SetStampImage(const Http::StampModel* stampModel);

    // ---- the buttons ----
    void ReStart();
    void Next();
    void BackClick();
    void BackToLevel();
    void ShareBtn();
    void HideShareDialog();
    void SharePlusConfirm();
    void StampImage();
    void StampListClose();
    void NetErroEnsure();
    // The error box's way on: the run stays stored for the next upload, the waiting action runs.
    void NetErroContinue();
    void CloseTipsLoading();
    void BackEditor();
    void GuideSuccess();

    // A stamp won by this run, to be revealed once the result shows (set by the stamps).
    bool isShowStamp = false;
    std::optional<Http::StampModel> gainStamp;

    bool Showing() const { return showing; }
    bool Returning() const { return returning; }
    int ButtonType() const { return buttonType; }
    int EnergyExtra() const { return energyExtra; }
    float CurrProgress() const { return currProgress; }
    const std::string& LevelName() const { return levelName; }
    int CardNumber() const { return cardNumber; }
    int SloganNumber() const { return sloganNumber; }

private:
    void FindParts();
    void SetCaptions();
    void ApplyDataPositions();
    bool CheckUploaded(int type);
    void RunDeferred(int type);
    void RestartRun();
    void LeaveTo(bool levelSelection);
    void RandomCard();
    void ShowNumbers(bool forceExtra = false);
    std::string GainedText(bool withExtra) const;
    void ShowEnergyExtra();
    // Hands the card's numbers to the share card and has it drawn.
    void ShareCard(float progress);
    void PlayIdleClips();
    void SetStamp(const Http::StampModel& stamp, bool capture);
    void ShowIce();
    void Rating(float progress, float delay);

    bool paused = false;
    bool showing = false;
    bool returnBtn = false;
    bool returning = false;
    bool uploadData = false;
    int buttonType = BUTTON_NONE;
    int energyExtra = 0;
    float currProgress = 0;
    float waitingProgress = 0;  // a result held back by the upload, untruncated
    float shownProgress = 0;    // the progress of the result on show, untruncated
    std::string levelName;
    bool guide = false;
    int cardNumber = 0;
    int sloganNumber = 0;

    GameObject* pauseView = nullptr;
    GameObject* tips = nullptr;
    GameObject* stamps = nullptr;
    GameObject* backEditor = nullptr;
    GameObject* buttons = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* shareBadge = nullptr;
    GameObject* renameGuide = nullptr;
    GameObject* homeBacking = nullptr;
    GameObject* homeLight = nullptr;
    GameObject* sharePlusBox = nullptr;
    GameObject* shareContent = nullptr;
    GameObject* shareIcon = nullptr;
    GameObject* nameRow = nullptr;
    Animation* panelClips = nullptr;
    Image* card = nullptr;
    Image* cardBackground = nullptr;
    Image* stampImageBg = nullptr;
    Image* stampImage = nullptr;
    Text* stampName = nullptr;
    Text* slogan = nullptr;
    Text* signature = nullptr;
    Text* shareText = nullptr;
    UiRect* shareTextRect = nullptr;
    Vec2 shareTextPosition;
    TextField* shareInput = nullptr;
    std::array<Text*, 5> values{};  // name, gained, accumulated, global, progress
};

}  // namespace floe
