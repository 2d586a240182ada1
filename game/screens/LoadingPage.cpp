/*
 * Runs the logo sequence and the sign-in side by side and opens the next scene when both are done.
 * PlayLoadingAnimation picks the sequence for the build, and each choice ends in PlayAnimation,
 * which starts the held scene load and times the fade. Update watches the sign-in. Both sides call
 * CheckUnload, which lets the scene activate once animFadeOuted and account are set.
 */
#include "LoadingPage.h"

#include "ScreenParts.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/OnlineSettings.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {

using namespace ScreenParts;

void LoadingPage::Load(FieldReader& fields) { fields.Read("next", next); }

void LoadingPage::Awake() {
    AppData::Instance();
    loadingTip = Object().FindChild("Overlay");
    page = Object().FindChild("LoadingPage");
    anim = page ? page->GetComponent<Animation>() : nullptr;
    Show(loadingTip, false);
}

void LoadingPage::Start() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    SetText(page, "Text", texts.headset);
    SetText(page, "Wify Text", texts.wify_description);
    // The sign-in runs while the logos show; an offline game has nobody to sign in.
    if (OnlineSettings::Current().HasServer()) BaseInfoRequest::Instance();
    PlayLoadingAnimation();
}

void LoadingPage::PlayLoadingAnimation() {
    Scheduler& calls = Engine::Current().Calls();
    const BuildConfig& build = RunTimeControl::Instance()->build;
    Show(Child(page, "StudioLogo"), false);
    Show(Child(page, "StudioLogoAdvices"), false);
    if (build.mZephon) {
        Show(Child(page, "StudioLogoZephon"), true);
        if (anim) anim->Play("LoadingZephonAnim");
        // Both delays count from here, so the notice comes at 2.5 s and has 2.5 s before the
        // studio logo replaces it at 5 s.
        calls.Delay(
            ZEPHON_NOTICE_DELAY, [this] { ShowNotice(); }, this);
        calls.Delay(
            ZEPHON_STUDIO_DELAY, [this] { PlayAnimation(); }, this);
    } else if (build.isLocationChina) {
        ShowNotice();
        calls.Delay(
            CHINA_STUDIO_DELAY, [this] { PlayAnimation(); }, this);
    } else {
        PlayAnimation();
    }
}

void LoadingPage::ShowNotice() {
    Show(Child(page, "StudioLogoAdvices"), true);
    Show(Child(page, "StudioLogo"), true);
    if (anim) anim->Play("LoadingCNAdviceAnim");
}

void LoadingPage::PlayAnimation() {
    Show(Child(page, "StudioLogoZephon"), false);
    Show(Child(page, "StudioLogoAdvices"), false);
    Show(Child(page, "StudioLogo"), true);
    // Cleared so that a replayed sequence has to hold and fade again before the page can leave.
    animCanFadeOut = animFadeOuted = false;
    if (anim) anim->Play("LoadingPageFadeIn");
    Scheduler& calls = Engine::Current().Calls();
    if (!load)
        calls.Delay(
            0,
            [this] {
                // Tested again because a replay may have queued a second call before the first
                // ran. The last argument holds activation until CheckUnload allows it.
                if (!load) load = Engine::Current().Scenes().LoadSceneAsync(next, LoadMode::SINGLE, false);
            },
            this);
    // A replay restarts the hold; the older timer would otherwise begin the fade too early.
    if (fadeCall) calls.Cancel(fadeCall);
    fadeCall = calls.Delay(
        FADE_IN_HOLD,
        [this] {
            fadeCall = 0;
            animCanFadeOut = true;
            CheckUnload();
        },
        this);
}

bool LoadingPage::SignedIn() {
    if (!OnlineSettings::Current().HasServer()) return true;
    BaseInfoRequest* account = BaseInfoRequest::Existing();
    return account && account->AccountOK();
}

bool LoadingPage::SigningIn() {
    BaseInfoRequest* account = BaseInfoRequest::Existing();
    return account && account->Loading();
}

void LoadingPage::Update() {
    // Nothing resets account, so the success branch below runs once.
    if (account) return;
    if (SignedIn()) {
        PrefsManager::SetISFIRSTINLoading(1);
        Show(loadingTip, false);
        account = true;
        CheckUnload();
        return;
    }
    // The waiting overlay stays away until the logos have faded out, then follows the state of the
    // request.
    if (animFadeOuted) Show(loadingTip, SigningIn());
}

void LoadingPage::CheckUnload() {
    if (AppData::Instance().RequestDebug())
        Log::Debug(std::string("animCanFadeOut: ") + (animCanFadeOut ? "True" : "False") + ", animFadeOuted:" +
                   (animFadeOuted ? "True" : "False") + ", account: " + (account ? "True" : "False"));
    if (animFadeOuted && account) {
        if (load) load->SetAllowActivation(true);
        return;
    }
    // A sign-in that succeeds during the hold or the fade stops here, and the end of the fade
    // opens the scene. Signed in 3 s after PlayAnimation, the page fades at 8 s and leaves at 10
    // s.
    if (!animCanFadeOut) return;
    if (anim) anim->Play("LoadingPage");
    // Cleared at once, so a call from Update during the fade cannot start it a second time.
    animCanFadeOut = false;
    Engine::Current().Calls().Delay(
        FADE_OUT_TIME,
        [this] {
            animFadeOuted = true;
            CheckUnload();
        },
        this);
}

}  // namespace floe
