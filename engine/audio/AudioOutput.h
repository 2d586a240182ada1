// Where mixed sound goes. The device output pulls blocks on SDL's audio thread; the null
// output renders on demand as game time advances, so headless runs and tests hear nothing
// yet see the same positions and samples.
#pragma once

#include <string>

namespace floe {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int SampleRate() const = 0;
    virtual int BufferFrames() const = 0;
    // True when a device thread pulls blocks by itself.
    virtual bool Realtime() const = 0;
    // Starts feeding from the mixer, which must outlive the output.
    virtual void Start(Mixer& mixer) = 0;
    // Plays `seconds` more of the mix; only the null output does anything here.
    virtual void Advance(double /*seconds*/) {}
    // For the log: "SDL pulseaudio, 44100 Hz, 512 frames".
    virtual std::string Describe() const = 0;
};

}  // namespace floe
