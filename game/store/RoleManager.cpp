#include "RoleManager.h"

#include <algorithm>

namespace floe {

RoleManager& RoleManager::Instance() {
    static RoleManager manager;
    return manager;
}

bool RoleManager::IsContainRole(int index) const {
    return std::any_of(roles.begin(), roles.end(), [index](const Http::Role& role) { return role.id == index; });
}

}  // namespace floe
