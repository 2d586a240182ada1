/*
 * Gives scene data its game vocabulary: ComponentRegistry learns which class stands behind each
 * component name, and UiActions learns which methods a control may call on a component by name.
 * Main passes the function the global registry through the registerComponents hook. A wired
 * control is then resolved in two steps, its "type" against the registered components and its
 * "call" against that type's actions. Since both are checked when a scene loads, all of this must
 * have run before the first scene. The registry comes in as an argument, while the actions go to
 * static functions of UiActions.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicSource.h"
#include "game/audio/MusicVolume.h"
#include "game/core/BearDie.h"
#include "game/core/ButtonAction.h"
#include "game/core/CameraController.h"
#include "game/core/DieCollision.h"
#include "game/core/Distance.h"
#include "game/core/Energy.h"
#include "game/core/GameRunner.h"
#include "game/core/GameSceneManager.h"
#include "game/core/GuideData.h"
#include "game/core/Halo.h"
#include "game/core/Hero.h"
#include "game/core/Platform.h"
#include "game/core/PlatformPool.h"
#include "game/core/ShatterIce.h"
#include "game/core/ShuiHua.h"
#include "game/core/Stampede.h"
#include "game/core/Star.h"
#include "game/core/TrapBottom.h"
#include "game/core/TrapTop.h"
#include "game/core/TriggerLine.h"
#include "game/online/AchievementManager.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/RunUpload.h"
#include "game/online/StatManager.h"
#include "game/screens/AchievementsView.h"
#include "game/screens/AudioCalibration.h"
#include "game/screens/CountryData.h"
#include "game/screens/CountryPrompt.h"
#include "game/screens/DragScroll.h"
#include "game/screens/EarthCountry.h"
#include "game/screens/FrontPage.h"
#include "game/screens/GainStampUI.h"
#include "game/screens/GameServiceViews.h"
#include "game/screens/HintDialog.h"
#include "game/screens/LanguageItem.h"
#include "game/screens/LeaderboardsView.h"
#include "game/screens/ListView.h"
#include "game/screens/LoadingCicle.h"
#include "game/screens/LoadingPage.h"
#include "game/screens/LoopScrollView.h"
#include "game/screens/MenuGroup.h"
#include "game/screens/OnlineHandover.h"
#include "game/screens/OverLay.h"
#include "game/screens/Pause.h"
#include "game/screens/Ranking.h"
#include "game/screens/RankingDragEnd.h"
#include "game/screens/RatingManager.h"
#include "game/screens/Relive.h"
#include "game/screens/ServiceView.h"
#include "game/screens/SettingLanguage.h"
#include "game/screens/Share.h"
#include "game/screens/StampDetail.h"
#include "game/screens/StampItem.h"
#include "game/screens/StampListUI.h"
#include "game/screens/UISetting.h"
#include "game/screens/VersionUpdate.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {

void RegisterGameComponents(ComponentRegistry& registry) {
    // Link is called on the class, with no registry and no object. None of these five classes is
    // registered as a component below, so this function gives scene data no name for them.
    RunUpload::Link();
    StatManager::Link();
    OnlineHandover::Link();
    AchievementManager::Link();
    GameServiceViews::Link();
    // The template argument is the class to make and the string is the name scenes use for it. The
    // two are spelled alike throughout, but only the class name is checked by the compiler. If a
    // class is renamed, either its string stays as it is or the scene data that uses it changes
    // too.
    registry.Register<RunTimeControl>("RunTimeControl");
    registry.Register<BaseInfoRequest>("BaseInfoRequest");
    registry.Register<ButtonAction>("ButtonAction");
    registry.Register<CameraController>("CameraController");
    registry.Register<DieCollision>("DieCollision");
    registry.Register<GuideData>("GuideData");
    registry.Register<Halo>("Halo");
    registry.Register<Hero>("Hero");
    registry.Register<BearDie>("BearDie");
    registry.Register<ShuiHua>("ShuiHua");
    registry.Register<GameRunner>("GameRunner");
    registry.Register<GameSceneManager>("GameSceneManager");
    registry.Register<Platform>("Platform");
    registry.Register<PlatformPool>("PlatformPool");
    registry.Register<ShatterIce>("ShatterIce");
    registry.Register<Stampede>("Stampede");
    registry.Register<Star>("Star");
    registry.Register<TrapBottom>("TrapBottom");
    registry.Register<TrapTop>("TrapTop");
    registry.Register<TriggerLine>("TriggerLine");
    registry.Register<Language>("Language");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<MusicSource>("MusicSource");
    registry.Register<MusicVolume>("MusicVolume");
    registry.Register<Energy>("Energy");
    registry.Register<Distance>("Distance");
    registry.Register<Relive>("Relive");
    registry.Register<FrontPage>("FrontPage");
    registry.Register<GainStampUI>("GainStampUI");
    registry.Register<StampListUI>("StampListUI");
    registry.Register<StampItem>("StampItem");
    registry.Register<StampDetail>("StampDetail");
    // The method's signature picks the overload: one without parameters is simply called, one
    // taking a GameObject& also gets the object that sent the call. The stored action casts its
    // target to the class in angle brackets and does nothing if the cast fails. Writing that class
    // out matters for a method inherited from a base, because a deduced T would be the base and
    // not the class named here.
    UiActions::Register<FrontPage>("FrontPage", "Play", &FrontPage::Play);
    UiActions::Register<Relive>("Relive", "FreeContinue", &Relive::FreeContinue);
    registry.Register<UISetting>("UISetting");
    // The pair type admits only methods without parameters. A handler that wants the sender does
    // not fit in this table and needs a Register line of its own, where the other overload can
    // take it.
    const std::pair<const char*, void (UISetting::*)()> settingButtons[] = {
        {"Music", &UISetting::Music},
        {"WeatherClick", &UISetting::WeatherClick},
        {"FullScreenClick", &UISetting::FullScreenClick},
        {"AboutUs", &UISetting::AboutUs},
        {"AboutUsHide", &UISetting::AboutUsHide},
        {"Home", &UISetting::Home},
    };
    // Register takes the name as a std::string and its lambda holds a copy of the method pointer,
    // so nothing registered points back into the local table once this function returns. The
    // tables for Pause and Share below rely on the same thing.
    for (const auto& [name, handler] : settingButtons) UiActions::Register<UISetting>("UISetting", name, handler);
    registry.Register<SettingLanguage>("SettingLanguage");
    UiActions::Register<SettingLanguage>("SettingLanguage", "Click", &SettingLanguage::Click);
    UiActions::Register<SettingLanguage>("SettingLanguage", "Close", &SettingLanguage::Close);
    registry.Register<LanguageItem>("LanguageItem");
    registry.Register<OverLay>("OverLay");
    registry.Register<HintDialog>("HintDialog");
    registry.Register<LoadingCicle>("LoadingCicle");
    registry.Register<LoadingPage>("LoadingPage");
    UiActions::Register<HintDialog>("HintDialog", "OK", &HintDialog::OK);
    UiActions::Register<HintDialog>("HintDialog", "QuitYes", &HintDialog::QuitYes);
    UiActions::Register<HintDialog>("HintDialog", "QuitNo", &HintDialog::QuitNo);
    registry.Register<Pause>("Pause");
    using Handler = void (Pause::*)();
    // The left column is what scene data writes as "call" and must match it letter for letter,
    // "NetErroEnsure" included. Changing a string here without the scenes leaves their controls
    // asking for an action that Find answers with nullptr. Changing only the method on the right
    // is harmless to the scenes.
    const std::pair<const char*, Handler> pauseButtons[] = {
        {"ReStart", &Pause::ReStart},
        {"Next", &Pause::Next},
        {"BackClick", &Pause::BackClick},
        {"BackToLevel", &Pause::BackToLevel},
        {"ShareBtn", &Pause::ShareBtn},
        {"HideShareDialog", &Pause::HideShareDialog},
        {"SharePlusConfirm", &Pause::SharePlusConfirm},
        {"StampImage", &Pause::StampImage},
        {"StampListClose", &Pause::StampListClose},
        {"NetErroEnsure", &Pause::NetErroEnsure},
        {"NetErroContinue", &Pause::NetErroContinue},
        {"CloseTipsLoading", &Pause::CloseTipsLoading},
        {"BackEditor", &Pause::BackEditor},
    };
    for (const auto& [name, handler] : pauseButtons) UiActions::Register<Pause>("Pause", name, handler);
    registry.Register<Share>("Share");
    // Opening and closing the dialog sit in the same table as the share targets because their
    // signature is the same. A further target takes a method of Share without parameters and one
    // line here, and the loop does the rest.
    const std::pair<const char*, void (Share::*)()> shareButtons[] = {
        {"ShareOpen", &Share::ShareOpen},
        {"ShareClose", &Share::ShareClose},
        {"Facebook", &Share::Facebook},
        {"Twitter", &Share::Twitter},
        {"Tumblr", &Share::Tumblr},
        {"FacebookMessenger", &Share::FacebookMessenger},
        {"Instagram", &Share::Instagram},
        {"Line", &Share::Line},
        {"WhatsApp", &Share::WhatsApp},
        {"WeChat", &Share::WeChat},
        {"WeChatMoments", &Share::WeChatMoments},
    };
    for (const auto& [name, handler] : shareButtons) UiActions::Register<Share>("Share", name, handler);
    registry.Register<Ranking>("Ranking");
    // A type registered without actions can still be placed in a scene, but a control cannot call
    // it by name: a UiCall needs an action filed under the very type it gives.
    registry.Register<RankingDragEnd>("RankingDragEnd");
    UiActions::Register<Ranking>("Ranking", "PersionRanking", &Ranking::PersionRanking);
    UiActions::Register<Ranking>("Ranking", "CountryRanking", &Ranking::CountryRanking);
    UiActions::Register<Ranking>("Ranking", "Close", &Ranking::Close);
    registry.Register<RatingManager>("RatingManager");
    UiActions::Register<RatingManager>("RatingManager", "RatingClick", &RatingManager::RatingClick);
    UiActions::Register<RatingManager>("RatingManager", "RemindLater", &RatingManager::RemindLater);
    registry.Register<ListView>("ListView");
    registry.Register<CountryData>("CountryData");
    registry.Register<EarthCountry>("EarthCountry");
    UiActions::Register<EarthCountry>("EarthCountry", "OpenCountryRanking", &EarthCountry::OpenCountryRanking);
    registry.Register<CountryPrompt>("CountryPrompt");
    UiActions::Register<CountryPrompt>("CountryPrompt", "CountrySelectConfirm", &CountryPrompt::CountrySelectConfirm);
    registry.Register<VersionUpdate>("VersionUpdate");
    UiActions::Register<VersionUpdate>("VersionUpdate", "Cancel", &VersionUpdate::Cancel);
    UiActions::Register<VersionUpdate>("VersionUpdate", "Ensure", &VersionUpdate::Ensure);
    registry.Register<AudioCalibration>("AudioCalibration");
    UiActions::Register<AudioCalibration>("AudioCalibration", "Open", &AudioCalibration::Open);
    // The one action whose name differs from its method: scene data says "Start" and Begin runs.
    // Searching the code for a method called Start will not lead here from the scene.
    UiActions::Register<AudioCalibration>("AudioCalibration", "Start", &AudioCalibration::Begin);
    UiActions::Register<AudioCalibration>("AudioCalibration", "Done", &AudioCalibration::Done);
    UiActions::Register<AudioCalibration>("AudioCalibration", "Cancel", &AudioCalibration::Cancel);
    // StampItem and StampDetail were registered as components further up. The actions are filed
    // under the type's name as a string, not under its registry entry, so the two calls may stand
    // apart, but the string has to be the same in both.
    UiActions::Register<StampItem>("StampItem", "ClickOnResult", &StampItem::ClickOnResult);
    UiActions::Register<StampItem>("StampItem", "Click", &StampItem::Click);
    UiActions::Register<StampDetail>("StampDetail", "DetailStampClose", &StampDetail::DetailStampClose);
    registry.Register<ServiceView>("ServiceView");
    registry.Register<AchievementsView>("AchievementsView");
    registry.Register<LeaderboardsView>("LeaderboardsView");
    // Close is filed under "ServiceView" alone. A call that gives "AchievementsView" or
    // "LeaderboardsView" as its type gets no action from this line, whatever those classes
    // inherit.
    UiActions::Register<ServiceView>("ServiceView", "Close", &ServiceView::Close);
    registry.Register<DragScroll>("DragScroll");
    registry.Register<LoopScrollView>("LoopScrollView");
    registry.Register<MenuGroup>("MenuGroup");
}

}  // namespace floe
