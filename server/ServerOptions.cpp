/*
 * Turns the floe-server argument list into a filled ServerOptions, or into an Error that names the
 * option at fault. Parse makes one left-to-right pass that overwrites the defaults set in the
 * struct, so a repeated option keeps its last value. Single values are checked during the pass;
 * checks that need several options together wait until it ends. ParseInt reads each number, the
 * port included, against its own range.
 */
#include "ServerOptions.h"

#include <charconv>

namespace floe {

namespace {

// Accepts a number only if it fills the whole text: from_chars stops at the first foreign
// character, so "80x" leaves ptr short of the end and is refused. Empty text, overflow and values
// outside low..high also give nothing.
std::optional<int> ParseInt(const std::string& text, int low, int high) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string ServerOptions::Usage() {
    return "usage: floe-server --db sqlite:PATH|postgresql://... --listen HOST:PORT --signing-key-file FILE\n"
           "                   [--tls-cert FILE --tls-key FILE] [--levels-dir DIR] [--config FILE]\n"
           "                   [--ip-country-file FILE] [--port-file FILE] [--threads N] [--db-pool N]\n"
           "                   [--sqlite-sync FULL|NORMAL] [--no-request-log]\n"
           "  --listen 127.0.0.1:0 picks a free port; --port-file receives the port actually bound.\n";
}

Result<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Help ends the pass at once and skips the required-option checks below, so a caller must
        // look at help before using the other fields.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            return options;
        }
        // Handled ahead of the value check because it takes no value and may be the last argument.
        if (flag == "--no-request-log") {
            options.requestLog = false;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return Error{flag + " needs a value"};
        }
        const std::string& value = arguments[++i];
        if (flag == "--db") {
            options.databaseUrl = value;
        } else if (flag == "--listen") {
            // The last colon splits host from port, so "[::1]:8080" gives port 8080 and host
            // "[::1]", whose brackets come off below.
            const auto colon = value.rfind(':');
            const auto port = colon == std::string::npos ? std::nullopt : ParseInt(value.substr(colon + 1), 0, 65535);
            if (!port || colon == 0) {
                return Error{"--listen takes HOST:PORT"};
            }
            options.listenHost = value.substr(0, colon);
            if (options.listenHost.size() > 2 && options.listenHost.front() == '[' &&
                options.listenHost.back() == ']') {
                options.listenHost = options.listenHost.substr(1, options.listenHost.size() - 2);
            }
            options.listenPort = *port;
        } else if (flag == "--signing-key-file") {
            options.signingKeyFile = value;
        } else if (flag == "--tls-cert") {
            options.tlsCert = value;
        } else if (flag == "--tls-key") {
            options.tlsKey = value;
        } else if (flag == "--levels-dir") {
            options.levelsDir = value;
        } else if (flag == "--config") {
            options.configFile = value;
        } else if (flag == "--ip-country-file") {
            options.ipCountryFile = value;
        } else if (flag == "--port-file") {
            options.portFile = value;
        } else if (flag == "--threads") {
            const auto threads = ParseInt(value, 1, 4096);
            if (!threads) {
                return Error{"--threads takes 1 to 4096"};
            }
            options.threads = *threads;
        } else if (flag == "--db-pool") {
            const auto pool = ParseInt(value, 1, 1024);
            if (!pool) {
                return Error{"--db-pool takes 1 to 1024"};
            }
            options.databasePool = *pool;
        } else if (flag == "--sqlite-sync") {
            if (value != "FULL" && value != "NORMAL") {
                return Error{"--sqlite-sync takes FULL or NORMAL"};
            }
            options.sqliteSynchronous = value;
        } else {
            return Error{"unknown option " + flag};
        }
    }
    // Port 0 is a valid value, so only the initial -1 means that --listen was not given.
    if (options.databaseUrl.empty() || options.listenPort < 0 || options.signingKeyFile.empty()) {
        return Error{"--db, --listen and --signing-key-file are required"};
    }
    // True when exactly one of the two is set; both or neither pass.
    if (options.tlsCert.empty() != options.tlsKey.empty()) {
        return Error{"--tls-cert and --tls-key go together"};
    }
    return options;
}

}  // namespace floe
