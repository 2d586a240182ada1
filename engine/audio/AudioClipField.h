// The clip field of scene data: "clip": "Sound/MainBG/bg1" loads that sound in the background
// (the scene does not wait for it); a path with no sound file is an error of the scene file.
#pragma once

#include <memory>

#include "AudioClip.h"
#include "engine/core/FieldReader.h"

namespace floe {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static bool Decode(const nlohmann::json& v, std::shared_ptr<AudioClip>& out, FieldReader& reader,
                       std::string& error);
};

}  // namespace floe
