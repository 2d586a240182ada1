/*
 * Plays the game scene's background music and its short sounds. InitAudio readies the music for a
 * run, then either Update starts it ahead through sync or PlayBG starts it. Sync follows the music
 * while it plays and is released whenever it pauses, stops or fades out. Volume fades run as ticks
 * in repeats, and each short sound gets an object of its own that is destroyed afterwards.
 */
#include "AudioManager.h"

#include "OverlayLink.h"
#include "ScenePlayer.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/MusicClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameSceneManager.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"
#include "game/store/AppData.h"
#include "game/store/LevelProgress.h"
#include "game/store/RunTimeControl.h"

namespace floe {
namespace {

// Taken off the music's volume at each tick. From 1, the win and fail fades end after 24 ticks (1
// - 24 * 0.03 = 0.28, the first value not above 0.3), the home fade after 34, once nothing is
// left.
constexpr float FADE_STEP = 0.03f;
constexpr float FADE_FLOOR = 0.3f;  // where the win and fail fades stop
// Win and fail fade by the same steps, so this interval, five times the other, makes the win's
// fade five times as long.
constexpr float WIN_INTERVAL = 0.05f;
constexpr float FAIL_INTERVAL = 0.01f;
constexpr float HOME_INTERVAL = 0.01f;
constexpr float EFFECT_STEP = 0.1f;
constexpr float EFFECT_FLOOR = 0.01f;
constexpr float EFFECT_INTERVAL = 0.1f;

// False for a missing clip and for one that failed, so a wait on it cannot hang on a clip that
// will never load.
bool Loading(const std::shared_ptr<AudioClip>& clip) { return clip && clip->State() == ClipState::LOADING; }

}  // namespace

void AudioManager::Load(FieldReader& fields) {
    fields.Read("getStampClip", getStampClip);
    fields.Read("FlashClip", FlashClip);
    fields.Read("StarClip", StarClip);
}

// Only a second manager in the same scene is a duplicate. One from another scene takes over as the
// instance, as when scenes change.
void AudioManager::RegisterInstance() {
    AudioManager* other = Existing();
    duplicate = other && other != this && other->Object().OwnerScene() == Object().OwnerScene();
    if (!duplicate) SingleInstance<AudioManager>::RegisterInstance();
}

void AudioManager::Awake() {
    // Relies on RegisterInstance having run first. A duplicate leaves before it joins AudioLink,
    // and OnDestroy skips the release for it in turn.
    if (duplicate) {
        Object().DestroyComponent(this);
        return;
    }
    isMusicOff = isAudioOff = AppData::Instance().IsMusicOff();
    AudioLink::Register(this, this);
}

void AudioManager::OnDestroy() {
    if (duplicate) return;
    sync.Release();
    AudioLink::Unregister(this);
}

void AudioManager::FixedUpdate() { sync.ObserveHops(); }

void AudioManager::Update() {
    // Tried at every update. Once the music has started this way, PlayBG sees StartedAhead and
    // leaves the source alone.
    if (AudioSource* bg = mBackgroundAudioMgr.Get(); bg && !Silent()) sync.StartAhead(*bg, StartTime);
}

std::string AudioManager::BackgroundPath() {
    if (RunTimeControl::Instance()->Guide()) return TUTORIAL_BG;
    if (GameSceneManager::InTest()) return std::string(MAIN_BG) + JsonManager::Instance().TestMusicName();
    // No level chosen plays the level reader's default level, so it gets that level's music.
    std::string name = LevelManager::Instance().LevelJsonName().value_or(JsonManager::DEFAULT_LEVEL);
    // Ten levels share a track: level 37 gives 37 / 10 = 3, hence "bg3". A name without a number
    // gives "bg0".
    return std::string(MAIN_BG) + "bg" + std::to_string(LevelProgress::LevelNumber(name).value_or(0) / 10);
}

void AudioManager::InitAudio(float time) {
    StartTime = time;
    isMusicOff = isAudioOff = AppData::Instance().IsMusicOff();

    sync.Prepared();
    if (AudioSource* bg = ScenePlayer::Named(*this, ScenePlayer::AUDIO_SOURCE)) {
        mBackgroundAudioMgr = bg;
        bg->SetVolume(1);
        bg->SetPitch(1);
        bg->Stop();
        const std::string wanted = BackgroundPath();
        // A clip already in place stays: restarts and relives do not load it again.
        if (!bg->Clip() || bg->Clip()->Path() != wanted) bg->SetClip(AudioClip::LoadAsync(wanted));
        bg->SetTime(StartTime);

        // After a move to the next level the overlay stays until the music has loaded or failed.
        // It is looked up again at that moment because it may be gone by then; isNext is cleared
        // either way.
        if (LevelManager::Instance().isNext && OverlayLink::Current()) {
            auto clip = bg->Clip();
            Engine::Current().Calls().Run(Sequence().WaitUntil([clip] { return !Loading(clip); }).Then([] {
                if (OverlayLink* overlay = OverlayLink::Current()) overlay->Close();
                LevelManager::Instance().isNext = false;
            }),
                                          this);
        }
    }

    if (AudioSource* flash = mAudioFlashMgr.Get()) flash->Stop();
    if (mAudioEffectMgr) {
        // Fades out an effect left from before. From volume 1 that takes ten ticks, and it ends
        // early if the effect's object goes.
        repeats.Start(EFFECT_INTERVAL, [this] { return mAudioEffectMgr && !VolumeDown(AUDIOTYPE_EFFECT); });
    }
}

void AudioManager::PlayBG() {
    AudioSource* bg = mBackgroundAudioMgr.Get();
    if (!bg || Silent() || sync.StartedAhead()) return;
    // The hops count from this moment: a clip still on the loader thread is decoded now
    // rather than starting late (and, headless, at a moment that depends on the machine).
    const double waitFrom = MusicClock::SteadyNow();
    if (Loading(bg->Clip())) AudioClip::Load(bg->Clip()->Path());
    bg->Stop();
    // The time spent decoding is passed along with StartTime, which is why waitFrom is taken
    // before the load.
    bg->SetTime(sync.StartPosition(StartTime, MusicClock::SteadyNow() - waitFrom));
    bg->Play();
    sync.Follow(*bg, StartTime);
}

void AudioManager::PauseBG() {
    sync.Release();
    if (AudioSource* bg = mBackgroundAudioMgr.Get()) bg->Pause();
}

void AudioManager::ResumeBG() {
    AudioSource* bg = mBackgroundAudioMgr.Get();
    if (!bg || Silent()) return;
    bg->UnPause();
    // UnPause need not set a source playing, for instance one that was never started, and then
    // there is nothing to follow.
    if (bg->IsPlaying()) sync.FollowAsHeard(*bg);
}

void AudioManager::StopBG() {
    sync.Release();
    if (AudioSource* bg = mBackgroundAudioMgr.Get()) bg->Stop();
}

void AudioManager::FadeBackground(float interval) {
    if (!mBackgroundAudioMgr) return;
    sync.Release();  // the run is over: the hops have stopped
    repeats.Start(interval, [this] {
        AudioSource* bg = mBackgroundAudioMgr.Get();
        if (bg) bg->SetVolume(bg->Volume() - FADE_STEP);
        if (!bg || bg->Volume() <= FADE_FLOOR) repeats.StopAll();
        return true;
    });
}

void AudioManager::PlayWin() { FadeBackground(WIN_INTERVAL); }
void AudioManager::PlayFail() { FadeBackground(FAIL_INTERVAL); }

void AudioManager::VolumeDownCloseHome() {
    if (!mBackgroundAudioMgr || Silent()) return;
    sync.Release();
    repeats.Start(HOME_INTERVAL, [this] {
        AudioSource* bg = mBackgroundAudioMgr.Get();
        if (!bg) return false;
        bg->SetVolume(bg->Volume() - FADE_STEP);
        return bg->Volume() > 0;
    });
}

// Loops the music by hand: within LOOP_WINDOW of the end it jumps to LOOP_BACK and tells sync
// about the jump. Outside that window a call does nothing, so calls must come often enough to land
// in it.
void AudioManager::ISEndBG() {
    AudioSource* bg = mBackgroundAudioMgr.Get();
    if (!bg || !bg->Clip() || !bg->Clip()->Loaded()) return;
    double length = bg->Clip()->Length();
    double position = bg->Time();
    if (position < length && length - position < LOOP_WINDOW) {
        bg->SetTime(LOOP_BACK);
        sync.Looped(LOOP_BACK);
    }
}

AudioSource* AudioManager::Channel(int channel) {
    switch (channel) {
        case AUDIOTYPE_BG: return mBackgroundAudioMgr.Get();
        case AUDIOTYPE_EFFECT: return mAudioEffectMgr.Get();
        case AUDIOTYPE_FLASH: return mAudioFlashMgr.Get();
        default: return nullptr;
    }
}

// True once the floor is reached. A missing player also gives false, so a repeating caller must
// check the handle itself, as InitAudio does, or it would never end.
bool AudioManager::VolumeDown(int channel) {
    AudioSource* player = Channel(channel);
    if (!player) return false;
    player->SetVolume(player->Volume() - EFFECT_STEP);
    return player->Volume() <= EFFECT_FLOOR;
}

void AudioManager::PlayWithType(int clip, int channel, float time) {
    switch (clip) {
        case AUDIOCLIP_FLASH: Play(FlashClip, channel, time); break;
        case AUDIOCLIP_STAR: Play(StarClip, channel, time); break;
        case AUDIOCLIP_STAMP: Play(getStampClip, channel, time); break;
        default: break;
    }
}

void AudioManager::PlayWithName(const std::string& path, int channel, float time) {
    // Checked here as well as in Play, so that no clip is loaded while the sound is off.
    if (Silent()) return;
    Play(AudioClip::LoadAsync(path), channel, time);
}

void AudioManager::PlayTouch() { PlayWithName(TOUCH_SOUND, AUDIOTYPE_EFFECT, 0); }

void AudioManager::Play(const std::shared_ptr<AudioClip>& clip, int channel, float time) {
    if (Silent() || !clip || clip->Failed()) return;
    GameObject* object = GameObject::Create(SOUND_OBJECT_PREFIX + clip->Name(), nullptr, Object().OwnerScene());
    AudioSource* player = object->AddComponent<AudioSource>();
    player->SetPlayOnAwake(false);
    Handle<AudioSource>* held = channel == AUDIOTYPE_FLASH    ? &mAudioFlashMgr
                                : channel == AUDIOTYPE_EFFECT ? &mAudioEffectMgr
                                : channel == AUDIOTYPE_BG     ? &mBackgroundAudioMgr
                                                              : nullptr;
    // A channel holds on to its first sound for as long as that lives. Later ones play beside it
    // without being held, out of reach of InitAudio's stop and fade.
    if (held && !*held) {
        *held = player;
        if (channel == AUDIOTYPE_FLASH) player->SetVolume(FLASH_VOLUME);
    }
    player->SetClip(clip);
    player->SetTime(time);
    player->SetPitch(1);
    player->SetLoop(false);
    player->Play();

    // The sound's object goes once the clip has played through.
    Handle<AudioSource> played(player);
    // The length is read only after loading. It is waited out in full whatever the start: a clip
    // of length 2 begun at 0.5 has 1.5 left, yet its object goes after 2. The handle covers an
    // object destroyed sooner.
    Engine::Current().Calls().Run(Sequence().WaitUntil([clip] { return !Loading(clip); }).Then([this, clip, played] {
        Engine::Current().Calls().Delay(
            float(clip->Length()),
            [played] {
                if (AudioSource* p = played.Get()) GameObject::Destroy(&p->Object());
            },
            this);
    }),
                                  this);
}

}  // namespace floe
