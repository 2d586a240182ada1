// The scene-data node an object was built from, kept so the object can be copied as a template.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameObject.h"

namespace floe {

struct GameObject::Source {
    std::shared_ptr<const nlohmann::json> document;  // keeps `node` alive
    const nlohmann::json* node = nullptr;
    std::string file;  // "scenes/Start.json", "prefabs/Pieces/star.json"
};

}  // namespace floe
