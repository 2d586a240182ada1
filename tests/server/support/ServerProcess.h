// A real floe-server started for one test on 127.0.0.1 with a free port,
// the fixture level files and a signing key; stopped with SIGTERM at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace floe {

class ServerProcess {
public:
    static constexpr const char* SIGNING_KEY = "Fl0eTestKey12345";

    struct Options {
        std::string databaseUrl;
        std::string folder;      // for the key, config, port and log files
        std::string configJson;  // merged over the defaults; empty for none
        std::string certFile;    // TLS when set
        std::string keyFile;
        std::vector<std::string> extraArguments;
    };

    // Throws when the server does not come up; the message holds its log.
    static std::unique_ptr<ServerProcess> Start(const Options& options);
    ~ServerProcess();

    int Port() const { return port; }
    std::string LogText() const;
    // Sends SIGTERM and waits; true when it exited with status 0.
    bool Stop();

private:
    ServerProcess(int pid, int port, std::string logFile) : pid(pid), port(port), logFile(std::move(logFile)) {}

    int pid;
    int port;
    std::string logFile;
};

}  // namespace floe
