/*
 * Steps the player's volume on a repeated timer until it reaches the end it is heading for; from 0
 * to 1 takes about ten steps, half a second.
 */
#include "MusicVolume.h"

#include "ScenePlayer.h"
#include "game/store/AppData.h"

namespace floe {
namespace {
constexpr float STEP = 0.1f;
constexpr float INTERVAL = 0.05f;
}  // namespace

void MusicVolume::Awake() { mStartAudioMgr = ScenePlayer::Named(*this, ScenePlayer::AUDIO_SOURCE); }

void MusicVolume::Ramp(float step) {
    // Searches again when Awake found no player or the handle no longer holds one.
    if (!mStartAudioMgr) mStartAudioMgr = ScenePlayer::Named(*this, ScenePlayer::AUDIO_SOURCE);
    if (!mStartAudioMgr) return;
    repeats.Start(INTERVAL, [this, step] {
        AudioSource* player = mStartAudioMgr.Get();
        if (player) player->SetVolume(player->Volume() + step);
        // StopAll cancels this ramp too, so the true returned below does not keep it going.
        if (!player || (step > 0 ? player->Volume() >= 1 : player->Volume() <= 0)) repeats.StopAll();
        return true;
    });
}

void MusicVolume::PlayVolumeUp() {
    if (!AppData::Instance().IsMusicOff()) Ramp(STEP);
}

void MusicVolume::PlayVolumeDown() { Ramp(-STEP); }

}  // namespace floe
