/*
 * Writes a given number of request bodies of one kind to a text file, one form-encoded body per
 * line. Write draws the varying fields from a generator with a fixed seed and takes tokens and
 * sign-in data from BenchPlayers. Signed then adds the common fields, the time and the signature.
 * Times are read while the bodies are made, so two runs with equal arguments still differ in them.
 */
#include "BenchBodies.h"

#include "BenchPlayers.h"
#include "FormCodec.h"
#include "RequestSigner.h"
#include "UtcTime.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <random>

namespace floe {

namespace {

// The signature covers every field present when the map is built, so a field added later would not
// be signed. The map orders the fields by name, while the body keeps the order in which they were
// added.
std::string Signed(FormCodec::Fields fields, const std::string& key) {
    fields.emplace_back("gameVr", "1.0.0");
    fields.emplace_back("lang", "English");
    fields.emplace_back("deviceId", "bench-device");
    fields.emplace_back("packageName", "com.gleamtide.floe");
    fields.emplace_back("market", "GooglePlay");
    fields.emplace_back("time", std::to_string(UtcTime::Now()));
    const std::map<std::string, std::string> signing(fields.begin(), fields.end());
    fields.emplace_back("signature", RequestSigner::Signature(signing, key));
    return FormCodec::Build(fields);
}

FormCodec::Fields Auth(std::int64_t player) {
    return {{"uid", std::to_string(player)}, {"token", BenchPlayers::Token(player)}};
}

}  // namespace

Status BenchBodies::Write(const std::string& kind, std::int64_t count, std::int64_t players,
                          const std::string& signingKey, const std::string& outFile) {
    std::ofstream out(outFile, std::ios::trunc);
    if (!out) {
        return Error{"cannot write " + outFile};
    }
    std::mt19937_64 random(42);
    // Sign-ins rotate a player's tokens out after a few rounds, so they use the
    // even players and the requests that need a seeded token the odd ones.
    const std::uint64_t half = static_cast<std::uint64_t>(players / 2);
    // With 1000 players half is 500: sign-ins use 2 to 1000, the others 1 to 999. The modulo needs
    // at least two players.
    const auto signInPlayer = [&] { return 2 + 2 * static_cast<std::int64_t>(random() % half); };
    const auto anyPlayer = [&] { return 1 + 2 * static_cast<std::int64_t>(random() % half); };
    // Rounds up to whole pages of 20, the page size the ranking requests ask for: 1000 players
    // make 50 pages, 1001 make 51.
    const std::int64_t pages = (players + 19) / 20;
    for (std::int64_t i = 0; i < count; ++i) {
        std::string body;
        if (kind == "gameinfo") {
            body = Signed({}, signingKey);
        } else if (kind == "signin") {
            const std::int64_t player = signInPlayer();
            body = Signed({{"countryCode", ""},
                           {"displayName", BenchPlayers::OauthId(player)},
                           {"oauthId", BenchPlayers::OauthId(player)},
                           {"oauthType", "3"},
                           {"accessToken", BenchPlayers::Secret(player)}},
                          signingKey);
        } else if (kind == "upload") {
            // One new run each: level 10 of the bench level set, a time stamp no earlier run used.
            const nlohmann::json records =
                nlohmann::json::array({{{"energy", static_cast<int>(random() % 20)},
                                        {"position", static_cast<int>(random() % 100)},
                                        {"config", "10"},
                                        {"energyPosition", "4,9,13"},
                                        {"op", "5=2,2#9=3#"},
                                        {"version", "1.0.0"},
                                        {"timeStamp", std::to_string(UtcTime::Now() * 1000000 + i)},
                                        {"roleId", 1}}});
            FormCodec::Fields fields = Auth(anyPlayer());
            fields.emplace_back("data", records.dump());
            body = Signed(fields, signingKey);
        } else if (kind == "ranking") {
            FormCodec::Fields fields = {{"page", std::to_string(1 + static_cast<std::int64_t>(random() % pages))},
                                        {"pageSize", "20"}};
            const auto auth = Auth(anyPlayer());
            fields.insert(fields.end(), auth.begin(), auth.end());
            body = Signed(fields, signingKey);
        } else {
            // Found at the first body, when the output file has already been emptied.
            return Error{"unknown kind " + kind};
        }
        out << body << '\n';
    }
    // A failed write leaves the stream in its failed state, so one check after the loop covers the
    // writes before it.
    return out ? Status::Success() : Error{"write failed"};
}

}  // namespace floe
