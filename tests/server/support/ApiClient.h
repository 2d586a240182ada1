// Signs and sends API requests the way the game client does: the caller's
// fields, then the common fields, then "signature" over the decoded values;
// the body percent-encoded (or raw, to mimic an older client).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Client;
}

namespace floe {

struct Player {
    int uid = 0;
    std::string token;
    nlohmann::json auth;  // the sign-in reply's data
};

class ApiClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        std::optional<std::int64_t> time;      // default: now
        std::string key;                       // default: the test server's key
        std::optional<std::string> signature;  // sent instead of the computed one
        bool sign = true;
        bool encode = true;
        std::string gameVersion = "1.0.0";
        std::string countryCode;  // the common field, when not empty
    };

    struct Reply {
        int httpStatus = 0;
        nlohmann::json body;  // discarded when the reply was not JSON
    };

    ApiClient(int port, bool tls = false, const std::string& caFile = {});
    ~ApiClient();

    Reply Send(const std::string& path, const Fields& fields, const Options& options);
    // Sends with default options and returns the envelope.
    nlohmann::json Call(const std::string& path, const Fields& fields = {});
    Reply PostRaw(const std::string& path, const std::string& body);
    Reply Get(const std::string& path);

    Player SignIn(const std::string& oauthId, const std::string& secret, const std::string& country = {});
    nlohmann::json Upload(const Player& player, const nlohmann::json& records);
    static nlohmann::json Record(const std::string& level, std::int64_t energy, std::int64_t position,
                                 const std::string& timeStamp, int roleId = 1, const std::string& op = "5=2,2#");

private:
    std::unique_ptr<httplib::Client> http;
};

}  // namespace floe
