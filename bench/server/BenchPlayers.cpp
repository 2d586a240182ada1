/*
 * Derives a bench player's token, country and energy from the player's number alone, so separate
 * callers agree without storing anything. Each random value comes from a new generator seeded with
 * the number and a salt, which keeps the country and energy draws apart.
 */
#include "BenchPlayers.h"

#include "Secrets.h"

#include <cmath>
#include <random>

namespace floe {

namespace {

const char* const COUNTRIES[] = {"CN", "US", "DE", "JP", "BR", "FR", "GB", "RU", "KR", "IN", "HK", "TW", "ES", "IT",
                                 "CA", "MX", "AU", "NL", "SE", "PL", "TR", "VN", "TH", "ID", "PH", "AR", "CL", "NO",
                                 "FI", "DK", "MO", "AT", "CH", "BE", "PT", "GR", "CZ", "HU", "RO", "UA"};
constexpr std::size_t COUNTRY_COUNT = sizeof COUNTRIES / sizeof COUNTRIES[0];

std::mt19937_64 Generator(std::int64_t i, std::uint64_t salt) {
    return std::mt19937_64(static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ULL ^ salt);
}

}  // namespace

std::string BenchPlayers::Token(std::int64_t i) { return Secrets::Sha256Hex("bench-token-" + std::to_string(i)); }

std::string BenchPlayers::Country(std::int64_t i) {
    auto random = Generator(i, 1);
    if (random() % 20 == 0) {
        return {};
    }
    // Squaring a uniform draw favours the first countries of the list.
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // With 40 countries, u = 0.5 gives 0.25 * 40 = 10, so half the draws land on the first ten.
    return COUNTRIES[static_cast<std::size_t>(u * u * COUNTRY_COUNT) % COUNTRY_COUNT];
}

std::int64_t BenchPlayers::Energy(std::int64_t i) {
    auto random = Generator(i, 2);
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // Spreads energies evenly on a logarithmic scale: u = 0 gives 0, u = 0.5 gives 664, and the
    // top is 442412.
    return static_cast<std::int64_t>(std::floor(std::exp(u * 13.0))) - 1;
}

}  // namespace floe
