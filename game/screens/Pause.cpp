/*
 * Runs the result screen after a run: its numbers, share card and stamp, and the buttons that lead
 * on. While an upload is under way, ShowResult and the navigation methods do not go ahead; they
 * note themselves in buttonType and raise the cover, and SetUploadData(false) later lowers it and
 * runs the noted action again from its start. ShowResult sets paused, showing and returnBtn, and
 * RestartRun clears them for the next run. The member guide says whether the run is the tutorial,
 * which ends through GuideSuccess instead of the result panel.
 */
#include "Pause.h"

#include <cmath>

#include "OverLay.h"
#include "RatingManager.h"
#include "ScreenParts.h"
#include "Share.h"
#include "StampPictures.h"
#include "StampsManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/ui/TextField.h"
#include "game/audio/AudioManager.h"
#include "game/core/Distance.h"
#include "game/core/Energy.h"
#include "game/core/GameSceneManager.h"
#include "game/core/Hero.h"
#include "game/core/LevelManager.h"
#include "game/core/PlatformPool.h"
#include "game/store/AppData.h"
#include "game/store/LevelProgress.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {

using namespace ScreenParts;

namespace {

// The order is shared with values, with DataPositionX and with the fixed indices in ShowNumbers
// and ShareCard, so a new or moved row has to change in all of them.
constexpr const char* VALUE_PATHS[5] = {"Name/Text", "Gain/Text", "Accumulate/Text", "Global/Text", "Progress/Text"};
constexpr const char* SIGNATURE = "——FLOE";

// Plays a clip of the object's animation from its start.
void PlayClip(GameObject* object, std::string_view clip = {}) {
    Animation* clips = object ? object->GetComponent<Animation>() : nullptr;
    if (!clips) return;
    if (clip.empty()) {
        clips->Rewind();
        clips->Play();
        return;
    }
    clips->Rewind(clip);
    clips->Play(clip);
}

void StopClips(GameObject* object) {
    if (Animation* clips = object ? object->GetComponent<Animation>() : nullptr) clips->Stop();
}

std::string StampCaption(int number) { return "FLOE(" + std::to_string(number) + ")"; }

}  // namespace

// Maps a 1-based card number to the 1-based slogans that may go with it; card 4, for one, takes
// slogan 4 or 6. RandomCard looks the card up with at() and draws from its list, so each card that
// can be drawn needs an entry that is not empty.
const std::map<int, std::vector<int>>& Pause::DicCard() {
    static const std::map<int, std::vector<int>> table = [] {
        std::map<int, std::vector<int>> t;
        for (int card : {1, 2, 8, 9, 10}) t[card] = {1, 2, 3, 5, 8, 9, 11, 12, 13};
        for (int card : {3, 5, 7}) t[card] = {3, 7, 8, 9, 10, 12, 13};
        t[4] = {4, 6};
        t[6] = {5, 9, 12, 13};
        return t;
    }();
    return table;
}

// One line spacing per slogan, in slogan order: slogan 11 is at index 10 and gets 1.2.
const std::array<float, Pause::SLOGAN_COUNT>& Pause::LineSpaceing() {
    static const std::array<float, SLOGAN_COUNT> spacing = {1.4f, 1.4f, 1.4f, 1.0f, 1.0f, 1.0f, 1.0f,
                                                            1.4f, 1.0f, 1.4f, 1.2f, 1.4f, 1.4f};
    return spacing;
}

// Gives the x of the five value texts for a language code, in the order of VALUE_PATHS. A code
// without a row of its own gets the last one.
std::array<float, 5> Pause::DataPositionX(const std::string& code) {
    if (code == "zh-cn" || code == "zh-tw") return {-75, 8, 8, -75, -75};
    if (code == "th") return {-125, 10, 120, -55, 50};
    if (code == "id") return {-65, 175, 165, 85, 10};
    if (code == "vn") return {-45, 60, 85, -20, -35};
    if (code == "tr") return {-95, 30, 185, 150, -20};
    if (code == "pt") return {-60, 0, 100, -50, 20};
    if (code == "es") return {-20, 0, 160, -50, 0};
    return {-65, 0, 110, -55, -10};
}

// ---- set-up ----

void Pause::Load(FieldReader& fields) {
    fields.Read("cards", cards);
    fields.Read("cnBG", cnBG);
    // An empty list is allowed and leaves the card's picture as the scene has it. Otherwise the
    // count must match, because RandomCard draws one index from CARD_COUNT and uses it for both
    // the picture and the slogan list.
    if (!cards.empty() && cards.size() != size_t(CARD_COUNT))
        fields.Fail("cards", "the card pictures are " + std::to_string(CARD_COUNT));
}

void Pause::Awake() {
    RunLink::Register(this, this);
    guide = RunTimeControl::Instance()->Guide();
    // The parts have to be found before the captions are set and the panels hidden, since both
    // work through the pointers stored here.
    FindParts();
    SetCaptions();
    Show(pauseView, false);
    Show(tips, false);
    Show(stamps, false);
    Show(sharePlusBox, false);
    Show(backEditor, GameSceneManager::InTest());
}

void Pause::FindParts() {
    GameObject& self = Object();
    pauseView = self.FindChild("PauseView");
    tips = self.FindChild("Tips");
    stamps = self.FindChild("Stamps");
    backEditor = self.FindChild("BackEditor");
    panelClips = pauseView ? pauseView->GetComponent<Animation>() : nullptr;
    buttons = Child(pauseView, "Button");
    nextButton = Child(buttons, "Next");
    shareBadge = Child(buttons, "SharePlus");
    renameGuide = Child(buttons, "Guide");
    homeBacking = Child(buttons, "Back/BgWhite");
    homeLight = Child(buttons, "Back/Light");
    sharePlusBox = Child(pauseView, "SharePlus");
    shareContent = Child(pauseView, "ShareContent");
    shareIcon = Child(pauseView, "ShareButton/Share/Image");
    shareText = ChildOf<Text>(pauseView, "ShareButton/Share/Text");
    shareTextRect = ChildOf<UiRect>(pauseView, "ShareButton/Share/Text");
    // Kept because ShowShareDialog moves the text to x 0 when the icon is hidden and needs the old
    // place to put it back.
    if (shareTextRect) shareTextPosition = shareTextRect->AnchoredPosition();
    shareInput = ChildOf<TextField>(pauseView, "ShareInput/InputField");
    card = ChildOf<Image>(shareContent, "Card");
    slogan = ChildOf<Text>(shareContent, "Slogan");
    cardBackground = ChildOf<Image>(shareContent, "Bg");
    signature = ChildOf<Text>(shareContent, "FLOE");
    stampImageBg = ChildOf<Image>(shareContent, "Bg/Stamp/Content/ImageBG");
    stampImage = ChildOf<Image>(shareContent, "Bg/Stamp/Content/Image");
    stampName = ChildOf<Text>(shareContent, "Bg/Stamp/Content/name");
    GameObject* data = Child(shareContent, "Data");
    nameRow = Child(data, "Name");
    for (size_t i = 0; i < values.size(); ++i) values[i] = ChildOf<Text>(data, VALUE_PATHS[i]);
}

void Pause::SetCaptions() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    GameObject* data = Child(shareContent, "Data");
    SetText(data, "Name/Label", texts.name);
    SetText(data, "Gain/Label", texts.obtained);
    SetText(data, "Accumulate/Label", texts.obtained_totally);
    SetText(data, "Global/Label", texts.obtained_globally);
    SetText(data, "Progress/Label", texts.progress);
    SetText(pauseView, "ShareButton/Cancel/Text", texts.cancel);
    if (shareText) shareText->SetText(texts.share);
    if (shareInput)
        if (auto* placeholder = dynamic_cast<Text*>(shareInput->Placeholder()))
            placeholder->SetText(texts.please_enter);
    SetText(tips, "Background/Ensure/Text", texts.post_resend);
    SetText(tips, "Background/UpdateText", texts.post_detail_data_error);
    SetText(tips, "Background/Continue/Text", texts.Continue);
    SetText(sharePlusBox, "Bg/Confirm/Text", texts.confirm);
    const auto& user = AppData::Instance().UserModel();
    if (values[0] && user) values[0]->SetText(user->name);
    if (user) SetText(shareBadge, "Text", "X" + std::to_string(user->shareEnergy));
    // The scene's own background stays unless the build is for China and cnBG is set; the scene's
    // own signature stays only in the China build.
    bool china = RunTimeControl::Instance()->build.isLocationChina;
    if (cardBackground && china && !cnBG.empty()) cardBackground->SetPicture(cnBG);
    if (signature && !china) signature->SetText(SIGNATURE);
}

void Pause::Start() {
    // Positions come from the stored language, and the stamp from the number SetStampImage last
    // stored. When no stamp matches that number, the card keeps what the scene shows.
    ApplyDataPositions();
    if (const Http::StampModel* stamp = StampsManager::Instance().GetStampModel(PrefsManager::GetStampIndex()))
        SetStamp(*stamp, false);
}

void Pause::ApplyDataPositions() {
    std::array<float, 5> x = DataPositionX(PrefsManager::GetLang());
    // Share takes the first four columns; the fifth, progress, is placed only on this screen. The
    // span points into the local array, so it is valid just for the length of this call.
    if (Share* share = Share::Existing()) share->SetPosition(std::span<const float>(x.data(), 4));
    for (size_t i = 0; i < values.size(); ++i) {
        UiRect* rect = values[i] ? values[i]->Object().GetComponent<UiRect>() : nullptr;
        if (!rect) continue;
        Vec2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({x[i], at.y});
    }
}

void Pause::Update() {
    // returnBtn is set near the end of ShowResult and cleared by RestartRun, so these keys do
    // nothing during a run or while the result is still held back.
    if (!returnBtn) return;
    if (Input::BackPressed()) BackToLevel();
    // Return plays on: the next level where it is offered, else the same one again.
    if (Input::KeyDown(Key::RETURN)) {
        if (nextButton && nextButton->ActiveSelf()) {
            Next();
        } else {
            ReStart();
        }
    }
}

// ---- the run's end ----

void Pause::GameOver(bool isSuccess) {
    if (isSuccess) {
        PrefsManager::SetGuideFirst(1);
        // Only the shared flag drops here. The member guide keeps what Awake read, so ShowResult
        // can still tell that this run was the tutorial.
        RunTimeControl::Instance()->SetGuide(false);
    }
    // The name row appears only when CanRename is false; Share is told the same, so both cards
    // agree.
    bool named = !PrefsManager::CanRename();
    Show(nameRow, named);
    if (Share* share = Share::Existing()) share->NameActive(named);
}

void Pause::ShowResult(float progress) {
    // Truncated, not rounded: 99.7 counts as 99, which shows as "99%" and does not complete the
    // tutorial.
    currProgress = std::trunc(progress);
    // The result waits for the upload. waitingProgress keeps the untruncated value, and
    // RunDeferred passes it back in here when the upload is over.
    if (uploadData) {
        buttonType = BUTTON_SHOWRESULT;
        if (OverLay* overlay = OverLay::Existing()) overlay->Uploading();
        waitingProgress = progress;
        return;
    }
    paused = true;
    // A finished tutorial leaves before the panel is shown, so it gets no card and no saved
    // progress.
    if (currProgress == 100 && guide) {
        GuideSuccess();
        return;
    }
    showing = true;
    Show(pauseView, true);

    int64_t gained = 0;
    if (Energy* energy = Energy::Existing()) gained = energy->GainNumber();
    // With a rename on offer and energy gained in this run, the home button is lit up as a hint;
    // otherwise the hint is hidden and the buttons play their usual clips.
    if (PrefsManager::CanRename() && gained != 0) {
        Show(renameGuide, true);
        Show(homeBacking, true);
        StopClips(Child(buttons, "Share"));
        PlayClip(Child(buttons, "Back"), "GuideHome");
    } else {
        Show(renameGuide, false);
        Show(homeBacking, false);
        Show(homeLight, false);
        PlayIdleClips();
    }
    PlayClip(Child(buttons, "Share"), "ShareCenter");
    RandomCard();
    ShowNumbers();
    // Kept so that ShowEnergyExtra can make the share card again with the same progress when a
    // bonus arrives later.
    shownProgress = progress;

    bool cleared = progress == 100;
    // CenterIndex counts from 0: if LEVEL_NUM were 10, index 9 would be the last level, and even a
    // cleared run would offer no next one.
    bool last = LevelManager::CenterIndex() + 1 == LevelManager::LEVEL_NUM;
    Show(nextButton, cleared && !last);
    if (cleared && !last) PlayClip(nextButton, "Next");
    Show(shareBadge, cleared && PrefsManager::GetSharePlus());

    const auto& level = LevelManager::Instance().LevelJsonName();
    levelName = guide ? AppData::GUIDE : level.value_or("");
    // Has to follow RandomCard, ShowNumbers and the level name: ShareCard reads the numbers back
    // from the labels and then captures the picture, so anything set later would be missing from
    // it.
    ShareCard(progress);

    returnBtn = true;
    if (PlatformPool* pool = PlatformPool::Existing()) pool->ResetPieces();
    if (!guide) LevelProgress::Instance().SaveLevels(progress);

    // The flag works once: it is cleared here so that the next result does not reveal the stamp
    // again. A result that reveals a stamp does not ask for a rating here.
    if (isShowStamp) {
        isShowStamp = false;
        Engine::Current().Calls().Delay(
            STAMP_REVEAL_DELAY, [this] { ShowIce(); }, this);
    } else {
        Rating(progress, RATING_DELAY);
    }
}

void Pause::PlayIdleClips() {
    PlayClip(Child(buttons, "Back"), "HomeSmoke");
    PlayClip(Child(buttons, "Share"), "ShareCenter");
    PlayClip(Child(buttons, "BackToLevel"), "BackToLevel");
    PlayClip(Child(buttons, "ReStart"), "RestartRotate");
    PlayClip(nextButton, "Next");
}

void Pause::RandomCard() {
    // The index counts from 0 and the card number from 1. Index 3 is card 4 with slogans 4 and 6;
    // drawing the second gives slogan 6, whose line spacing is at index 5, 1.0. Both draws rely on
    // Range leaving out its upper bound.
    int index = Random::Range(0, CARD_COUNT);
    cardNumber = index + 1;
    if (card && size_t(index) < cards.size()) card->SetPicture(cards[size_t(index)]);
    const std::vector<int>& slogans = DicCard().at(cardNumber);
    sloganNumber = slogans[size_t(Random::Range(0, int(slogans.size())))];
    if (slogan) {
        slogan->SetText(LanguageConfig::Entry(Language::Instance()->GetLanguageConfig().slogan, sloganNumber));
        slogan->lineSpacing = LineSpaceing()[size_t(sloganNumber - 1)];
    }
    if (Share* share = Share::Existing(); share && card && slogan)
        share->SetCardAndSlogan(*card, *slogan, cardNumber, sloganNumber);
}

void Pause::ShareCard(float progress) {
    Share* share = Share::Existing();
    if (!share) return;
    int64_t gained = 0;
    if (Energy* energy = Energy::Existing()) gained = energy->GainNumber();
    int position = 0;
    if (Distance* distance = Distance::Existing()) position = distance->Number();
    auto textOf = [](Text* t) { return t ? t->GetText() : std::string(); };
    share->SetData(textOf(values[1]), textOf(values[2]), textOf(values[3]), gained, position, progress, levelName);
    share->CaptureCamera();
}

std::string Pause::GainedText(bool withExtra) const {
    int64_t gained = 0;
    if (Energy* energy = Energy::Existing()) gained = energy->GainNumber();
    std::string text = Energy::Grouped(gained);
    if (withExtra) text += " +" + std::to_string(energyExtra);
    return text;
}

void Pause::ShowNumbers(bool forceExtra) {
    // The bonus is normally added only when above 0; forceExtra shows it even then, as " +0". A
    // bonus of 50 appears as " +50" after the grouped gain.
    if (values[1]) values[1]->SetText(GainedText(forceExtra || energyExtra > 0));
    if (values[2]) values[2]->SetText(Energy::Grouped(PrefsManager::GetEnergyMe()));
    if (values[3]) values[3]->SetText(Energy::Grouped(PrefsManager::GetEnergyGlobal()));
    if (values[4]) values[4]->SetText(std::to_string(int(currProgress)) + "%");
}

void Pause::ShowEnergyExtra() {
    ShowNumbers(true);
    ShareCard(shownProgress);
}

void Pause::SetEnergyExtra(int energy) {
    // Bonuses add up: 20 and then 30 make 50. One that comes before the panel is shown is only
    // stored, and ShowResult prints it; one that comes later redraws the numbers and captures the
    // card again.
    energyExtra += energy;
    if (energy > 0 && showing) ShowEnergyExtra();
}

void Pause::Rating(float progress, float delay) {
    if (RatingManager* rating = RatingManager::Instance()) rating->Rating(progress, delay);
}

// ---- the upload ----

void Pause::SetUploadData(bool inFlight) {
    // The flag must drop before RunDeferred, or the action would find the upload still under way
    // and be put off again. buttonType is copied and cleared first, so the action runs once and
    // may note a new one itself.
    uploadData = inFlight;
    if (inFlight) return;
    if (OverLay* overlay = OverLay::Existing()) overlay->Close();
    int waiting = buttonType;
    buttonType = BUTTON_NONE;
    RunDeferred(waiting);
}

// Returns true when the caller may go on. Otherwise it notes the caller's type and raises the
// cover. There is one slot, so a later press replaces the earlier one, a waiting ShowResult
// included.
bool Pause::CheckUploaded(int type) {
    if (uploadData) {
        buttonType = type;
        if (OverLay* overlay = OverLay::Existing()) overlay->Uploading();
        return false;
    }
    buttonType = BUTTON_NONE;
    return true;
}

void Pause::RunDeferred(int type) {
    switch (type) {
        case BUTTON_RESTART: ReStart(); break;
        case BUTTON_HOME: BackClick(); break;
        case BUTTON_LEVEL: BackToLevel(); break;
        case BUTTON_GUIDE: GuideSuccess(); break;
        case BUTTON_NEXT: Next(); break;
        case BUTTON_SHOWRESULT: ShowResult(waitingProgress); break;
        default: break;
    }
}

void Pause::ShowNetError() { Show(tips, true); }

void Pause::CloseTips() { Show(tips, false); }

void Pause::NetErroEnsure() {
    CloseTips();
    // Tries the upload again and leaves uploadData and the waiting action alone; the action still
    // runs when the upload is reported over.
    if (Distance* distance = Distance::Existing()) distance->ReUploadData();
}

void Pause::NetErroContinue() {
    CloseTips();
    // Gives up waiting: this is treated as the end of the upload, so the cover closes and the
    // waiting action runs now.
    SetUploadData(false);
}

// ---- navigation ----

void Pause::ReStart() {
    PlayClip(Child(buttons, "ReStart"));
    if (!CheckUploaded(BUTTON_RESTART)) return;
    // isNext also picks the overlay's clip in Loading. On the way to another level the run
    // restarts after a delay, under the cover; a plain restart happens at once.
    bool next = LevelManager::Instance().isNext;
    if (OverLay* overlay = OverLay::Existing()) overlay->Loading();
    if (next) {
        Engine::Current().Calls().Delay(
            NEXT_RESTART_DELAY, [this] { RestartRun(); }, this);
    } else {
        RestartRun();
    }
}

void Pause::RestartRun() {
    if (Hero* hero = Hero::Existing()) hero->RestartGame();
    Show(pauseView, false);
    paused = returnBtn = showing = false;
    // The bonus belongs to the finished run; left in place it would be printed with the next
    // result and added to.
    energyExtra = 0;
}

void Pause::Next() {
    // Checked before NextLevel, so a press that is put off changes the level only when it is run
    // again. The second check inside ReStart then passes.
    if (!CheckUploaded(BUTTON_NEXT)) return;
    if (PlatformPool* pool = PlatformPool::Existing()) pool->next = true;
    LevelManager::Instance().NextLevel();
    ReStart();
}

void Pause::BackClick() {
    // Ignores further presses once a scene change has begun. LeaveTo sets the flag after the
    // upload check; set any earlier, it would turn away the put-off press when RunDeferred repeats
    // it.
    if (returning) return;
    PlayClip(Child(buttons, "Back"), "Button");
    if (!CheckUploaded(BUTTON_HOME)) return;
    LeaveTo(false);
}

void Pause::BackToLevel() {
    if (returning) return;
    PlayClip(Child(buttons, "BackToLevel"));
    if (!CheckUploaded(BUTTON_LEVEL)) return;
    LeaveTo(true);
}

void Pause::LeaveTo(bool levelSelection) {
    returning = true;
    RunTimeControl::Instance()->SetGuide(false);
    if (AudioManager* audio = AudioManager::Existing()) audio->VolumeDownCloseHome();
    // Both ways out load the same scene; isFromMain is the one thing that differs for the level
    // selection.
    if (levelSelection) AppData::Instance().isFromMain = true;
    if (Status loaded = Engine::Current().Scenes().LoadScene(HOME_SCENE); !loaded) Log::Error(loaded.ErrorMessage());
}

void Pause::GuideSuccess() {
    if (!CheckUploaded(BUTTON_GUIDE)) return;
    RunTimeControl::Instance()->SetGuide(false);
    // Clears the member too, so the next result in this scene is handled as an ordinary run and
    // its progress is saved.
    guide = false;
    LevelManager& levels = LevelManager::Instance();
    // Without a level name, or with an empty one, there is no level to go on to, so the game
    // returns to the level selection after the panel's delay. Otherwise isNext is set and the run
    // restarts in this scene.
    bool back = !levels.LevelJsonName().has_value() || levels.LevelJsonName()->empty();
    if (OverLay* overlay = OverLay::Existing()) overlay->GuideSuccess(back);
    if (PlatformPool* pool = PlatformPool::Existing()) pool->ResetPieces();
    if (back) {
        Engine::Current().Calls().Delay(
            GUIDE_DONE_DELAY, [this] { LeaveTo(true); }, this);
        return;
    }
    levels.isNext = true;
    // Calls RestartRun directly: ReStart would call the overlay's Loading, which hides the
    // tutorial panel at once.
    Engine::Current().Calls().Delay(
        GUIDE_DONE_DELAY, [this] { RestartRun(); }, this);
}

// Touches no tips, whatever the name says: it clears isNext, so a later ReStart counts as a plain
// one.
void Pause::CloseTipsLoading() { LevelManager::Instance().isNext = false; }

void Pause::BackEditor() {
    Engine::Current().Calls().Delay(
        EDITOR_RETURN_DELAY,
        [] {
            // Captures nothing and looks the manager up when the delay is over, so it does nothing
            // if the manager is gone by then.
            if (GameSceneManager* manager = GameSceneManager::Existing()) manager->ReturnToEditor();
        },
        this);
}

// ---- sharing ----

void Pause::SharePlus(int value) {
    // The bonus counts at once, but the numbers and the share card change only when
    // SharePlusConfirm calls ShowEnergyExtra.
    energyExtra += value;
    SetText(sharePlusBox, "Bg/Number", std::to_string(value));
    Show(sharePlusBox, true);
    Show(shareBadge, false);
}

void Pause::SharePlusConfirm() {
    ShowEnergyExtra();
    Show(sharePlusBox, false);
}

void Pause::ShowShareDialog(bool facebook) {
    if (shareContent) shareContent->GetTransform().localScale = {SHARE_DIALOG_CARD_SCALE, SHARE_DIALOG_CARD_SCALE, 1};
    Show(shareIcon, facebook);
    // Without the icon the text moves to x 0; with it, the text returns to the place saved in
    // FindParts.
    if (shareTextRect) shareTextRect->SetAnchoredPosition(facebook ? shareTextPosition : Vec2{0, shareTextPosition.y});
    if (panelClips) panelClips->Play("ShareDialogOpen");
}

void Pause::ShareBtn() {
    // The text is copied first because HideShareDialog empties the field.
    std::string typed = shareInput ? shareInput->GetText() : "";
    HideShareDialog();
    if (Share* share = Share::Existing()) share->DialogShare(typed);
}

void Pause::HideShareDialog() {
    if (shareInput) shareInput->SetText("");
    if (shareContent) shareContent->GetTransform().localScale = {1, 1, 1};
    if (panelClips) panelClips->Play("ShareDialogClose");
    PlayIdleClips();
}

void Pause::ShareBtnClick() { PlayClip(Child(buttons, "Share")); }

void Pause::ShareBtnAnimaRestart() { PlayClip(Child(buttons, "Share"), "ShareCenter"); }

// ---- stamps ----

void Pause::SetStamp(const Http::StampModel& stamp, bool capture) {
    const std::string background = StampPictures::SmallBackground(stamp.modeNumber);
    const std::string picture = StampPictures::Small(stamp.number);
    const std::string caption = StampCaption(stamp.number);
    if (stampImageBg) stampImageBg->SetPicture(background);
    if (stampImage) stampImage->SetPicture(picture);
    if (stampName) stampName->SetText(caption);
    // Share gets the same pictures and caption as this card. Start passes capture as false, while
    // a stamp chosen through SetStampImage passes true.
    if (Share* share = Share::Existing()) share->SetStamp(background, picture, caption, capture);
}

void Pause::SetStampImage(const Http::StampModel* stampModel) {
    // A null model stands for the stamp just gained. With neither, nothing changes and the stored
    // number stays as it was.
    const Http::StampModel* stamp = stampModel ? stampModel : (gainStamp ? &*gainStamp : nullptr);
    if (!stamp) return;
    SetStamp(*stamp, true);
    PrefsManager::SetStampIndex(stamp->number);
}

void Pause::StampImage() {
    Show(stamps, true);
    PlayClip(stamps, "ListFadeInAnimation");
}

void Pause::StampListClose() { Show(stamps, false); }

void Pause::ShowIce() {
    GameObject* background = GameObject::Find("BackGround");
    GameObject* reveal = Child(background, "Stamp");
    if (!reveal) return;
    const Http::StampModel* stamp = gainStamp ? &*gainStamp : nullptr;
    const auto& pages = AppData::Instance().pageModels;
    // Without a gained stamp, the first stamp of the first page stands in. If that is missing as
    // well, the reveal still opens with the pictures it already has.
    if (!stamp && !pages.empty() && !pages.front().stamps.empty()) stamp = &pages.front().stamps.front();
    if (stamp) {
        GameObject* shown = reveal->FindChild("Show/Stamp");
        if (Image* image = ChildOf<Image>(shown, "Image")) image->SetPicture(StampPictures::Small(stamp->number));
        if (Image* backing = ChildOf<Image>(shown, "ImageBG"))
            backing->SetPicture(StampPictures::SmallBackground(stamp->modeNumber));
    }
    reveal->SetActive(true);
}

// Undoes the registration made in Awake, so the link does not keep a pointer to a destroyed
// screen.
void Pause::OnDestroy() { RunLink::Unregister(this); }

}  // namespace floe
