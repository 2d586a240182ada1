// The deployment's tables and limits: the built-in defaults (rules/default-config.json,
// compiled in) with a --config file merged over them as a JSON merge patch.
#pragma once

#include "Result.h"
#include "rules/RunRules.h"
#include "rules/StageGoals.h"
#include "rules/StampTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

struct RequestLimits {
    std::size_t bodyBytes = 0;
    std::size_t fieldCount = 0;
    std::size_t keyBytes = 0;
    std::size_t valueBytes = 0;  // every field except "data"
    std::size_t dataBytes = 0;
    std::size_t nameChars = 0;
    std::size_t oauthIdBytes = 0;
    std::size_t displayNameBytes = 0;
    std::size_t installSecretMinBytes = 0;
    std::size_t installSecretMaxBytes = 0;
    std::size_t uploadRecords = 0;
    std::size_t recordTextBytes = 0;
    int maxPageSize = 0;
};

struct StoreLinks {
    std::string uploadUrl;
    std::string storeAndroid;
    std::string storeIos;
    bool uploadTip = false;
};

struct ServerConfig {
    std::int64_t requestTimeWindowSeconds = 0;
    RequestLimits limits;
    int tokensPerUser = 0;
    std::int64_t tokenLifetimeSeconds = 0;
    std::string latestVersion;
    std::string minimumVersion;
    StoreLinks store;
    std::vector<StageGoal> stageGoals;
    std::string neutralNamePrefix;
    std::vector<int> baseRoles;
    int shareEnergy = 0;
    std::vector<UploadBonus> uploadBonus;
    int deathRoleId = 0;
    std::int64_t deathRoleDeaths = 0;
    StampTable stamps;

    static std::string DefaultText();
    // Defaults merged with `overrideText` (empty: defaults alone).
    static Result<ServerConfig> Load(const std::string& overrideText);
};

}  // namespace floe
