/*
 * Builds components by the type name their factory was registered under, and stamps that name on
 * each new one.
 */
#include "ComponentRegistry.h"

namespace floe {

ComponentRegistry& ComponentRegistry::Global() {
    // Built on the first call, so code running during static initialisation can already register
    // types.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Has(std::string_view name) const { return factories.find(name) != factories.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = factories.find(name);
    if (it == factories.end()) return nullptr;
    auto component = it->second();
    component->typeName = std::string(name);
    return component;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories) names.push_back(name);
    return names;
}

}  // namespace floe
