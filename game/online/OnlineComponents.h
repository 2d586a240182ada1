// Registers the online component types that scene data may name ("BaseInfoRequest").
#pragma once

namespace floe {
class ComponentRegistry;
void RegisterOnlineComponents(ComponentRegistry& registry);
}  // namespace floe
