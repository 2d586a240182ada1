/*
 * Sets the audio module's offset from the stored preference and returns true, unless the module's
 * settings name the environment as source.
 */
#include "StoredOutputOffset.h"

#include "engine/audio/AudioModule.h"
#include "game/store/PrefsManager.h"

namespace floe {

bool StoredOutputOffset::Apply(AudioModule& audio) {
    if (audio.Settings().offsetFromEnvironment) return false;
    audio.SetOutputOffset(PrefsManager::GetAudioOutputOffset());
    return true;
}

}  // namespace floe
