// The game scene's music and effects as the run's motion sees them. The audio manager
// registers itself here; with none registered the game is silent and nothing waits for sound.
#pragma once

#include "LinkSlot.h"

namespace floe {

class AudioLink {
public:
    static constexpr int AUDIOTYPE_EFFECT = 1;  // the effects channel
    static constexpr int AUDIOCLIP_STAR = 10;   // the star pick-up clip

    virtual ~AudioLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(AudioLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const AudioLink* implementation) { Slot().Clear(implementation); }
    static AudioLink* Current() { return Slot().Get(); }

    // Prepares the run's music to start `time` seconds into the track.
    virtual void InitAudio(float time) = 0;
    virtual void PlayBG() = 0;
    // Checked at every landing: loops the music near its end.
    virtual void ISEndBG() = 0;
    virtual void PlayWithType(int clip, int channel, float time) = 0;
    virtual void PlayFail() = 0;
    virtual void PlayWin() = 0;

private:
    static LinkSlot<AudioLink>& Slot() {
        static LinkSlot<AudioLink> slot;
        return slot;
    }
};

}  // namespace floe
