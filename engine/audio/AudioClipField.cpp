/*
 * Decodes a scene's clip field: null clears it, a path starts a background load, anything else is
 * an error.
 */
#include "AudioClipField.h"

#include "engine/core/Resources.h"

namespace floe {

bool FieldCodec<std::shared_ptr<AudioClip>>::Decode(const nlohmann::json& v, std::shared_ptr<AudioClip>& out,
                                                    FieldReader&, std::string& error) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        error = "expected a sound path";
        return false;
    }
    std::string path = v.get<std::string>();
    // Checked here because LoadAsync returns a clip even for a missing file, which would not fail
    // the field.
    if (!Resources::Find(path, ResourceKind::SOUND)) {
        error = "no sound \"" + path + "\" under " + Resources::Root().string();
        return false;
    }
    out = AudioClip::LoadAsync(path);
    return true;
}

}  // namespace floe
