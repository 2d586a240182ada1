// A real floe-server for one test: HTTPS on 127.0.0.1 with a free port, SQLite in the test's
// folder, the server tests' small level files (or others) and its own signing key. It can be frozen
// (SIGSTOP) to hold replies back, and is stopped with SIGTERM at the end.
#pragma once

#include <string>

namespace floe::test {

class OnlineServer {
public:
    static constexpr const char* SIGNING_KEY = "Fl0eOnlineTestKey";

    // Throws when the server does not come up; the message holds its log. A server started
    // again on the same folder keeps the database (its port changes). `levelsDir`: the level
    // files it checks runs against, the small test levels unless given.
    explicit OnlineServer(const std::string& folder, const std::string& levelsDir = FLOE_ONLINE_TEST_LEVELS);
    ~OnlineServer();
    OnlineServer(const OnlineServer&) = delete;
    OnlineServer& operator=(const OnlineServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port); }
    const std::string& KeyFile() const { return keyFile; }
    const std::string& DatabaseFile() const { return database; }
    std::string LogText() const;

    void Freeze();
    void Thaw();
    void Stop();

private:
    int pid = -1;
    int port = 0;
    std::string keyFile, database, logFile;
};

}  // namespace floe::test
