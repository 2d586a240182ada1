// The mixer between the game's players (main thread) and the output (audio thread).
// The main thread queues commands; the audio thread applies them at the start of each block,
// mixes every voice into stereo float and publishes what it did: each voice's position and
// the block's timing. Nothing on the audio thread locks, allocates or frees: clips a voice
// let go are freed on the main thread once the audio thread has confirmed it is past them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "AudioClip.h"
#include "MixerVoice.h"
#include "MusicClock.h"
#include "SpscRing.h"
#include "TripleBuffer.h"

namespace floe {

class AudioPlayer;

class Mixer {
public:
    static constexpr int MAX_VOICES = 128;
    static constexpr int CHANNELS = 2;

    struct VoiceReport {
        bool playing = false;
        double position = 0;  // clip frames at the end of the last block
        int64_t anchorFrame = 0;
        double anchorPosition = 0;
        double step = 0;
    };
    struct Timing {
        double time = 0;
        int64_t deviceFrame = 0;
        int frames = 0;
        double latency = 0;
    };
    struct Report {
        uint64_t appliedSeq = 0;  // every command up to this one has been applied
        int64_t deviceFrame = 0;  // frames mixed so far
        Timing lastBlock;
        std::array<VoiceReport, MAX_VOICES> voices{};
    };

    // realtime: a device thread pulls blocks (steady clock); otherwise blocks are rendered on
    // demand and time is the number of frames rendered.
    Mixer(int sampleRate, bool realtime);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return sampleRate; }
    bool Realtime() const { return realtime; }

    // ---- main thread ----
    int AcquireVoice();  // -1 when every voice is busy
    // Each returns the command's sequence number (see Applied).
    uint64_t Start(int voice, const std::shared_ptr<AudioClip>& clip, double position, double step, float gain,
                   bool loop);
    uint64_t Seek(int voice, double position);
    uint64_t Pause(int voice);
    uint64_t Resume(int voice);
    uint64_t SetGain(int voice, float gain);
    uint64_t SetStep(int voice, double step);
    uint64_t SetLoop(int voice, bool loop);
    // Silences the voice and gives it back; its clip is kept alive until the audio thread is past it.
    uint64_t Release(int voice);

    // Takes in what the audio thread published: positions, timings (for the clock), finished clips.
    void Refresh();
    bool Applied(uint64_t seq) const { return latest().appliedSeq >= seq; }
    // Every command sent so far has been applied (as of the last Refresh).
    bool CaughtUp() const { return latest().appliedSeq == nextSeq; }
    const VoiceReport& Voice(int voice) const { return latest().voices[size_t(voice)]; }
    int64_t MixedFrames() const { return latest().deviceFrame; }
    int BusyVoices() const { return MAX_VOICES - int(freeVoices.size()); }

    // The output's time now: the steady clock, or for on-demand output the end of what was rendered.
    double Now() const;
    // The device frame reaching the ear now, smoothed (see MusicClock).
    double HeardFrame();
    MusicClock& Clock() { return clock; }

    // Players are serviced once a frame (clip arrivals, natural ends).
    void AddPlayer(AudioPlayer* player);
    void RemovePlayer(AudioPlayer* player);
    void ServicePlayers();

    // ---- audio thread ----
    // Mixes one stereo block. time: when the block was asked for; latency: seconds until its
    // first frame is heard.
    void Render(float* out, int frames, double time, double latency);

private:
    struct Command {
        enum class Kind : uint8_t { START, SEEK, PAUSE, RESUME, GAIN, STEP, LOOP, RELEASE };
        Kind kind = Kind::START;
        bool loop = false;
        int16_t voice = 0;
        float gain = 0;
        double position = 0;
        double step = 1;
        MixerClip clip;
        uint64_t seq = 0;
    };
    struct Retired {
        uint64_t seq;
        std::shared_ptr<AudioClip> clip;
    };

    // A command for one voice; the caller fills in its value.
    static Command For(Command::Kind kind, int voice);
    uint64_t Send(Command command);
    void Flush();
    void Apply(const Command& command);
    void ClockReport(const Timing& timing);
    const Report& latest() const { return reports.Front(); }

    const int sampleRate;
    const bool realtime;

    // main thread
    uint64_t nextSeq = 0;
    std::deque<Command> overflow;  // commands that did not fit the ring yet, in order
    std::vector<int> freeVoices;
    std::array<std::shared_ptr<AudioClip>, MAX_VOICES> voiceClips;
    std::vector<Retired> retired;
    std::vector<AudioPlayer*> players;
    MusicClock clock;
    double renderedUntil = 0;

    // audio thread
    std::array<MixerVoice, MAX_VOICES> voices;
    int64_t deviceFrame = 0;
    uint64_t appliedSeq = 0;

    // between them
    SpscRing<Command, 1024> commands;
    SpscRing<Timing, 256> timings;
    std::atomic<bool> timingsDropped{false};  // the ring was full: the newest block is in the report
    TripleBuffer<Report> reports;
};

}  // namespace floe
