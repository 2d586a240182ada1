#include "AudioModule.h"

#include <algorithm>

#include "AudioClip.h"
#include "AudioSource.h"
#include "Mixer.h"
#include "MusicClock.h"
#include "NullAudioOutput.h"
#include "OggWriter.h"
#include "SdlAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace floe {

AudioModule::AudioModule(const AudioSettings& s) : settings(s), follower(std::make_shared<MusicFollower>()) {
    if (settings.output == AudioOutputKind::DEVICE) {
        auto device = SdlAudioOutput::Open(settings.sampleRate, settings.bufferFrames);
        if (device)
            output = std::move(*device);
        else
            Log::Warning(device.ErrorMessage() + "; sound stays silent");
    }
    if (!output) {
        auto quiet = std::make_unique<NullAudioOutput>(settings.sampleRate, settings.bufferFrames);
        silent = quiet.get();
        if (!settings.captureFile.empty()) silent->Capture(size_t(settings.captureSeconds * settings.sampleRate));
        output = std::move(quiet);
    }
    AudioClip::SetOutputRate(output->SampleRate());
    mixer = std::make_shared<Mixer>(output->SampleRate(), output->Realtime());
    SetOutputOffset(settings.outputOffset);
    follower->SetCorrecting(settings.followMusic);
    output->Start(*mixer);
    Log::Info("sound: " + output->Describe());
}

AudioModule::~AudioModule() {
    if (silent && !settings.captureFile.empty() && !silent->Captured().empty()) {
        Status written = OggWriter::Write(settings.captureFile, silent->Captured(), 2, silent->SampleRate());
        if (written)
            Log::Info("sound: mix written to " + settings.captureFile);
        else
            Log::Error("sound: " + written.ErrorMessage());
    }
    output.reset();  // no callback runs from here on; players may keep the mixer a while
}

AudioModule* AudioModule::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<AudioModule>() : nullptr;
}

int AudioModule::SampleRate() const { return output->SampleRate(); }
bool AudioModule::Realtime() const { return output->Realtime(); }
std::string AudioModule::Describe() const { return output->Describe(); }
MusicClock& AudioModule::Clock() { return mixer->Clock(); }
void AudioModule::SetOutputOffset(double seconds) {
    settings.outputOffset = seconds;
    // The silent output has no latency to make up for: its positions stay those of game time.
    if (output->Realtime()) mixer->Clock().SetOffset(seconds);
}
double AudioModule::OutputOffset() const { return mixer->Clock().Offset(); }
double AudioModule::Now() const { return mixer->Now(); }

double AudioModule::OutputDelay() {
    if (!output->Realtime()) return 0;
    // A start sent now plays from the next block on, whose first frame is the one after those mixed.
    double heard = mixer->HeardFrame();
    return std::max(0.0, double(mixer->MixedFrames()) - heard) / mixer->Clock().Rate();
}

void AudioModule::FollowMusic(AudioSource& music, double position, double gameTime) {
    if (!output->Realtime()) return;
    Engine::Current().Clock().SetPacer(follower);
    follower->Follow(MusicReader(music), position, gameTime);
}

void AudioModule::FollowMusicAsHeard(AudioSource& music) {
    if (!output->Realtime()) return;
    Engine::Current().Clock().SetPacer(follower);
    follower->FollowAsHeard(MusicReader(music));
}

MusicFollower::Source AudioModule::MusicReader(AudioSource& music) {
    return [player = Handle<AudioSource>(&music), m = mixer]() -> std::optional<MusicFollower::Reading> {
        AudioSource* source = player.Get();
        if (!source) return std::nullopt;
        MusicFollower::Reading r;
        r.position = source->HeardTime();
        r.epoch = source->Epoch();
        r.playing = source->IsPlaying();
        r.audible = source->Audible();
        r.rate = m->Clock().Rate() / m->SampleRate() * source->Pitch();
        r.time = m->Now();
        return r;
    };
}

void AudioModule::BeforeUpdate() {
    // Clips that arrived start now; for the silent output this frame's time then plays, and
    // what ended within it is noticed before the game's per-frame hooks look.
    mixer->ServicePlayers();
    if (output->Realtime()) return;
    output->Advance(Engine::Current().Clock().UnscaledDeltaTime());
    mixer->ServicePlayers();
}

}  // namespace floe
