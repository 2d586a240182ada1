// How the audio module opens its output. The environment may override the defaults:
// FLOE_AUDIO_OFFSET_MS (extra output latency), FLOE_AUDIO_BUFFER (frames per block),
// FLOE_AUDIO_RATE (Hz), FLOE_MUSIC_FOLLOW (0: game time does not follow the music, which is
// still measured).
#pragma once

#include <string>

namespace floe {

enum class AudioOutputKind { DEVICE, SILENT };

struct AudioSettings {
    AudioOutputKind output = AudioOutputKind::DEVICE;
    int sampleRate = 44100;  // what the game's sounds are made at
    int bufferFrames = 512;  // about 12 ms at 44.1 kHz
    // Output latency the device does not report (seconds): shifts the heard position later.
    double outputOffset = 0;
    // FLOE_AUDIO_OFFSET_MS set outputOffset: a stored calibration must not replace it.
    bool offsetFromEnvironment = false;
    // Device output: game time follows the run's music (MusicFollower).
    bool followMusic = true;
    // Silent output only: the mix is written here as Ogg Vorbis when the module closes.
    std::string captureFile;
    double captureSeconds = 180;

    // This, with what the environment sets; malformed values are ignored with a warning.
    AudioSettings WithEnvironment() const;
};

}  // namespace floe
