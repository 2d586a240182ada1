/*
 * Plays the level screen's music: a looping slice for the current level, a satellite cue and short
 * one-off sounds. Awake loads the clips in sequence and, once the list is complete, fades in the
 * current slice. Update watches the main player and softens each loop point with a fade out, a
 * pause and a fade in. Players and volume steps come from MusicManager, while the timing lives in
 * repeats, where a finished ramp stops every other one as well.
 */
#include "MusicSource.h"

#include "MusicManager.h"
#include "ScenePlayer.h"
#include "StampBookLink.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/LevelManager.h"
#include "game/store/LevelOrder.h"
#include "game/store/PrefsManager.h"

namespace floe {
namespace {

constexpr float FADE_IN_INTERVAL = 0.05f;
constexpr float FADE_OUT_INTERVAL = 0.01f;
constexpr float LOOP_INTERVAL = 0.05f;
constexpr double LOOP_FADE_SECONDS = 1.0;  // faded out over the slice's last second
constexpr float LOOP_SILENCE = 1.0f;       // then silent this long before it fades in again
constexpr float SATELLITE_START = 0.01f;
constexpr float SATELLITE_STEP = 0.1f;
constexpr float SATELLITE_TOP = 0.15f;

bool Loading(const std::shared_ptr<AudioClip>& clip) { return clip && clip->State() == ClipState::LOADING; }

}  // namespace

// Files are numbered from 1 and tracks from 0, so track 0 asks for slice 1.
std::string MusicSource::SlicePath(int index) { return SLICE_PREFIX + std::to_string(index + 1) + SLICE_SUFFIX; }

void MusicSource::Load(FieldReader& fields) {
    fields.Read("paperClip", paperClip);
    fields.Read("closeBookClip", closeBookClip);
    fields.Read("getStarClip", getStarClip);
}

void MusicSource::Awake() {
    // One clip after another, each loaded on the loader thread while the screen runs.
    Sequence loading;
    loading.Then([this] { clipSatellite = AudioClip::LoadAsync(SATELLITE); })
        .WaitUntil([this] { return !Loading(clipSatellite); })
        .Then([this] { musicSlice.clear(); });
    for (int track = 0; track < LevelManager::LEVEL_NUM; ++track) {
        // The clip does not exist until the first step runs, so the three steps share one slot on
        // the heap: the first fills it, the second polls it and the third files the clip under its
        // track.
        auto slice = std::make_shared<std::shared_ptr<AudioClip>>();
        loading.Then([slice, track] { *slice = AudioClip::LoadAsync(SlicePath(track)); })
            .WaitUntil([slice] { return !Loading(*slice); })
            .Then([this, slice, track] { LevelOrder::Place(musicSlice, track, *slice); });
    }
    auto book = std::make_shared<std::shared_ptr<AudioClip>>();
    loading
        .Then([this, book] {
            if (AudioSource* player = ScenePlayer::Named(*this, ScenePlayer::AUDIO_SOURCE)) *book = player->Clip();
        })
        .WaitUntil([book] { return !Loading(*book); })
        .Then([this, book] {
            // The scene player's own clip goes in after the level slices. It may be null when
            // there is no such player; the slot is added all the same, and MusicManager::Play
            // refuses a null clip.
            musicSlice.push_back(*book);
            // Set last, because PlayVolumeUp does nothing until the list is complete.
            hasMusicSlice = true;
            PlayVolumeUp(CURRENT);
        });
    Engine::Current().Calls().Run(std::move(loading), this);
}

void MusicSource::PlayVolumeUp(int index) {
    if (!hasMusicSlice) return;
    int position = index == CURRENT ? PrefsManager::GetLevelIndex() : index;
    // An index outside the list, including a stored level index, leaves the current music as it
    // is.
    if (position < 0 || size_t(position) >= musicSlice.size()) return;
    AudioSource* player = MusicManager::Instance().Play(musicSlice[size_t(position)], true, false, 1);
    if (!player) return;
    // Silenced right after starting, then raised by 0.1 every 0.05 s, which takes about half a
    // second.
    player->SetVolume(0);
    repeats.Start(FADE_IN_INTERVAL, [this] {
        volume = MusicManager::Instance().VolumeUp();
        if (volume >= 1) repeats.StopAll();
        return true;
    });
}

void MusicSource::FadeOut(bool thenPlay) {
    repeats.Start(FADE_OUT_INTERVAL, [this, thenPlay] {
        volume = MusicManager::Instance().VolumeDown();
        if (volume <= 0) {
            // The order matters: PlayVolumeUp starts its fade-in on the same repeats, so a StopAll
            // after it would cancel the new fade. From full volume the fade takes 25 steps of
            // 0.04, about 0.25 s.
            repeats.StopAll();
            if (thenPlay) PlayVolumeUp(CURRENT);
        }
        return true;
    });
}

void MusicSource::PlayVolumeDown() { FadeOut(true); }
void MusicSource::PlayVolumeDownClose() { FadeOut(false); }

void MusicSource::PlaySatellite() {
    MusicManager& music = MusicManager::Instance();
    music.Play(clipSatellite, false, false, 1);
    // Locked after Play, since Play refuses to start anything once the lock is set.
    music.iSIrreplaceable = true;
    AudioSource* main = music.Main();
    if (!main) return;
    main->SetVolume(SATELLITE_START);
    repeats.Start(FADE_IN_INTERVAL, [this] {
        AudioSource* player = MusicManager::Instance().Main();
        if (player) {
            player->SetVolume(player->Volume() + SATELLITE_STEP);
            volume = player->Volume();
        }
        // The volume goes 0.01, 0.11, 0.21, so the ramp ends on its second step, a little above
        // the top value.
        if (!player || volume >= SATELLITE_TOP) repeats.StopAll();
        return true;
    });
}

void MusicSource::Reset() { MusicManager::Instance().iSIrreplaceable = false; }

// Uses the additional player, so the looping slice on the main one is not interrupted.
void MusicSource::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (clip) MusicManager::Instance().Play(clip, false, true, 1);
}

void MusicSource::PlayCloseBook() { PlayOnce(closeBookClip); }
void MusicSource::PlayPaper() { PlayOnce(paperClip); }
void MusicSource::PlayGetStar() { PlayOnce(getStarClip); }

void MusicSource::Update() {
    AudioSource* main = MusicManager::Instance().Main();
    if (!main || !main->Clip() || !main->Clip()->Loaded() || isVolumeChanging) return;
    // Twenty steps of 0.05 at 0.05 s take about one second, so a fade begun here reaches silence
    // near the loop point. A 30 s slice starts fading just after 29 s.
    if (main->Clip()->Length() - main->Time() >= LOOP_FADE_SECONDS) return;
    if (StampBookLink* book = StampBookLink::Current(); book && book->StampBookShown()) return;

    // Out over the slice's last second, silent for a second after the loop point, then back in.
    isVolumeChanging = true;
    repeats.Start(LOOP_INTERVAL, [this] {
        volume = MusicManager::Instance().LoopVolumeDown();
        if (volume > 0) return true;
        repeats.StopAll();
        Engine::Current().Calls().Delay(
            LOOP_SILENCE,
            [this] {
                // Set to zero again in case the volume changed during the pause, so the fade-in
                // starts from silence.
                if (AudioSource* player = MusicManager::Instance().Main()) player->SetVolume(0);
                repeats.Start(LOOP_INTERVAL, [this] {
                    volume = MusicManager::Instance().LoopVolumeUp();
                    if (volume >= 1) {
                        repeats.StopAll();
                        isVolumeChanging = false;
                    }
                    return true;
                });
            },
            this);
        return true;
    });
}

}  // namespace floe
