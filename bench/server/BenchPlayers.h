// The seeded players of the server benchmark: who player i is, so the
// seeder and the request generator agree on identities, secrets, tokens,
// countries and energies without sharing state.
#pragma once

#include <cstdint>
#include <string>

namespace floe {

class BenchPlayers {
public:
    static std::string OauthId(std::int64_t i) { return "seed-" + std::to_string(i); }
    static std::string Secret(std::int64_t i) { return "bench-install-secret-" + std::to_string(i); }
    static std::string Token(std::int64_t i);
    // "" for about one in twenty players; otherwise a country, the first ones more often.
    static std::string Country(std::int64_t i);
    // Log-uniform between 0 and ~440,000, about 8 % without energy.
    static std::int64_t Energy(std::int64_t i);
};

}  // namespace floe
