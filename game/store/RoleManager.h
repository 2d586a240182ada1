// The roles the signed-in player owns, as the server listed them at the last sign-in, and the
// four roles' names. Role 3 is the only one the server must grant; the others are always open.
// Made on first use; lives for the whole launch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Role.h"

namespace floe {

class RoleManager {
public:
    static RoleManager& Instance();

    static constexpr std::array<const char*, 4> ROLE_NAMES = {"Floe", "CrysFloe", "Zadizaz", "Vererur"};
    // How a locked role is won, shown in the China location (by id; only role 3 has one).
    static const char* RoleDesc(int id) { return id == Http::Role::GRAY ? "死亡1000次解锁" : ""; }

    // Replaces the owned roles with the sign-in's list.
    void InitRole(const std::vector<Http::Role>& list) { roles = list; }
    bool IsContainRole(int index) const;
    // Role 3 only when owned; the others always.
    bool IsUnlocked(int id) const { return id != Http::Role::GRAY || IsContainRole(id); }
    const std::vector<Http::Role>& Roles() const { return roles; }

private:
    std::vector<Http::Role> roles;
};

}  // namespace floe
