/*
 * Turns the argument list into one AppOptions value, or into an Error carrying the text to show.
 * Environment variables are read first and the arguments are then walked left to right, so an
 * argument replaces its variable and a repeated option keeps its last value. Engine options fill
 * typed members, while the program's options go into the game map, where Get looks them up. The
 * same option list drives both the parsing and the help, and the first bad argument ends the
 * parse.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace floe {
namespace {

constexpr size_t HELP_COLUMN = 25;  // where the help lines' descriptions start

// Pads flag and value name to 25 characters after a two-space indent: --level NAME is 12
// characters and gets 13 spaces. A left part longer than 23 still keeps two spaces before its
// description.
std::string HelpLine(const CommandLineOption& option) {
    std::string left = option.flag + (option.value.empty() ? "" : " " + option.value);
    left.resize(std::max(HELP_COLUMN, left.size() + 2), ' ');
    return "  " + left + option.help + (option.env.empty() ? "" : " (" + option.env + ")") + "\n";
}

// Succeeds only when the number uses up the whole text, so 12x, an empty string, a leading plus or
// space and a value too big for long all fail.
bool ParseNumber(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string AppOptions::Usage(const std::vector<CommandLineOption>& program) {
    std::string usage =
        "usage: floe [options]\n"
        "  --headless               no window, no sound device; frames of exactly 1/45 s\n"
        "  --scene NAME             start in this scene (data/scenes/NAME.json)\n"
        "  --frames N               headless: stop after N frames\n"
        "  --screenshot FILE        write what the last frame shows as PNG\n"
        "  --input FILE             replay scripted touches\n"
        "  --data-dir DIR           per-user data folder (FLOE_DATA_DIR)\n"
        "  --resources DIR          game data folder (default: data/ of the source tree)\n"
        "  --seed N                 seed the random source so a run repeats\n"
        "  --lang CODE              interface language\n"
        "  --size WxH               window or off-screen size (default 1920x1080)\n"
        "  --fullscreen             start full screen (F11 toggles)\n";
    for (const CommandLineOption& option : program) usage += HelpLine(option);
    return usage;
}

std::string AppOptions::Get(const std::string& gameOption, const std::string& fallback) const {
    auto it = game.find(gameOption);
    return it == game.end() ? fallback : it->second;
}

Result<AppOptions> AppOptions::Parse(const std::vector<std::string>& args,
                                     const std::vector<CommandLineOption>& program) {
    AppOptions o;
    // A variable that is set but empty counts as not given. substr(2) needs a flag of at least two
    // characters.
    for (const CommandLineOption& p : program)
        if (!p.env.empty())
            if (const char* v = std::getenv(p.env.c_str()); v && *v) o.game[p.flag.substr(2)] = v;
    if (const char* v = std::getenv("FLOE_DATA_DIR"); v && *v) o.dataDir = v;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the main loop does not read it as an
        // option. An argument starting with two dashes is refused: --scene --headless reports a
        // missing value.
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
            // A single dash gets through value(), so --frames -5 is parsed and then refused by n <
            // 0.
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
            return Error{Usage(program)};
        } else {
            // Reached only after the engine's own names, so a program option that shares one of
            // them is not matched here.
            auto match =
                std::find_if(program.begin(), program.end(), [&](const CommandLineOption& p) { return a == p.flag; });
            if (match == program.end()) return Error{"unknown option " + a + "\n" + Usage(program)};
            std::string key = a.substr(2);
            if (!match->value.empty()) {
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
