/*
 * Models the device as a straight line, a frame at a time plus a rate, which Report corrects and
 * FrameAt extends to the requested moment. FrameAt also changes state: its answer becomes the
 * floor for the next one. Asking about a later time first therefore holds back answers for earlier
 * times.
 */
#include "MusicClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace floe {

MusicClock::MusicClock(double nominalRate) : MusicClock(nominalRate, Tuning{}) {}

MusicClock::MusicClock(double nominalRate, Tuning t) : nominal(nominalRate), tuning(t), rate(nominalRate) {}

double MusicClock::SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void MusicClock::Report(double time, double heardFrame, double mixed) {
    ++reportCount;
    mixedEnd = std::max(mixedEnd, mixed);
    if (!started) {
        started = true;
        anchorTime = time;
        anchorFrame = heardFrame;
        count = 1;
        return;
    }
    double dt = time - anchorTime;
    double predicted = anchorFrame + rate * dt;
    double error = heardFrame - predicted;
    // At a nominal 48000 and 0.1 s, an error above 4800 frames re-anchors. The learned rate
    // survives, while count restarts so the gains are large again.
    if (std::fabs(error) > tuning.snapSeconds * nominal) {
        ++snaps;
        anchorTime = time;
        anchorFrame = heardFrame;
        count = 1;
        return;
    }
    if (dt > 0) interval = interval == 0 ? dt : interval + 0.05 * (dt - interval);
    ++count;
    // The first reports are fitted as a growing least-squares line (fast lock), then the gains
    // settle to fixed ones (steady tracking with the jitter averaged out).
    double n = double(count);
    // The second report gives a gain of 1 and is taken whole; the tenth gives about 0.35.
    double positionGain = std::max(tuning.positionGain, 2.0 * (2.0 * n - 1.0) / (n * (n + 1.0)));
    double rateGain = std::max(tuning.rateGain, 6.0 / (n * (n + 1.0)));
    anchorFrame = predicted + positionGain * error;
    anchorTime = time;
    if (interval > 0) rate += rateGain * error / interval;
    rate = std::clamp(rate, nominal * (1 - tuning.maxRateError), nominal * (1 + tuning.maxRateError));
}

double MusicClock::FrameAt(double time) {
    if (!started) return 0.0;
    double frame = anchorFrame + rate * (time - anchorTime) - offset * nominal;
    // mixedEnd never shrinks, so raising the frame to lastAnswer below cannot carry it past what
    // was mixed.
    frame = std::max(std::min(frame, mixedEnd), 0.0);
    if (answered) frame = std::max(frame, lastAnswer);
    lastAnswer = frame;
    answered = true;
    return frame;
}

}  // namespace floe
