// Component types by the name scene data uses ("Sprite", "Hero"), with their factories.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"

namespace floe {

class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <class T>
    void Register(std::string name) {
        factories[std::move(name)] = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    bool Has(std::string_view name) const;
    // A fresh component carrying its type name, or nullptr for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> factories;
};

}  // namespace floe
