// Finds the sound player a controller uses by its object's name, in the controller's own
// scene only: the level screen runs on top of the start screen and both hold an "Audio Source".
#pragma once

#include <string_view>

namespace floe {

class AudioSource;
class Component;

class ScenePlayer {
public:
    static constexpr const char* AUDIO_SOURCE = "Audio Source";

    // The player on the first active object of that name in `self`'s scene, or nullptr.
    static AudioSource* Named(const Component& self, std::string_view name);
};

}  // namespace floe
