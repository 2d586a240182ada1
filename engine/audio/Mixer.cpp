/*
 * Carries the players' requests to the voices and brings playback facts back. A main-thread call
 * becomes a numbered Command that goes through overflow into the ring; Render drains the ring,
 * mixes a block and publishes a Report holding the last number applied. Refresh fetches that
 * report, feeds block timings to the clock and drops retired clips whose command number has been
 * reached. What the main thread reads about voices is therefore as old as its last Refresh.
 */
#include "Mixer.h"

#include <algorithm>

#include "AudioPlayer.h"

namespace floe {

Mixer::Command Mixer::For(Command::Kind kind, int voice) {
    Command c;
    c.kind = kind;
    c.voice = int16_t(voice);
    return c;
}

Mixer::Mixer(int rate, bool isRealtime) : sampleRate(rate), realtime(isRealtime), clock(rate) {
    // Pushed from the top down, so voice 0 is handed out first; after that the voice released last
    // is reused first.
    for (int v = MAX_VOICES - 1; v >= 0; --v) freeVoices.push_back(v);
}

Mixer::~Mixer() = default;

int Mixer::AcquireVoice() {
    if (freeVoices.empty()) return -1;
    int v = freeVoices.back();
    freeVoices.pop_back();
    return v;
}

uint64_t Mixer::Send(Command command) {
    command.seq = ++nextSeq;
    // Even with room in the ring, a command joins the back of this queue, so it cannot overtake
    // earlier ones still waiting.
    overflow.push_back(command);
    Flush();
    return command.seq;
}

void Mixer::Flush() {
    while (!overflow.empty() && commands.Push(overflow.front())) overflow.pop_front();
}

uint64_t Mixer::Start(int voice, const std::shared_ptr<AudioClip>& clip, double position, double step, float gain,
                      bool loop) {
    Command c = For(Command::Kind::START, voice);
    c.position = position;
    c.step = step;
    c.gain = gain;
    c.loop = loop;
    if (clip && clip->Loaded()) c.clip = {clip->Data(), clip->Samples(), clip->Channels()};
    uint64_t seq = Send(c);
    auto& held = voiceClips[size_t(voice)];
    if (held != clip) {
        // The audio thread may read the old samples until it applies this START, so the old clip
        // is kept under that command's number. Restarting the same clip retires nothing.
        if (held) retired.push_back({seq, std::move(held)});
        held = clip;
    }
    return seq;
}

uint64_t Mixer::Seek(int voice, double position) {
    Command c = For(Command::Kind::SEEK, voice);
    c.position = position;
    return Send(c);
}

uint64_t Mixer::Pause(int voice) { return Send(For(Command::Kind::PAUSE, voice)); }

uint64_t Mixer::Resume(int voice) { return Send(For(Command::Kind::RESUME, voice)); }

uint64_t Mixer::SetGain(int voice, float gain) {
    Command c = For(Command::Kind::GAIN, voice);
    c.gain = gain;
    return Send(c);
}

uint64_t Mixer::SetStep(int voice, double step) {
    Command c = For(Command::Kind::STEP, voice);
    c.step = step;
    return Send(c);
}

uint64_t Mixer::SetLoop(int voice, bool loop) {
    Command c = For(Command::Kind::LOOP, voice);
    c.loop = loop;
    return Send(c);
}

uint64_t Mixer::Release(int voice) {
    Command c = For(Command::Kind::RELEASE, voice);
    uint64_t seq = Send(c);
    auto& held = voiceClips[size_t(voice)];
    if (held) retired.push_back({seq, std::move(held)});
    held.reset();
    // The voice can be reused at once: a later START queues behind this RELEASE.
    freeVoices.push_back(voice);
    return seq;
}

void Mixer::Refresh() {
    Flush();
    reports.Fetch();
    // Reading also clears the flag, so a drop signalled after this point is left for the next
    // Refresh.
    bool dropped = timingsDropped.exchange(false, std::memory_order_acquire);
    while (auto t = timings.Pop()) ClockReport(*t);
    // Blocks whose timings did not fit (the main thread was away a long while): the newest counts.
    if (dropped) ClockReport(latest().lastBlock);
    uint64_t applied = latest().appliedSeq;
    std::erase_if(retired, [applied](const Retired& r) { return r.seq <= applied; });
}

void Mixer::ClockReport(const Timing& t) {
    int64_t end = t.deviceFrame + t.frames;
    if (double(end) / sampleRate <= renderedUntil) return;  // the clock has this one already
    // The frame heard at t.time lies one latency before the block. At 44100 Hz, a block starting
    // at frame 4410 with 0.05 s latency gives 4410 - 2205 = 2205.
    clock.Report(t.time, double(t.deviceFrame) - t.latency * sampleRate, double(end));
    renderedUntil = double(end) / sampleRate;
}

double Mixer::Now() const { return realtime ? MusicClock::SteadyNow() : renderedUntil; }

double Mixer::HeardFrame() {
    Refresh();
    return clock.FrameAt(Now());
}

void Mixer::AddPlayer(AudioPlayer* player) { players.push_back(player); }
void Mixer::RemovePlayer(AudioPlayer* player) { std::erase(players, player); }

void Mixer::ServicePlayers() {
    Refresh();
    // A player may stop or start others from here only through commands, never by (un)registering.
    for (size_t i = 0; i < players.size(); ++i) players[i]->Service();
}

// ---- audio thread ----

void Mixer::Apply(const Command& c) {
    MixerVoice& v = voices[size_t(c.voice)];
    switch (c.kind) {
        case Command::Kind::START: v.Start(c.clip, c.position, c.step, c.gain, c.loop, deviceFrame); break;
        case Command::Kind::SEEK: v.Seek(c.position, deviceFrame); break;
        case Command::Kind::PAUSE: v.Pause(deviceFrame); break;
        case Command::Kind::RESUME: v.Resume(deviceFrame); break;
        case Command::Kind::GAIN: v.SetGain(c.gain); break;
        case Command::Kind::STEP: v.SetStep(c.step, deviceFrame); break;
        case Command::Kind::LOOP: v.SetLoop(c.loop); break;
        case Command::Kind::RELEASE: v.Release(); break;
    }
    // Commands arrive in number order, so this one number vouches for all earlier ones too.
    appliedSeq = c.seq;
}

void Mixer::Render(float* out, int frames, double time, double latency) {
    while (auto c = commands.Pop()) Apply(*c);
    std::fill(out, out + size_t(frames) * CHANNELS, 0.0f);
    // The back buffer may still hold an older report, so every field is written again before
    // Publish.
    Report& report = reports.Back();
    for (size_t i = 0; i < voices.size(); ++i) {
        MixerVoice& v = voices[i];
        v.MixInto(out, frames);
        report.voices[i] = {v.Playing(), v.Position(), v.AnchorFrame(), v.AnchorPosition(), v.Step()};
    }
    // Clamped only after all voices are summed: two samples of 0.8 make 1.6, which becomes 1.0.
    for (size_t i = 0; i < size_t(frames) * CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    Timing timing{time, deviceFrame, frames, latency};
    if (!timings.Push(timing)) timingsDropped.store(true, std::memory_order_release);
    report.lastBlock = timing;
    // Advanced only after mixing, so the commands applied above and this block's timing both refer
    // to the block's first frame.
    deviceFrame += frames;
    report.appliedSeq = appliedSeq;
    report.deviceFrame = deviceFrame;
    reports.Publish();
}

}  // namespace floe
