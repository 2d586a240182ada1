/*
 * Covers the game scene and plays the clip that suits the wait. Awake finds the parts, hides them
 * and registers this object as the overlay link; the later calls do without a part that was not
 * found.
 */
#include "OverLay.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/core/LevelManager.h"
#include "game/text/Language.h"

namespace floe {

void OverLay::Awake() {
    OverlayLink::Register(this, this);
    cover = Object().FindChild("Cover");
    guideSuccess = Object().FindChild("GuideSuccess");
    clips = Object().GetComponent<Animation>();
    if (guideSuccess) {
        if (Text* text = guideSuccess->ChildComponent<Text>("Text"))
            text->SetText(Language::Instance()->GetLanguageConfig().tutorial_complete);
        guideSuccess->SetActive(false);
    }
    if (cover) cover->SetActive(false);
}

void OverLay::Uploading() {
    if (cover) cover->SetActive(true);
}

void OverLay::Loading() {
    CloseGuide();
    if (cover) cover->SetActive(true);
    // On the way to the next level no end callback is set, so the cover stays until Close is
    // called from outside.
    if (LevelManager::Instance().isNext) {
        if (clips) clips->Play("Overlay");
        return;
    }
    // If the clip cannot start, no callback will come, so the cover closes at once. The life token
    // keeps a late callback from touching a destroyed OverLay.
    if (!clips || !clips->Play("Loading", TimeBase::REAL, [life = LifeToken(), this] {
            if (!life.expired()) Close();
        }))
        Close();
}

void OverLay::GuideSuccess(bool back) {
    guideBack = back;
    if (cover) cover->SetActive(true);
    if (guideSuccess) guideSuccess->SetActive(true);
    if (clips) clips->Play("GuideSuccess");
}

void OverLay::Close() {
    if (cover) cover->SetActive(false);
}

void OverLay::CloseGuide() {
    if (guideSuccess) guideSuccess->SetActive(false);
}

bool OverLay::Covering() const { return cover && cover->ActiveSelf(); }

bool OverLay::GuideShown() const { return guideSuccess && guideSuccess->ActiveSelf(); }

}  // namespace floe
