// A request that passed the gate: its decoded fields (from the body only),
// the peer address and the instant it is handled at.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace floe {

class ApiRequest {
public:
    ApiRequest(std::map<std::string, std::string> fields, std::string remoteAddress, std::int64_t now)
        : fields(std::move(fields)), remoteAddress(std::move(remoteAddress)), now(now) {}

    const std::string* Field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? nullptr : &found->second;
    }

    std::string FieldOr(const std::string& name, std::string fallback = {}) const {
        const auto* value = Field(name);
        return value ? *value : std::move(fallback);
    }

    const std::string& RemoteAddress() const { return remoteAddress; }
    std::int64_t Now() const { return now; }

private:
    std::map<std::string, std::string> fields;
    std::string remoteAddress;
    std::int64_t now;
};

}  // namespace floe
