/*
 * Builds the role's skeletal armature on demand and shows or hides the object carrying it. Prepare
 * must run first, because Play does nothing without the host it finds. Stop and StopIfPlaying
 * leave the armature built for the next Play.
 */
#include "WinAnimation.h"

#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {

void WinAnimation::Prepare(GameObject& hero, int roleId) {
    role = roleId;
    host = hero.FindChild("Win");
    if (host && role == SQUEEZED_ROLE) host->GetTransform().localScale = SQUEEZED_ROLE_SCALE;
}

Armature* WinAnimation::Get() const { return armature.Get(); }

void WinAnimation::Play() {
    if (!host) return;
    // tried lets the load run only once: after a failure the component is destroyed, armature
    // stays empty, and later calls return below without loading or logging again.
    if (!armature.Get() && !tried) {
        tried = true;
        std::string name = "win" + std::to_string(role);
        auto* built = host->AddComponent<Armature>();
        if (Status loaded = built->Load("Skeletal/" + name + "/" + name + "_ske", SCALE); loaded) {
            armature = Handle<Armature>(built);
        } else {
            Log::Warning("win animation: " + loaded.ErrorMessage());
            host->DestroyComponent(built);
        }
    }
    Armature* win = armature.Get();
    if (!win) return;
    host->GetTransform().localPosition = {0, 0, 0};
    host->SetActive(true);
    win->Play("Play");
}

void WinAnimation::Stop() {
    if (Armature* win = armature.Get()) win->Stop();
    if (host) host->SetActive(false);
}

bool WinAnimation::StopIfPlaying() {
    Armature* win = armature.Get();
    if (!win || !win->IsPlaying()) return false;
    Stop();
    return true;
}

}  // namespace floe
