#include "ApiClient.h"

#include "FormCodec.h"
#include "RequestSigner.h"
#include "ServerProcess.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <stdexcept>

namespace floe {

// With TLS, the server's certificate is verified against caFile, so the caller must pass the CA
// that issued it.
ApiClient::ApiClient(int port, bool tls, const std::string& caFile) {
    const std::string scheme = tls ? "https://" : "http://";
    http = std::make_unique<httplib::Client>(scheme + "127.0.0.1:" + std::to_string(port));
    if (tls) {
        http->set_ca_cert_path(caFile.c_str());
        http->enable_server_certificate_verification(true);
    }
    http->set_keep_alive(true);
    http->set_read_timeout(30, 0);
    http->set_connection_timeout(10, 0);
}

// Defined here because the header only forward-declares httplib::Client, and unique_ptr needs the
// complete type to delete it.
ApiClient::~ApiClient() = default;

ApiClient::Reply ApiClient::Send(const std::string& path, const Fields& fields, const Options& options) {
    Fields all = fields;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    all.emplace_back("gameVr", options.gameVersion);
    all.emplace_back("lang", "English");
    all.emplace_back("deviceId", "test-device");
    all.emplace_back("packageName", "com.gleamtide.floe");
    all.emplace_back("market", "GooglePlay");
    all.emplace_back("time", std::to_string(options.time.value_or(now)));
    // Appended in addition to any countryCode among the caller's own fields, as SignIn passes one;
    // it does not replace that entry.
    if (!options.countryCode.empty()) {
        all.emplace_back("countryCode", options.countryCode);
    }
    if (options.sign) {
        // Copied before "signature" is appended, so the signature does not cover itself. The map
        // holds one value per key, while the body still carries every field, repeated names
        // included.
        std::map<std::string, std::string> signing(all.begin(), all.end());
        // A signature given in the options goes out in place of the computed one, which lets a
        // test send a wrong value.
        all.emplace_back("signature", options.signature.value_or(RequestSigner::Signature(
                                          signing, options.key.empty() ? ServerProcess::SIGNING_KEY : options.key)));
    }
    std::string body;
    if (options.encode) {
        body = FormCodec::Build(all);
    } else {
        // Values go in as they are, so an '&' or '=' inside one changes how the body splits.
        // Fields a=1 and b=x y become "a=1&b=x y".
        for (const auto& [key, value] : all) {
            body += (body.empty() ? "" : "&") + key + "=" + value;
        }
    }
    return PostRaw(path, body);
}

nlohmann::json ApiClient::Call(const std::string& path, const Fields& fields) {
    return Send(path, fields, Options{}).body;
}

ApiClient::Reply ApiClient::PostRaw(const std::string& path, const std::string& body) {
    auto result = http->Post(path.c_str(), body, "application/json;charset=UTF-8");
    if (!result) {
        throw std::runtime_error("no reply for " + path + ": " + httplib::to_string(result.error()));
    }
    // With exceptions turned off, text that is not JSON yields a discarded value instead of
    // throwing, so the HTTP status still reaches the caller.
    return Reply{result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

ApiClient::Reply ApiClient::Get(const std::string& path) {
    auto result = http->Get(path.c_str());
    if (!result) {
        throw std::runtime_error("no reply for " + path);
    }
    return Reply{result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

Player ApiClient::SignIn(const std::string& oauthId, const std::string& secret, const std::string& country) {
    const nlohmann::json reply = Call("/api/sign-oauth.api", {{"countryCode", country},
                                                              {"displayName", oauthId},
                                                              {"oauthId", oauthId},
                                                              {"oauthType", "3"},
                                                              {"accessToken", secret}});
    // A missing "status" counts as failure, so a test stops here with the whole reply in the
    // message rather than later with an unusable token.
    if (!reply.value("status", false)) {
        throw std::runtime_error("sign-in failed: " + reply.dump());
    }
    const auto& data = reply.at("data");
    return Player{data.at("uid").get<int>(), data.at("token").get<std::string>(), data};
}

nlohmann::json ApiClient::Upload(const Player& player, const nlohmann::json& records) {
    // The records travel as JSON text inside one form field; an empty list is sent as an empty
    // value, not as "[]".
    return Call("/api/user-uploadDetail.api", {{"uid", std::to_string(player.uid)},
                                               {"token", player.token},
                                               {"data", records.empty() ? "" : records.dump()}});
}

nlohmann::json ApiClient::Record(const std::string& level, std::int64_t energy, std::int64_t position,
                                 const std::string& timeStamp, int roleId, const std::string& op) {
    return nlohmann::json{{"energy", energy}, {"position", position}, {"config", level},        {"energyPosition", ""},
                          {"op", op},         {"version", "1.0.0"},   {"timeStamp", timeStamp}, {"roleId", roleId}};
}

}  // namespace floe
