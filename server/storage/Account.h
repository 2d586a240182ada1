// One player's stored row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace floe {

struct Account {
    std::int64_t id = 0;
    std::string oauthType;
    std::string oauthId;
    std::string secretHash;           // SHA-256 of the install secret the identity was bound to
    std::optional<std::string> name;  // chosen by the player; empty until renamed
    std::string country;
    std::int64_t energy = 0;
    std::int64_t shareEnergy = 0;
    std::optional<std::int64_t> lastShareAt;
    std::int64_t shares = 0;
    std::int64_t runs = 0;
    std::int64_t clears = 0;
};

}  // namespace floe
