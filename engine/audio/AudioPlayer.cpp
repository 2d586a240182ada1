/*
 * Keeps a play state, a clip position and an optional mixer voice in step with a mixer that
 * applies commands later, on its own thread. Calls such as Play, Pause and seeks first Refresh,
 * then change the state and send a command whose number is kept in transportSeq. Until the mixer
 * confirms that number, the stored position answers for the voice; after that the voice's report
 * does. Because the getters refresh too, a clip's natural end can be noticed in them as well as in
 * Service.
 */
#include "AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "Mixer.h"
#include "engine/core/Log.h"

namespace floe {

AudioPlayer::AudioPlayer(std::shared_ptr<Mixer> m) { Bind(std::move(m)); }

// The mixer holds a raw pointer to this player, so unbinding must give back the voice and
// unregister before the object dies.
AudioPlayer::~AudioPlayer() { Bind(nullptr); }

void AudioPlayer::Bind(std::shared_ptr<Mixer> m) {
    if (m == mixer) return;
    if (mixer) {
        if (voice >= 0) {
            // Read before the release, because without a voice only the stored position remains;
            // StartVoice on the next mixer continues from it.
            position = PositionFrames();
            ReleaseVoice();
        }
        mixer->RemovePlayer(this);
    }
    mixer = std::move(m);
    if (!mixer) return;
    mixer->AddPlayer(this);
    // A paused player gets no voice here; UnPause starts one when it finds none.
    if (state == PlayState::PLAYING && !waitingForClip) StartVoice();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> newClip) {
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void AudioPlayer::Refresh() {
    if (mixer) mixer->Refresh();
    Settle();
    CheckEnd();
}

void AudioPlayer::Settle() {
    if (!pendingSeconds || !clip || !clip->Loaded()) return;
    // A pending 2.5 s in a 44100 Hz clip becomes frame 110250; a target past the end lands on the
    // clip's length.
    position = std::clamp(*pendingSeconds * clip->Frequency(), 0.0, double(clip->Samples()));
    pendingSeconds.reset();
}

void AudioPlayer::CheckEnd() {
    // Until the last transport command is applied, the report may still show the voice as not
    // playing, and a clip just started would be taken for one that ended.
    if (state != PlayState::PLAYING || voice < 0 || !mixer->Applied(transportSeq)) return;
    if (mixer->Voice(voice).playing) return;
    // The clip ran out: the mixer stopped the voice by itself.
    state = PlayState::STOPPED;
    position = 0;
    ReleaseVoice();
    Jumped();
}

void AudioPlayer::Play() {
    if (!clip || clip->Failed()) return;
    Refresh();
    if (state == PlayState::PLAYING) {
        position = 0;
        pendingSeconds.reset();
    } else if (state == PlayState::PAUSED) {
        // The START sent below carries this position, so playing from pause continues there;
        // unlike UnPause it also begins a new epoch.
        position = PositionFrames();
    }
    state = PlayState::PLAYING;
    Jumped();
    if (!clip->Loaded()) {
        waitingForClip = true;
        return;
    }
    StartVoice();
}

void AudioPlayer::Pause() {
    Refresh();
    if (state != PlayState::PLAYING) return;
    // Must come before the command is sent: once transportSeq is newer than the applied number,
    // PositionFrames falls back to this stored value.
    if (!waitingForClip) position = PositionFrames();
    state = PlayState::PAUSED;
    if (voice >= 0) transportSeq = mixer->Pause(voice);
}

void AudioPlayer::UnPause() {
    Refresh();
    if (state != PlayState::PAUSED) return;
    state = PlayState::PLAYING;
    if (waitingForClip) return;  // Service starts it when the clip arrives
    if (voice >= 0)
        transportSeq = mixer->Resume(voice);
    else
        StartVoice();
}

void AudioPlayer::Stop() {
    state = PlayState::STOPPED;
    waitingForClip = false;
    position = 0;
    pendingSeconds.reset();
    ReleaseVoice();
    Jumped();
}

bool AudioPlayer::IsPlaying() {
    Refresh();
    return state == PlayState::PLAYING;
}

PlayState AudioPlayer::State() {
    Refresh();
    return state;
}

double AudioPlayer::PositionFrames() {
    if (voice >= 0 && mixer->Applied(transportSeq)) {
        const Mixer::VoiceReport& report = mixer->Voice(voice);
        // Bind gets here without CheckEnd, so the voice may have run out while the state still
        // says PLAYING.
        if (state == PlayState::PLAYING && !report.playing) return 0;  // ended
        return report.position;
    }
    return position;
}

double AudioPlayer::Time() {
    Refresh();
    if (!clip || !clip->Loaded()) return pendingSeconds.value_or(0.0);
    return PositionFrames() / clip->Frequency();
}

int64_t AudioPlayer::TimeSamples() {
    Refresh();
    if (!clip || !clip->Loaded()) return 0;
    return int64_t(std::floor(PositionFrames()));
}

void AudioPlayer::SetTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    Refresh();
    if (clip && clip->Loaded())
        SetPositionFrames(seconds * clip->Frequency());
    else {
        pendingSeconds = std::max(0.0, seconds);
        Jumped();
    }
}

void AudioPlayer::SetTimeSamples(int64_t samples) {
    Refresh();
    if (clip && clip->Loaded())
        SetPositionFrames(double(samples));
    else {
        pendingSeconds = std::max(0.0, double(samples) / AudioClip::OutputRate());
        Jumped();
    }
}

void AudioPlayer::SetPositionFrames(double frames) {
    frames = std::clamp(frames, 0.0, double(clip->Samples()));
    position = frames;
    if (voice >= 0) transportSeq = mixer->Seek(voice, frames);
    Jumped();
}

double AudioPlayer::HeardTime() {
    Refresh();
    if (!clip || !clip->Loaded()) return pendingSeconds.value_or(0.0);
    // With no confirmed, running voice there is no anchor to count from, so the mixer's own
    // position is the answer.
    if (state != PlayState::PLAYING || voice < 0 || !mixer->Applied(transportSeq) || !mixer->Voice(voice).playing)
        return PositionFrames() / clip->Frequency();
    const Mixer::VoiceReport& report = mixer->Voice(voice);
    // With anchor frame 5000, anchor position 1000 and step 1, heard frame 5300 gives clip frame
    // 1300, while 4800 gives 1000.
    double heard = mixer->HeardFrame();
    // Frames heard before the anchor still belong to what played before it: hold at the anchor.
    double unwrapped = report.anchorPosition + report.step * std::max(0.0, heard - double(report.anchorFrame));
    // Within one epoch the result never steps back, even if the clock is corrected or the anchor
    // moves. Comparing unwrapped frames keeps a loop's wrap from looking like a step back.
    if (heardEpoch == epoch) unwrapped = std::max(unwrapped, lastHeard);
    heardEpoch = epoch;
    lastHeard = unwrapped;
    double length = double(clip->Samples());
    // For a clip of 1000 frames, 2300 unwrapped frames are heard at 300 when looping and at 1000
    // otherwise.
    double frames = loop ? std::fmod(unwrapped, length) : std::min(unwrapped, length);
    return frames / clip->Frequency();
}

bool AudioPlayer::Audible() {
    Refresh();
    if (!clip || !clip->Loaded() || state != PlayState::PLAYING || voice < 0 || !mixer->Applied(transportSeq))
        return false;
    const Mixer::VoiceReport& report = mixer->Voice(voice);
    return report.playing && mixer->HeardFrame() >= double(report.anchorFrame);
}

void AudioPlayer::SetVolume(float value) {
    // std::clamp lets NaN through, so it is caught first and becomes silence.
    volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (voice >= 0) mixer->SetGain(voice, Gain());
}

void AudioPlayer::SetPitch(float value) {
    pitch = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, MAX_PITCH);
    // The number is not kept in transportSeq: a new step does not move the voice, so reports from
    // before it still hold.
    if (voice >= 0) mixer->SetStep(voice, Step());
}

void AudioPlayer::SetLoop(bool value) {
    loop = value;
    if (voice >= 0) mixer->SetLoop(voice, loop);
}

void AudioPlayer::SetMute(bool value) {
    mute = value;
    if (voice >= 0) mixer->SetGain(voice, Gain());
}

double AudioPlayer::Step() const {
    if (!clip || !clip->Loaded() || !mixer) return pitch;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz mixer steps by 1.0.
    return double(pitch) * clip->Frequency() / mixer->SampleRate();
}

void AudioPlayer::Service() {
    Settle();
    if (state == PlayState::PLAYING && waitingForClip) {
        if (clip->Loaded()) {
            StartVoice();
        } else if (clip->Failed()) {
            state = PlayState::STOPPED;
            waitingForClip = false;
        }
        return;
    }
    CheckEnd();
}

void AudioPlayer::StartVoice() {
    waitingForClip = false;
    Settle();
    // Without a mixer the state stays PLAYING, which lets a later Bind start the voice.
    if (!mixer) return;
    // A restarted or paused player still holds its voice and reuses it, so one player never takes
    // two.
    if (voice < 0) voice = mixer->AcquireVoice();
    if (voice < 0) {
        Log::Warning("all " + std::to_string(Mixer::MAX_VOICES) + " mixer voices are busy; \"" + clip->Name() +
                     "\" is not played");
        state = PlayState::STOPPED;
        return;
    }
    transportSeq = mixer->Start(voice, clip, position, Step(), Gain(), loop);
}

void AudioPlayer::ReleaseVoice() {
    if (voice < 0) return;
    mixer->Release(voice);
    voice = -1;
}

void AudioPlayer::Jumped() { ++epoch; }

}  // namespace floe
