// Prints the audio figures:
//  1. mixer cost per 512-frame callback for N playing voices;
//  2. the playback clock's error against the true heard position for simulated devices with
//     jittery, bursty or stalling callbacks and off-nominal crystals, next to the naive
//     estimate (last callback + elapsed time), for three filter gains;
//  3. decoding the game's own sounds, and queueing the level-screen slices asynchronously;
//  4. a live run on SDL's device (SDL_AUDIODRIVER=dummy without a sound card): the clock's
//     rate against nominal, its smoothness, and how far an uncorrected game clock drifts.
// Usage: floe_bench_audio [--quick]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/DriftMeter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicClock.h"
#include "engine/core/Resources.h"

using namespace floe;

namespace {

constexpr int RATE = 44100;
constexpr int BLOCK = 512;

// Gives interleaved samples: i / channels is an integer division that yields the frame number, so
// all channels of one frame carry the same value. Tone(10, 2, 440) has 441000 frames and therefore
// 882000 floats.
std::vector<float> Tone(double seconds, int channels, double freq) {
    std::vector<float> s(size_t(seconds * RATE) * size_t(channels));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * float(std::sin(2 * M_PI * freq * double(i / size_t(channels)) / RATE));
    return s;
}

// Takes the vector by value because nth_element reorders it. The rank is rounded to the nearest
// index: five samples at p = 0.5 give k = int(2.5) = 2, the middle one, and p = 1 gives the
// largest. An empty vector yields 0, so tables still print.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
}

// Calls Render straight from this thread in five rounds per setting and reports the median round,
// so a single disturbed round does not move the figure.
void MixerCost(bool quick) {
    std::printf("== Mixer cost per callback (%d frames = %.2f ms of sound, stereo out)\n", BLOCK,
                1000.0 * BLOCK / RATE);
    std::printf("%8s %8s %14s %14s %12s %10s\n", "voices", "pitch", "clip", "us/callback", "ns/voice-fr", "% period");
    auto stereo = AudioClip::FromSamples("s", Tone(10, 2, 440), 2, RATE);
    auto mono = AudioClip::FromSamples("m", Tone(10, 1, 440), 1, RATE);
    std::vector<float> out(BLOCK * 2);
    const int callbacks = quick ? 500 : 4000;
    for (int voices : {1, 4, 8, 16, 32, 64, 128}) {
        for (double pitch : {1.0, 1.07}) {
            for (bool isMono : {false, true}) {
                Mixer mixer(RATE, false);
                for (int v = 0; v < voices; ++v) {
                    int id = mixer.AcquireVoice();
                    mixer.Start(id, isMono ? mono : stereo, double(v * 997), pitch, 1.0f / voices, true);
                }
                mixer.Render(out.data(), BLOCK, 0, 0);  // applies the starts
                std::vector<double> samples;
                for (int round = 0; round < 5; ++round) {
                    auto t0 = std::chrono::steady_clock::now();
                    for (int i = 0; i < callbacks; ++i) mixer.Render(out.data(), BLOCK, 0, 0);
                    // Taken before Refresh runs, so draining the timings is not part of the
                    // measured cost.
                    double us =
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
                    samples.push_back(us / callbacks);
                    mixer.Refresh();  // the main thread drains timings, as every frame does
                }
                double us = Percentile(samples, 0.5);
                // Worked numbers: 10 us per callback with 4 voices is 10000 / (4 * 512) = 4.88 ns
                // per voice and frame, and 10 us of the 11610 us that 512 frames last is 0.086 %
                // of the period.
                std::printf("%8d %8.2f %14s %14.2f %12.2f %10.3f\n", voices, pitch, isMono ? "mono" : "stereo", us,
                            us * 1000.0 / (double(voices) * BLOCK), 100.0 * us / (1e6 * BLOCK / RATE));
            }
        }
    }
    std::printf("\n");
}

// ---- simulated devices ----

struct Device {
    const char* name;
    double rate;  // true frames per second of the device's crystal
    // Frames per callback; Simulate also uses one block as the device's latency.
    int block;
    double jitter;    // callback wake-up jitter, +- seconds, symmetric
    double lateOnly;  // extra wake-up lateness 0..lateOnly (biases the naive estimate)
    bool pairs;       // the device asks for two blocks at once every other period
    // Both in seconds. A negative stallAt means that the device does not stall.
    double stallAt, stallFor;
};

struct Figures {
    std::vector<double> errors;  // |answer - truth|, seconds, after warm-up
    // Counts answers lower than the one before. Unlike the errors, it also covers the warm-up and
    // the stall.
    int backwards = 0;
    double meanError = 0;  // signed: constant bias belongs in the offset setting
};

// Runs 60 s of a device and asks the clock (and the naive estimate) at 45 frames a second.
void Simulate(const Device& d, const MusicClock::Tuning& tuning, Figures& smooth, Figures& naive) {
    // The clock is told the nominal RATE even when d.rate differs, so it has to find the crystal's
    // real rate from the reports.
    MusicClock clock(RATE, tuning);
    // The fixed seed gives one device the same callback and query times for every gain, so its
    // rows differ by the tuning alone.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-d.jitter, d.jitter), late(0, d.lateOnly), frameJitter(-0.003, 0.003);
    const double latency = d.block / d.rate;
    // The frame heard at time t lags by one block: for 512 frames at 44100 Hz, t = 1 s gives 44100
    // - 512 = 43588. During a stall the subtracted part grows as fast as t, so the position stands
    // still; afterwards it stays behind by stallFor.
    auto truth = [&](double t) {
        double played = t - latency;
        if (d.stallAt >= 0 && t > d.stallAt + latency) played -= std::min(d.stallFor, t - d.stallAt - latency);
        return std::max(0.0, played) * d.rate;
    };
    const double seconds = 60;
    double lastSmooth = -1, lastNaive = -1;
    double lastReportTime = 0, lastReportFrame = 0, mixed = 0;
    double nextQuery = 0, frameTime = 0;
    double sumSmooth = 0, sumNaive = 0;
    // Time is only computed here, nothing sleeps. Each pass finds when callback k wakes, answers
    // the queries that fall before that moment, then reports the callback, so the clock never
    // knows a report from its future.
    for (int64_t k = 1;; ++k) {
        // With pairs, k = 1 and 2 both get slot 2, and k = 3 and 4 both get slot 4.
        int64_t slot = d.pairs ? (k + 1) / 2 * 2 : k;  // odd blocks wait for the next period
        double due = double(slot) * d.block / d.rate;
        // Callbacks due after the stall begins all move by stallFor, the same amount that truth
        // takes off the played time.
        if (d.stallAt >= 0 && due > d.stallAt) due += d.stallFor;
        double at = due + jitter(random) + late(random);
        if (at > seconds) break;
        while (nextQuery < at) {
            double a = clock.FrameAt(nextQuery);
            // Extrapolates at the nominal rate from the last report, capped at the frames mixed so
            // far, since nothing beyond them can be heard. Before the first report the cap is 0.
            double n = std::min(lastReportFrame + (nextQuery - lastReportTime) * RATE, mixed);
            if (a < lastSmooth) ++smooth.backwards;
            if (n < lastNaive) ++naive.backwards;
            lastSmooth = a;
            lastNaive = n;
            // Errors count from 2 s on. With a stall they also pause until one second after it:
            // for 0.3 s at 20 s, queries between 20 and 21.3 s are left out.
            bool warm = nextQuery > 2.0 &&
                        !(d.stallAt >= 0 && nextQuery > d.stallAt && nextQuery < d.stallAt + d.stallFor + 1.0);
            if (warm) {
                double tr = truth(nextQuery);
                smooth.errors.push_back(std::fabs(a - tr) / RATE);
                naive.errors.push_back(std::fabs(n - tr) / RATE);
                sumSmooth += (a - tr) / RATE;
                sumNaive += (n - tr) / RATE;
            }
            // The jitter is added to the query and not to frameTime, so it does not build up. At
            // +-3 ms around a 22.2 ms step the queries stay in order.
            frameTime += 1.0 / 45;
            nextQuery = frameTime + frameJitter(random);
        }
        double start = double(k) * d.block;
        mixed = start + d.block;
        // Callback k mixes the block starting at k * block while the block before it begins to
        // sound. For k = 3 and 512 frames, due at 34.8 ms, the heard frame is 1024 and the mixed
        // end 2048, which agrees with truth at that time.
        clock.Report(at, start - d.block, mixed);
        lastReportTime = at;
        lastReportFrame = start - d.block;
    }
    if (!smooth.errors.empty()) smooth.meanError = sumSmooth / double(smooth.errors.size());
    if (!naive.errors.empty()) naive.meanError = sumNaive / double(naive.errors.size());
}

void ClockFigures() {
    const Device devices[] = {
        {"even callbacks", RATE, 512, 0, 0, false, -1, 0},
        {"jitter +-1 ms", RATE, 512, 0.001, 0, false, -1, 0},
        {"jitter +-3 ms", RATE, 512, 0.003, 0, false, -1, 0},
        {"late wake-ups 0..4 ms", RATE, 512, 0, 0.004, false, -1, 0},
        {"pairs of blocks +-1 ms", RATE, 512, 0.001, 0, true, -1, 0},
        {"crystal +0.3 % +-2 ms", RATE * 1.003, 512, 0.002, 0, false, -1, 0},
        {"crystal +5 % +-2 ms", RATE * 1.05, 512, 0.002, 0, false, -1, 0},
        {"2048-frame blocks +-4 ms", RATE, 2048, 0.004, 0, false, -1, 0},
        {"300 ms stall at 20 s", RATE, 512, 0.002, 0, false, 20.0, 0.3},
    };
    struct Gain {
        const char* name;
        double position, rate;
    };
    // The rate gain is about half the square of the position gain: 0.02 * 0.02 / 2 = 0.0002, and
    // 0.05 * 0.05 / 2 = 0.00125, entered as 0.0013.
    const Gain gains[] = {{"0.01", 0.01, 0.00005}, {"0.02 (default)", 0.02, 0.0002}, {"0.05", 0.05, 0.0013}};
    std::printf("== Playback clock vs the true heard position (60 s per device, asked 45 times a second)\n");
    std::printf("   error figures in ms: median / 99th percentile / max of |error|; mean = signed bias\n");
    std::printf("%-26s %-15s %26s %8s %6s | %26s %8s %6s\n", "device", "gain", "smoothed med/p99/max", "mean", "back",
                "naive med/p99/max", "mean", "back");
    for (const Device& d : devices) {
        for (const Gain& g : gains) {
            MusicClock::Tuning tuning;
            tuning.positionGain = g.position;
            tuning.rateGain = g.rate;
            // Fresh for each row, as Simulate appends to the errors. The naive figures do not
            // depend on the gain, so they repeat over a device's three rows.
            Figures smooth, naive;
            Simulate(d, tuning, smooth, naive);
            std::printf("%-26s %-15s %8.3f / %6.3f / %6.3f %8.3f %6d | %8.3f / %6.3f / %6.3f %8.3f %6d\n", d.name,
                        g.name, 1000 * Percentile(smooth.errors, 0.5), 1000 * Percentile(smooth.errors, 0.99),
                        1000 * Percentile(smooth.errors, 1.0), 1000 * smooth.meanError, smooth.backwards,
                        1000 * Percentile(naive.errors, 0.5), 1000 * Percentile(naive.errors, 0.99),
                        1000 * Percentile(naive.errors, 1.0), 1000 * naive.meanError, naive.backwards);
        }
    }
    std::printf("\n");
}

// ---- loading the game's own sounds ----

void LoadFigures() {
    Resources::SetRoot(FLOE_DATA_DIR);
    std::printf("== Loading the game's sounds (%s)\n", FLOE_DATA_DIR);
    std::vector<std::string> paths;
    std::error_code ec;
    // Given ec, a missing Sound folder produces an empty range instead of an exception, and the
    // check for empty paths then skips the section. Paths are kept relative to the data folder and
    // without ".ogg", the form handed to AudioClip::Load.
    for (auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(FLOE_DATA_DIR) / "Sound", ec))
        if (entry.path().extension() == ".ogg")
            paths.push_back(std::filesystem::relative(entry.path(), FLOE_DATA_DIR).replace_extension().string());
    // Directory order is unspecified; sorting keeps the rows comparable between runs.
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        std::printf("   no sounds found; skipped\n\n");
        return;
    }
    std::printf("%-30s %9s %8s %12s\n", "clip", "length s", "MB", "decode ms");
    double totalMs = 0, totalSeconds = 0;
    for (const std::string& path : paths) {
        auto t0 = std::chrono::steady_clock::now();
        auto clip = AudioClip::Load(path);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        totalMs += ms;
        totalSeconds += clip->Length();
        std::printf("%-30s %9.2f %8.1f %12.1f%s\n", path.c_str(), clip->Length(),
                    double(clip->Samples()) * clip->Channels() * 4 / 1e6, ms, clip->Loaded() ? "" : "  FAILED");
    }
    std::printf("   %zu clips, %.0f s of sound decoded in %.0f ms (%.0f x real time)\n", paths.size(), totalSeconds,
                totalMs, totalSeconds * 1000 / totalMs);
    // The level screen's way: all slices queued at once; the main thread only pays for the queueing.
    std::vector<std::shared_ptr<AudioClip>> slices;
    std::vector<std::string> slicePaths;
    for (const std::string& path : paths)
        if (path.find("MusicSlice") != std::string::npos) slicePaths.push_back(path);
    AudioClip::SetOutputRate(48000);  // a rate not cached yet, so every slice is really decoded (and resampled)
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& path : slicePaths) slices.push_back(AudioClip::LoadAsync(path));
    double queueUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    // Waiting starts after queueUs is taken. allMs counts from the same t0, so it includes the
    // queueing.
    for (auto& clip : slices) clip->Wait();
    double allMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "   %zu slices queued asynchronously (at 48 kHz, resampled): %.0f us on the main thread, all loaded "
        "after %.0f ms\n\n",
        slices.size(), queueUs, allMs);
    // The rate is set on the class, so 48000 would otherwise outlast this function.
    AudioClip::SetOutputRate(RATE);
}

// ---- the live device ----

void LiveDevice(double seconds) {
    auto module = std::make_unique<AudioModule>();
    // The dummy driver is chosen only when the user named none. The variable has to be set before
    // the second module is built.
    if (!module->Realtime() && !std::getenv("SDL_AUDIODRIVER")) {
        std::printf("== No sound device here: SDL's dummy driver instead (a timer thread pulling blocks)\n");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        module = std::make_unique<AudioModule>();
    }
    AudioModule& audio = *module;
    std::printf("== Live device: %s\n", audio.Describe().c_str());
    if (!audio.Realtime()) {
        std::printf("   no device could be opened; skipped\n\n");
        return;
    }
    AudioPlayer player(audio.GetMixer());
    // The spare five seconds keep the clip from ending during the loop. The samples are made for
    // 44100 Hz but labelled with the device's rate, so 13 s of them last 11.9 s at 48000 Hz.
    player.SetClip(AudioClip::FromSamples("t", Tone(seconds + 5, 2, 440), 2, audio.SampleRate()));
    player.Play();
    // A game loop at 45 frames a second on the steady clock, reading the heard position.
    DriftMeter drift;
    std::vector<double> times, heards;
    double start = MusicClock::SteadyNow();
    int backwards = 0;
    double last = -1;
    for (int frame = 0;; ++frame) {
        // Each wake-up is counted from start and not from the previous frame, so a late sleep does
        // not delay the frames after it. A wake-up already past is clamped to no sleep.
        double wake = start + frame / 45.0;
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, wake - MusicClock::SteadyNow())));
        double now = MusicClock::SteadyNow();
        if (now - start > seconds) break;
        double heard = player.HeardTime();
        if (heard < last) ++backwards;
        last = heard;
        // Until some sound has been heard the position stays out of both the drift and the line
        // fit; a flat beginning would tilt the slope.
        if (heard <= 0) continue;
        if (!drift.Started())
            drift.Start(now, heard);
        else
            drift.Sample(now, heard);
        times.push_back(now);
        heards.push_back(heard);
    }
    // Smoothness: residuals of the heard position around its own best straight line.
    double n = double(times.size()), st = 0, sh = 0, stt = 0, sth = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        double t = times[i] - times[0];
        st += t;
        sh += heards[i];
        stt += t * t;
        sth += t * heards[i];
    }
    double slope = (n * sth - st * sh) / (n * stt - st * st);
    double intercept = (sh - slope * st) / n;
    std::vector<double> residuals;
    for (size_t i = 0; i < times.size(); ++i)
        residuals.push_back(std::fabs(heards[i] - (intercept + slope * (times[i] - times[0]))));
    const MusicClock& clock = audio.Clock();
    // The percentage is the estimate's offset from nominal: 44232.3 Hz against 44100 prints +0.300
    // %.
    std::printf(
        "   %lld device callbacks in %.1f s (%lld re-anchors); estimated device rate %.1f Hz (nominal %d, "
        "%+.3f %%)\n",
        (long long)clock.Reports(), seconds, (long long)clock.Snaps(), clock.Rate(), audio.SampleRate(),
        100.0 * (clock.Rate() / audio.SampleRate() - 1));
    std::printf("   heard position around its straight line: median %.3f ms, max %.3f ms; backward steps %d\n",
                1000 * Percentile(residuals, 0.5), 1000 * Percentile(residuals, 1.0), backwards);
    std::printf(
        "   an uncorrected steady game clock drifts from the music by %.1f ms after %.1f s "
        "(music runs at %.4f x real time)\n\n",
        1000 * drift.Last(), seconds, slope);
}

}  // namespace

int main(int argc, char** argv) {
    // Recognised only as the first argument. It shortens the mixer rounds and the live run; the
    // simulations and the decoding stay the same.
    bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    MixerCost(quick);
    ClockFigures();
    LoadFigures();
    LiveDevice(quick ? 2.0 : 8.0);
    return 0;
}
