// The small steps every screen takes on parts it found by name, each a no-op when the part
// is missing (scene data may leave an optional part out).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"

namespace floe::ScreenParts {

inline GameObject* Child(GameObject* parent, const char* path) { return parent ? parent->FindChild(path) : nullptr; }

template <class T>
T* ChildOf(GameObject* parent, const char* path) {
    return parent ? parent->ChildComponent<T>(path) : nullptr;
}

inline void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetText(GameObject* parent, const char* path, const std::string& value) {
    if (Text* text = ChildOf<Text>(parent, path)) text->SetText(value);
}

}  // namespace floe::ScreenParts
