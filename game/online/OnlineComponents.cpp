/*
 * Ties the BaseInfoRequest component type to the text name the registry uses.
 */
#include "OnlineComponents.h"

#include "BaseInfoRequest.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterOnlineComponents(ComponentRegistry& registry) { registry.Register<BaseInfoRequest>("BaseInfoRequest"); }

}  // namespace floe
