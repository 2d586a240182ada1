// The floe-server command line.
#pragma once

#include "Result.h"

#include <optional>
#include <string>
#include <vector>

namespace floe {

struct ServerOptions {
    std::string databaseUrl;
    std::string listenHost;
    // -1 marks a port not given yet, since 0 is a legal value that asks for a free one.
    int listenPort = -1;
    std::string signingKeyFile;
    std::string tlsCert;
    std::string tlsKey;
    std::string levelsDir = "data/levelsV8";
    std::string configFile;
    std::string ipCountryFile;
    std::string portFile;
    int threads = 64;
    int databasePool = 16;
    std::string sqliteSynchronous = "FULL";
    bool requestLog = true;
    // When true, Parse returned early, so the required fields may still be empty.
    bool help = false;

    static Result<ServerOptions> Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace floe
