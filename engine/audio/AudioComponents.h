// Registers the audio module's component types for scene data: "AudioSource".
#pragma once

namespace floe {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace floe
