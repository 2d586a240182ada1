/*
 * Ties the name "AudioSource" in scene data to the AudioSource type.
 */
#include "AudioComponents.h"

#include "AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>("AudioSource"); }

}  // namespace floe
