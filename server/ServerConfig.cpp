/*
 * Lays an optional override over the built-in JSON defaults and turns the result into a checked
 * ServerConfig. Single settings are read through Reader, which remembers the first error, so Load
 * can read them in a row and test once. Rules between settings and the lists come after that test.
 * The caller gets either a complete configuration or one error message, not a partly filled
 * result.
 */
#include "ServerConfig.h"

#include "DefaultConfigText.h"

#include <limits>

namespace floe {

namespace {

using Json = nlohmann::json;

// Reads typed values by path from a document it holds by reference, so the document must outlive
// it. An empty `error` means that every read so far succeeded.
struct Reader {
    const Json& root;
    std::string error;

    // Follows the keys downwards and returns null as soon as one is missing or its parent is not
    // an object. The pointer leads into root and stays valid while root is unchanged.
    const Json* Find(std::initializer_list<const char*> path) {
        const Json* node = &root;
        for (const char* key : path) {
            if (!node->is_object() || !node->contains(key)) {
                return nullptr;
            }
            node = &node->at(key);
        }
        return node;
    }

    // Both bounds are allowed, and a number written with a fraction, such as 5.0, is refused as
    // not an integer. On failure the result is `low`, which just lets the caller carry on until it
    // tests `error`.
    std::int64_t Int(std::initializer_list<const char*> path, std::int64_t low, std::int64_t high) {
        const Json* node = Find(path);
        if (!node || !node->is_number_integer() || node->get<std::int64_t>() < low ||
            node->get<std::int64_t>() > high) {
            Fail(path, "an integer from " + std::to_string(low) + " to " + std::to_string(high));
            return low;
        }
        return node->get<std::int64_t>();
    }

    std::string Text(std::initializer_list<const char*> path) {
        const Json* node = Find(path);
        if (!node || !node->is_string()) {
            Fail(path, "a text");
            return {};
        }
        return node->get<std::string>();
    }

    bool Bool(std::initializer_list<const char*> path) {
        const Json* node = Find(path);
        if (!node || !node->is_boolean()) {
            Fail(path, "true or false");
            return false;
        }
        return node->get<bool>();
    }

    // The first problem is kept and later ones are dropped. Path parts are joined with dots, so
    // {"limits", "bodyBytes"} is reported as "limits.bodyBytes".
    void Fail(std::initializer_list<const char*> path, const std::string& expected) {
        if (!error.empty()) {
            return;
        }
        std::string name;
        for (const char* key : path) {
            name += name.empty() ? key : std::string(".") + key;
        }
        error = "config " + name + " must be " + expected;
    }
};

constexpr std::int64_t INT32_LIMIT = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::string ServerConfig::DefaultText() { return DEFAULT_CONFIG_TEXT; }

Result<ServerConfig> ServerConfig::Load(const std::string& overrideText) {
    Json root = Json::parse(DefaultText(), nullptr, false);
    if (root.is_discarded()) {
        return Error{"built-in configuration is not JSON"};
    }
    if (!overrideText.empty()) {
        Json patch = Json::parse(overrideText, nullptr, false);
        if (patch.is_discarded() || !patch.is_object()) {
            return Error{"configuration file is not a JSON object"};
        }
        // Merge patch rules apply: objects merge key by key, lists are replaced whole and null
        // removes a key. {"limits": {"nameChars": 12}} changes that one limit, while {"baseRoles":
        // [2]} drops the default list. Removing a setting that Reader needs ends in an error
        // below.
        root.merge_patch(patch);
    }

    Reader read{root, {}};
    ServerConfig config;
    config.requestTimeWindowSeconds = read.Int({"requestTimeWindowSeconds"}, 1, 86400);
    auto& limits = config.limits;
    // The top of the range, 64 << 20, is 67108864 bytes, or 64 MiB.
    limits.bodyBytes = static_cast<std::size_t>(read.Int({"limits", "bodyBytes"}, 1024, 64 << 20));
    limits.fieldCount = static_cast<std::size_t>(read.Int({"limits", "fieldCount"}, 8, 1000));
    limits.keyBytes = static_cast<std::size_t>(read.Int({"limits", "keyBytes"}, 8, 1024));
    limits.valueBytes = static_cast<std::size_t>(read.Int({"limits", "valueBytes"}, 64, 1 << 20));
    limits.dataBytes = static_cast<std::size_t>(read.Int({"limits", "dataBytes"}, 64, 64 << 20));
    limits.nameChars = static_cast<std::size_t>(read.Int({"limits", "nameChars"}, 1, 256));
    limits.oauthIdBytes = static_cast<std::size_t>(read.Int({"limits", "oauthIdBytes"}, 1, 4096));
    limits.displayNameBytes = static_cast<std::size_t>(read.Int({"limits", "displayNameBytes"}, 1, 4096));
    limits.installSecretMinBytes = static_cast<std::size_t>(read.Int({"limits", "installSecretMinBytes"}, 8, 4096));
    limits.installSecretMaxBytes = static_cast<std::size_t>(read.Int({"limits", "installSecretMaxBytes"}, 8, 4096));
    limits.uploadRecords = static_cast<std::size_t>(read.Int({"limits", "uploadRecords"}, 1, 100000));
    limits.recordTextBytes = static_cast<std::size_t>(read.Int({"limits", "recordTextBytes"}, 16, 16 << 20));
    limits.maxPageSize = static_cast<int>(read.Int({"limits", "maxPageSize"}, 1, 1000));
    config.tokensPerUser = static_cast<int>(read.Int({"tokens", "perUser"}, 1, 1000));
    // Days become seconds here: 30 days are stored as 2592000. The product is computed in 64 bits.
    config.tokenLifetimeSeconds = read.Int({"tokens", "lifetimeDays"}, 1, 3650) * 86400;
    config.latestVersion = read.Text({"versions", "latest"});
    config.minimumVersion = read.Text({"versions", "minimum"});
    config.store.uploadUrl = read.Text({"store", "uploadUrl"});
    config.store.storeAndroid = read.Text({"store", "storeAndroid"});
    config.store.storeIos = read.Text({"store", "storeIos"});
    config.store.uploadTip = read.Bool({"store", "uploadTip"});
    config.neutralNamePrefix = read.Text({"neutralNamePrefix"});
    config.shareEnergy = static_cast<int>(read.Int({"share", "energy"}, 0, 1000000));
    config.deathRoleId = static_cast<int>(read.Int({"deathRole", "roleId"}, 0, 4));
    config.deathRoleDeaths = read.Int({"deathRole", "deaths"}, 1, INT32_LIMIT);
    // Must come before the checks below, since a failed read has left a filler value in its
    // setting and they would judge that instead.
    if (!read.error.empty()) {
        return Error{read.error};
    }
    // Each limit can pass its own range and the pair still be impossible, such as a minimum of 100
    // with a maximum of 50. Equal values are accepted and demand one exact length.
    if (limits.installSecretMinBytes > limits.installSecretMaxBytes) {
        return Error{"config limits.installSecretMinBytes exceeds installSecretMaxBytes"};
    }
    if (config.neutralNamePrefix.empty()) {
        return Error{"config neutralNamePrefix must not be empty"};
    }

    // A missing key yields null, which fails the list test like any other wrong type. An empty
    // list is accepted, and the ids keep their order.
    const Json& roles = root.value("baseRoles", Json());
    if (!roles.is_array()) {
        return Error{"config baseRoles must be a list of role ids"};
    }
    for (const auto& role : roles) {
        if (!role.is_number_integer() || role.get<int>() < 1 || role.get<int>() > 4) {
            return Error{"config baseRoles holds role ids 1 to 4"};
        }
        config.baseRoles.push_back(role.get<int>());
    }

    const Json& bonus = root.value("uploadBonus", Json());
    if (!bonus.is_array()) {
        return Error{"config uploadBonus must be a list"};
    }
    for (const auto& entry : bonus) {
        // The order of these tests matters: the type checks come first, so at() and get<int>() run
        // on a percent known to exist and be an integer. Percentages above 100 are allowed, up to
        // 1000.
        if (!entry.is_object() || !entry.value("roleId", Json()).is_number_integer() ||
            !entry.value("percent", Json()).is_number_integer() || entry.at("percent").get<int>() < 0 ||
            entry.at("percent").get<int>() > 1000) {
            return Error{"config uploadBonus entries are {\"roleId\", \"percent\" 0..1000}"};
        }
        config.uploadBonus.push_back(UploadBonus{entry.at("roleId").get<int>(), entry.at("percent").get<int>()});
    }

    // A missing key reaches Parse as null. Its error message gets the prefix "config", in line
    // with the messages above; the stamp pages below are handled the same way.
    auto stages = StageGoals::Parse(root.value("stageGoals", Json()));
    if (!stages) {
        return Error{"config " + stages.ErrorMessage()};
    }
    config.stageGoals = *stages;

    auto stamps = StampTable::Parse(root.value("stampPages", Json()));
    if (!stamps) {
        return Error{"config " + stamps.ErrorMessage()};
    }
    config.stamps = *stamps;
    return config;
}

}  // namespace floe
