#include "AppOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace floe {
namespace {

struct GameOption {
    const char* flag;
    const char* env;  // environment fallback, or nullptr
    bool takesValue;
};

// Options the engine passes on to the game untouched.
const GameOption GAME_OPTIONS[] = {
    {"--level", nullptr, true},
    {"--autoplay", nullptr, false},
    {"--report", nullptr, true},
    {"--server", "FLOE_SERVER", true},
    {"--signing-key-file", "FLOE_SIGNING_KEY_FILE", true},
    {"--ca-file", "FLOE_CA_FILE", true},
    {"--build", nullptr, true},
    {"--signin", nullptr, false},
};

bool ParseNumber(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string AppOptions::Usage() {
    return "usage: floe [options]\n"
           "  --headless               no window, no sound device; frames of exactly 1/45 s\n"
           "  --scene NAME             start in this scene (data/scenes/NAME.json)\n"
           "  --frames N               headless: stop after N frames\n"
           "  --screenshot FILE        write what the last frame shows as PNG\n"
           "  --input FILE             replay scripted touches\n"
           "  --level NAME             play one level (\"10\" ... \"81\", \"guide\")\n"
           "  --autoplay               the bear plays by itself\n"
           "  --report FILE|-          print a JSON report of the run\n"
           "  --server URL             game server (FLOE_SERVER)\n"
           "  --signing-key-file FILE  request signing key (FLOE_SIGNING_KEY_FILE)\n"
           "  --ca-file FILE           trusted certificate authority (FLOE_CA_FILE)\n"
           "  --data-dir DIR           per-user data folder (FLOE_DATA_DIR)\n"
           "  --signin                 sign in to the game server; with --report, print the account\n"
           "  --resources DIR          game data folder (default: data/ of the source tree)\n"
           "  --build NAME             build configuration (data/build/NAME.json)\n"
           "  --seed N                 seed the random source so a run repeats\n"
           "  --lang CODE              interface language\n"
           "  --size WxH               window or off-screen size (default 1920x1080)\n"
           "  --fullscreen             start full screen (F11 toggles)\n";
}

std::string AppOptions::Get(const std::string& gameOption, const std::string& fallback) const {
    auto it = game.find(gameOption);
    return it == game.end() ? fallback : it->second;
}

Result<AppOptions> AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (const GameOption& g : GAME_OPTIONS)
        if (g.env)
            if (const char* v = std::getenv(g.env); v && *v) o.game[g.flag + 2] = v;
    if (const char* v = std::getenv("FLOE_DATA_DIR"); v && *v) o.dataDir = v;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--scene" || a == "--screenshot" || a == "--input" || a == "--data-dir" || a == "--resources" ||
                   a == "--lang") {
            if (!value(v)) return Error{a + " needs a value"};
            if (a == "--scene") o.scene = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--input") o.inputScript = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--resources") o.resourceDir = v;
            if (a == "--lang") o.language = v;
        } else if (a == "--frames" || a == "--seed") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return Error{a + " needs a whole number"};
            if (a == "--frames") o.frames = n;
            if (a == "--seed") o.seed = uint64_t(n);
        } else if (a == "--size") {
            int w = 0, h = 0;
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                return Error{"--size needs WIDTHxHEIGHT, e.g. 1920x1080"};
            o.width = w;
            o.height = h;
        } else if (a == "--help" || a == "-h") {
            return Error{Usage()};
        } else {
            const GameOption* match = nullptr;
            for (const GameOption& g : GAME_OPTIONS)
                if (a == g.flag) match = &g;
            if (!match) return Error{"unknown option " + a + "\n" + Usage()};
            std::string key = a.substr(2);
            if (match->takesValue) {
                if (!value(v)) return Error{a + " needs a value"};
                o.game[key] = v;
            } else {
                o.game[key] = "1";
            }
        }
    }
    return o;
}

}  // namespace floe
