/*
 * Wraps OpenSSL's random bytes, SHA-256 and constant-time comparison. Random bytes and digests
 * both pass through ToHex, so results have two characters per byte.
 */
#include "Secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <vector>

namespace floe {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first: byte 0xa5 becomes "a5".
        hex.push_back(HEX_DIGITS[data[i] >> 4]);
        hex.push_back(HEX_DIGITS[data[i] & 0x0f]);
    }
    return hex;
}

}  // namespace

std::string Secrets::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    // Callers must check for an empty result before using it as a token.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        return {};
    }
    return ToHex(buffer.data(), buffer.size());
}

std::string Secrets::Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return ToHex(digest, sizeof digest);
}

bool Secrets::Equal(std::string_view left, std::string_view right) {
    // Lengths are not secret here (hex digests of fixed size).
    if (left.size() != right.size()) {
        return false;
    }
    // Reads the same number of bytes from both sides, which the length test above guarantees are
    // there.
    return CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace floe
