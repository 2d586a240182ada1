// Scene data for a component reference kept as a Handle: {"ref": "Path/To/Object"} names an
// object that must carry a component of the wanted type.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"

namespace floe {

template <class T>
struct FieldCodec<Handle<T>> {
    static bool Decode(const nlohmann::json& v, Handle<T>& out, FieldReader& reader, std::string& error) {
        std::string path;
        if (!DecodeRefPath(v, path, error)) return false;
        Handle<T>* slot = &out;
        reader.DeferObject(path, [slot, path](GameObject* object, std::string& err) {
            if (!object) {
                err = "no object at \"" + path + "\"";
                return false;
            }
            T* found = object->GetComponent<T>();
            if (!found) {
                err = "object \"" + path + "\" has no component of the wanted type";
                return false;
            }
            *slot = Handle<T>(found);
            return true;
        });
        return true;
    }
};

}  // namespace floe
