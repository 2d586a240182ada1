// floe-server: the game's own API server.
#include "ApiServer.h"
#include "IpCountryTable.h"
#include "LevelCatalog.h"
#include "Log.h"
#include "RequestGate.h"
#include "ServerConfig.h"
#include "ServerOptions.h"
#include "api/ServiceContext.h"
#include "storage/Database.h"

#include <pthread.h>
#include <sys/stat.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

using namespace floe;

namespace {

constexpr std::size_t MIN_KEY_BYTES = 16;

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ReadSigningKey(const std::string& path, std::string& error) {
    auto text = ReadText(path);
    if (!text) {
        error = "cannot read the signing key file " + path;
        return std::nullopt;
    }
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r' || text->back() == ' ')) {
        text->pop_back();
    }
    if (text->size() < MIN_KEY_BYTES) {
        error = "the signing key in " + path + " is shorter than 16 characters";
        return std::nullopt;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::Warn("signing_key_readable", {{"file", path}, {"hint", "chmod 600 the signing key file"}});
    }
    return text;
}

bool WritePortFile(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int Fail(const std::string& message) {
    Log::Error("startup", {{"message", message}});
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Signals are taken by one thread (below); every thread started from
    // here on, the database writer's too, inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    auto parsed = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << *error << "\n" << ServerOptions::Usage();
        return 2;
    }
    const ServerOptions options = std::get<ServerOptions>(parsed);
    if (options.help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    Log::SetRequestLines(options.requestLog);

    std::string error;
    const auto signingKey = ReadSigningKey(options.signingKeyFile, error);
    if (!signingKey) {
        return Fail(error);
    }
    std::string overrides;
    if (!options.configFile.empty()) {
        const auto text = ReadText(options.configFile);
        if (!text) {
            return Fail("cannot read the configuration file " + options.configFile);
        }
        overrides = *text;
    }
    auto loaded = ServerConfig::Load(overrides);
    if (auto* problem = std::get_if<std::string>(&loaded)) {
        return Fail(*problem);
    }
    const ServerConfig config = std::get<ServerConfig>(std::move(loaded));

    const LevelCatalog levels = LevelCatalog::Load(options.levelsDir);
    for (const auto& problem : levels.Problems()) {
        Log::Warn("level_missing", {{"message", problem}});
    }
    IpCountryTable ipCountries;
    if (!options.ipCountryFile.empty()) {
        auto table = IpCountryTable::Load(options.ipCountryFile);
        if (auto* problem = std::get_if<std::string>(&table)) {
            return Fail(*problem);
        }
        ipCountries = std::get<IpCountryTable>(std::move(table));
    }

    auto opened =
        Database::Open(options.databaseUrl, static_cast<std::size_t>(options.databasePool), options.sqliteSynchronous);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        return Fail(*problem);
    }
    auto database = std::get<std::unique_ptr<Database>>(std::move(opened));

    const ServiceContext context(config, levels, ipCountries, *database);
    const RequestGate gate(*signingKey, config);
    ApiServer server(context, gate, options.threads);
    auto bound = server.Bind(options.listenHost, options.listenPort, options.tlsCert, options.tlsKey);
    if (auto* problem = std::get_if<std::string>(&bound)) {
        return Fail(*problem);
    }
    const int port = std::get<int>(bound);
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        return Fail("cannot write the port file " + options.portFile);
    }

    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        Log::Info("stopping", {{"signal", received}});
        server.Stop();
    });
    stopper.detach();

    Log::Info("listening", {{"host", options.listenHost},
                            {"port", port},
                            {"tls", !options.tlsCert.empty()},
                            {"database", database->Describe()},
                            {"levels", levels.Size()},
                            {"ipRanges", ipCountries.Size()},
                            {"threads", options.threads}});
    const bool clean = server.Run();
    Log::Info("stopped", {{"clean", clean}});
    return 0;
}
