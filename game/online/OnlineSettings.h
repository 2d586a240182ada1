// Where the game server is and how to talk to it: its https base address, the request
// signing key and the certificate authority to trust. Per deployment, never built in: the
// command line or environment (--server, --signing-key-file, --ca-file) first, then the
// file "server.json" in the data folder, written by scripts/play for the local server
// (a server named by the options takes nothing from the file):
//   {"server": "https://127.0.0.1:8443", "signingKeyFile": "signing.key", "caFile": "ca.pem"}
// Relative file names there are read from the data folder. The key is a secret: it is never
// logged. Main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "common/Result.h"

namespace floe {

class OnlineSettings {
public:
    static constexpr const char* FILE_NAME = "server.json";
    static constexpr size_t MIN_KEY_LENGTH = 16;

    std::string serverUrl;   // without a trailing "/"; empty: no server
    std::string signingKey;  // secret
    std::string caFile;      // empty: the system's certificate store

    bool HasServer() const { return !serverUrl.empty(); }

    // The settings in use; empty until Configure succeeds.
    static const OnlineSettings& Current();
    static void SetCurrent(OnlineSettings settings);

    // Fills what the options leave empty from the data folder's file (when it exists), reads
    // the key file and checks what it got. On failure nothing changes; the message says which
    // setting is wrong. With no server anywhere the game simply stays offline.
    static Status Configure(const std::string& server, const std::string& signingKeyFile, const std::string& caFile);

    // The key in a key file: the text without a trailing line break, at least MIN_KEY_LENGTH
    // printable characters without spaces.
    static Result<std::string> ReadKeyFile(const std::filesystem::path& file);
};

}  // namespace floe
