// floe-server: the game's own API server.
#include "ApiServer.h"
#include "IpCountryTable.h"
#include "LevelCatalog.h"
#include "Log.h"
#include "RequestGate.h"
#include "Result.h"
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

// Binary mode keeps the bytes as they are in the file. An empty file gives an empty text, while
// nullopt means that the file could not be opened.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Result<std::string> ReadSigningKey(const std::string& path) {
    auto text = ReadText(path);
    if (!text) {
        return Error{"cannot read the signing key file " + path};
    }
    // A line end left by an editor would otherwise become part of the key. Only the end is
    // trimmed, and the length is measured afterwards, so trailing blanks do not help a short key
    // to the minimum.
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r' || text->back() == ' ')) {
        text->pop_back();
    }
    if (text->size() < MIN_KEY_BYTES) {
        return Error{"the signing key in " + path + " is shorter than 16 characters"};
    }
    struct stat info {};
    // Any permission for group or others is enough for the warning: mode 0640 warns, 0600 does
    // not. The start goes on either way.
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::Warn("signing_key_readable", {{"file", path}, {"hint", "chmod 600 the signing key file"}});
    }
    return *std::move(text);
}

// Writes beside the target and renames, so that a reader polling for the path does not find a
// half-written number.
bool WritePortFile(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream, which hands its buffered text to the file before the
        // rename.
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
    // Has to run before the first thread starts. The sigwait below also needs both signals
    // blocked; unblocked, their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Without this, writing to a connection the peer has closed would kill the process; now the
    // write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);

    auto parsed = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << parsed.ErrorMessage() << "\n" << ServerOptions::Usage();
        // Exit status 2 means a bad command line, 1 a failed start.
        return 2;
    }
    const ServerOptions options = *parsed;
    if (options.help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    Log::SetRequestLines(options.requestLog);

    const auto signingKey = ReadSigningKey(options.signingKeyFile);
    if (!signingKey) {
        return Fail(signingKey.ErrorMessage());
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
    if (!loaded) {
        return Fail(loaded.ErrorMessage());
    }
    const ServerConfig config = std::move(*loaded);

    const LevelCatalog levels = LevelCatalog::Load(options.levelsDir);
    // A level problem only warns and the server still starts; uploads for a level the catalog
    // cannot find are refused one by one.
    for (const auto& problem : levels.Problems()) {
        Log::Warn("level_missing", {{"message", problem}});
    }
    IpCountryTable ipCountries;
    if (!options.ipCountryFile.empty()) {
        auto table = IpCountryTable::Load(options.ipCountryFile);
        if (!table) {
            return Fail(table.ErrorMessage());
        }
        ipCountries = std::move(*table);
    }

    auto opened =
        Database::Open(options.databaseUrl, static_cast<std::size_t>(options.databasePool), options.sqliteSynchronous);
    if (!opened) {
        return Fail(opened.ErrorMessage());
    }
    auto database = std::move(*opened);

    // Locals are destroyed in reverse order, so the server goes before the gate, the context and
    // the database it was built from. Keep the declarations in this order.
    const ServiceContext context(config, levels, ipCountries, *database);
    const RequestGate gate(*signingKey, config);
    ApiServer server(context, gate, options.threads);
    auto bound = server.Bind(options.listenHost, options.listenPort, options.tlsCert, options.tlsKey);
    if (!bound) {
        return Fail(bound.ErrorMessage());
    }
    // The port file is written only after Bind has succeeded, and with the port Bind returned
    // rather than the one in the options.
    const int port = *bound;
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        return Fail("cannot write the port file " + options.portFile);
    }

    // Sleeps in sigwait until SIGINT or SIGTERM arrives. This is an ordinary thread and not a
    // signal handler, so logging and calling Stop are allowed here.
    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        Log::Info("stopping", {{"signal", received}});
        server.Stop();
    });
    // A join would wait forever if Run ended without a signal.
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
