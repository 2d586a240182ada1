// floe-levelcheck FILE...: checks level files (paths, or level names under data/) and prints
// "ok" with columns, stars and end column, or the fault. Exit 0 only if all are ok.
// floe-levelcheck --solve FILE --out SCRIPT [--fewest]: proves in the game that the level can be
// finished and writes the input script that finishes it; exit 0 only then.
// floe-levelcheck --report-all [--out REPORT]: the per-level report of the committed levels.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/SettingsStore.h"
#include "game/GameComponents.h"
#include "game/core/LevelCheck.h"
#include "game/core/LevelSolverProof.h"
#include "game/core/LevelSolverReport.h"

namespace {

constexpr const char* USAGE =
    "usage: floe-levelcheck FILE|LEVEL...\n"
    "       floe-levelcheck --solve FILE|LEVEL --out SCRIPT [--fewest]\n"
    "       floe-levelcheck --report-all [--out REPORT]\n";

// The games the solver plays count as started runs in stored settings: keep them out of the
// player's own, in a folder of this run that goes with it.
class PrivateDataFolder {
public:
    PrivateDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "floe-levelcheck-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) path = made;
        if (!path.empty()) floe::Device::SetDataFolder(path);
    }
    bool Made() const { return !path.empty(); }
    ~PrivateDataFolder() {
        floe::SettingsStore::CloseShared();
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }

private:
    std::filesystem::path path;
};

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

int Solve(const std::string& level, const std::string& out, bool fewest) {
    auto figures = floe::LevelSolverProof::Prove(level, {fewest, false});
    if (!figures) {
        std::fprintf(stderr, "%s\n", figures.ErrorMessage().c_str());
        return 2;
    }
    std::printf("%s\n", floe::LevelSolverReport::Summary(*figures).c_str());
    if (!figures->finished) return 1;
    if (!WriteText(out, figures->script)) {
        std::fprintf(stderr, "cannot write the script to %s\n", out.c_str());
        return 2;
    }
    return 0;
}

int ReportAll(const std::string& out) {
    std::vector<floe::LevelSolverFigures> all;
    bool allFinished = true;
    for (const std::string& level : floe::LevelSolverReport::CommittedLevels()) {
        auto figures = floe::LevelSolverProof::Prove(level, {false, true});
        if (!figures) {
            std::fprintf(stderr, "%s\n", figures.ErrorMessage().c_str());
            return 2;
        }
        std::printf("%s\n", floe::LevelSolverReport::Summary(*figures).c_str());
        allFinished = allFinished && figures->finished;
        all.push_back(std::move(*figures));
    }
    std::string text = floe::LevelSolverReport::Markdown(all);
    if (out.empty()) {
        std::fputs(text.c_str(), stdout);
    } else if (!WriteText(out, text)) {
        std::fprintf(stderr, "cannot write the report to %s\n", out.c_str());
        return 2;
    }
    return allFinished ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const char* root = std::getenv("FLOE_RESOURCES");
    floe::Resources::SetRoot(root && *root ? root : FLOE_RESOURCE_ROOT);
    floe::Log::SetMinimumLevel(floe::LogLevel::WARNING);
    floe::RegisterGameComponents(floe::ComponentRegistry::Global());  // the solver plays real scenes

    std::string solve, out;
    bool fewest = false, reportAll = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--solve" && hasValue) {
            solve = args[++i];
        } else if (a == "--out" && hasValue) {
            out = args[++i];
        } else if (a == "--fewest") {
            fewest = true;
        } else if (a == "--report-all") {
            reportAll = true;
        } else if (a.starts_with("--")) {
            std::fputs(USAGE, stderr);
            return 2;
        } else {
            files.push_back(a);
        }
    }
    if (!solve.empty() || reportAll) {
        if ((!solve.empty() && (out.empty() || reportAll)) || !files.empty()) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        PrivateDataFolder dataFolder;
        if (!dataFolder.Made()) {
            std::fputs("floe-levelcheck: cannot make a temporary data folder\n", stderr);
            return 2;
        }
        return reportAll ? ReportAll(out) : Solve(solve, out, fewest);
    }
    if (files.empty() || !out.empty() || fewest) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    bool allOk = true;
    for (const std::string& file : files) {
        bool ok = false;
        std::string line = floe::LevelCheck::Report(file, ok);
        std::printf("%s\n", line.c_str());
        allOk = allOk && ok;
    }
    return allOk ? 0 : 1;
}
