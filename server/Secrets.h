// Random tokens, one-way hashes of secrets for storage, and comparison that
// takes the same time however early two texts differ.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace floe {

class Secrets {
public:
    // `bytes` bytes from the system's CSPRNG as lower-case hex; empty on failure.
    static std::string RandomHex(std::size_t bytes);
    static std::string Sha256Hex(std::string_view text);
    static bool Equal(std::string_view left, std::string_view right);
};

}  // namespace floe
