/*
 * Play picks one of two players, sets it up for the clip and starts it, while the ramp methods go
 * through Step and change only the main player's volume. Both players are held by handles and
 * found or made again on demand when a handle is empty. Step asks neither the music switch nor
 * iSIrreplaceable, so a ramp still moves the volume while Play refuses.
 */
#include "MusicManager.h"

#include "engine/core/GameObject.h"
#include "game/store/AppData.h"

namespace floe {

MusicManager& MusicManager::Instance() {
    static MusicManager manager;
    return manager;
}

AudioSource* MusicManager::Main() {
    if (!mAudioMgr)
        if (GameObject* object = GameObject::FindPath(MAIN_PLAYER)) mAudioMgr = object->GetComponent<AudioSource>();
    return mAudioMgr.Get();
}

// The clip only names the object when the player is made; later clips reuse that player under its
// first name.
AudioSource* MusicManager::Additional(const AudioClip& clip) {
    if (!mAudioMgrAdd) {
        AudioSource* main = Main();
        if (!main) return nullptr;
        // Beside the main player, so it goes with the level screen's scene.
        GameObject& beside = main->Object();
        GameObject* object =
            GameObject::Create(ADDITIONAL_PREFIX + clip.Name(),
                               beside.Parent() ? &beside.Parent()->GetTransform() : nullptr, beside.OwnerScene());
        AudioSource* player = object->AddComponent<AudioSource>();
        player->SetPlayOnAwake(false);
        mAudioMgrAdd = player;
    }
    return mAudioMgrAdd.Get();
}

AudioSource* MusicManager::Play(const std::shared_ptr<AudioClip>& clip, bool loop, bool additional, float volume) {
    if (!clip || clip->Failed() || AppData::Instance().IsMusicOff() || iSIrreplaceable) return nullptr;
    AudioSource* player = additional ? Additional(*clip) : Main();
    if (!player) return nullptr;
    // Volume, pitch and loop are written each time because the player keeps what the last clip or
    // ramp left.
    player->SetClip(clip);
    player->SetVolume(volume);
    player->SetPitch(1);
    player->SetLoop(loop);
    player->Play();
    return player;
}

float MusicManager::Step(float change) {
    AudioSource* main = Main();
    if (!main) return change < 0 ? 0.0f : 1.0f;
    main->SetVolume(main->Volume() + change);  // held within 0..1
    return main->Volume();
}

float MusicManager::VolumeDown() { return Step(-0.04f); }
float MusicManager::VolumeUp() { return Step(0.1f); }
float MusicManager::LoopVolumeDown() { return Step(-0.05f); }
float MusicManager::LoopVolumeUp() { return Step(0.05f); }

}  // namespace floe
