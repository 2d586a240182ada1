// The game scene's cover: the wait while the run's upload holds a navigation back (no tip
// line), the restart cover, and the tutorial-complete panel "GuideSuccess". The next level's
// music closes the cover once it is ready (the run's music reaches it as its OverlayLink); a
// plain restart's cover closes with its own clip.
#pragma once

#include "engine/core/SingleInstance.h"
#include "game/audio/OverlayLink.h"

namespace floe {

class Animation;
class GameObject;

class OverLay : public SingleInstance<OverLay>, public OverlayLink {
public:
    static constexpr const char* INSTANCE_NAME = "OverLay";

    void Awake() override;

    // The cover while an upload is under way.
    void Uploading();
    // The cover of a restart: "Overlay" into the next level, else "Loading".
    void Loading();
    // The tutorial is done; `back`: the game goes back to the level selection.
    void GuideSuccess(bool back);
    void Close() override;
    void CloseGuide();

    bool Covering() const;
    bool GuideShown() const;
    bool GuideBack() const { return guideBack; }

private:
    bool guideBack = false;
    GameObject* cover = nullptr;
    GameObject* guideSuccess = nullptr;
    Animation* clips = nullptr;
};

}  // namespace floe
