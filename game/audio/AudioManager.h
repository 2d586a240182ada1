// The game scene's sound: the run's music (prepared at the run's start point, started with the
// first hop, looped near its end, faded on death, success and leaving) and the effects (star,
// stamp, flash, touch). Everything is silent while the music switch is off. One per game
// scene; a second one in the same scene removes itself. Registers itself as the AudioLink.
// On a sound device the hops keep time with the playing music (MusicSync).
//
// Scene data: {"type": "AudioManager", "StarClip": "Sound/Effect/star",
//              "getStampClip": "Sound/Effect/stamp", "FlashClip": "Sound/Effect/flash"}
// The run's music plays on the scene's object "Audio Source".
#pragma once

#include <memory>
#include <string>

#include "AudioClipType.h"
#include "AudioType.h"
#include "MusicSync.h"
#include "TimedRepeats.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"
#include "game/core/AudioLink.h"

namespace floe {

class AudioManager : public SingleInstance<AudioManager>, public AudioLink {
public:
    static constexpr const char* INSTANCE_NAME = "AudioManager";
    static constexpr const char* MAIN_BG = "Sound/MainBG/";
    static constexpr const char* TUTORIAL_BG = "Sound/MainBG/bg2";
    static constexpr const char* TOUCH_SOUND = "Sound/sound";
    static constexpr const char* SOUND_OBJECT_PREFIX = "Audio:";
    static constexpr float FLASH_VOLUME = 0.3f;
    // Landing with less than LOOP_WINDOW left moves the music back to LOOP_BACK (a bar start).
    static constexpr float LOOP_WINDOW = 0.4f;
    static constexpr float LOOP_BACK = 2.04f;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    // Prepares the run's music `time` seconds in (0 at the start and on restart, the relive
    // point's time on relive): volume 1, stopped there, the level's clip loaded when it is not
    // the one in place; stops the flash channel and fades the effects out.
    void InitAudio(float time) override;
    // Starts the run's music from the prepared position, now: a clip still loading is
    // finished first. On a sound device the music may have been started ahead already, so
    // that it is heard at this moment (MusicSync); then nothing is left to do.
    void PlayBG() override;
    void PauseBG();
    void ResumeBG();
    void StopBG();
    // Fades the music to about 0.3: in 1.2 s on success, in 0.24 s on death.
    void PlayWin() override;
    void PlayFail() override;
    // Fades the music out when the player leaves the result screen.
    void VolumeDownCloseHome();
    // At every landing: less than LOOP_WINDOW left goes back to LOOP_BACK.
    void ISEndBG() override;
    // A preset clip (AudioClipType) on a channel (AudioType), from `time` seconds in.
    void PlayWithType(int clip, int channel, float time) override;
    void PlayWithName(const std::string& path, int channel, float time);
    void PlayTouch();
    // One fade step of 0.1 on the channel's player; true once it is at 0.01 or less, false
    // when the channel has no player.
    bool VolumeDown(int channel);

    // The run's music for the level now chosen: the tutorial's, the editor's test music, or
    // "Sound/MainBG/bg" + level number / 10.
    static std::string BackgroundPath();
    // Whether anything may be heard: the music switch, as copied when the run's audio began.
    bool Silent() const { return isMusicOff || isAudioOff; }

    std::shared_ptr<AudioClip> getStampClip, FlashClip, StarClip;
    Handle<AudioSource> mBackgroundAudioMgr, mAudioEffectMgr, mAudioFlashMgr;
    bool isMusicOff = false, isAudioOff = false;
    float StartTime = 0;

protected:
    void RegisterInstance() override;

private:
    void Play(const std::shared_ptr<AudioClip>& clip, int channel, float time);
    // The win and fail fades: when they reach `floor`, every other fade stops too.
    void FadeBackground(float interval);
    AudioSource* Channel(int channel);

    TimedRepeats repeats{*this};
    MusicSync sync;
    bool duplicate = false;
};

}  // namespace floe
