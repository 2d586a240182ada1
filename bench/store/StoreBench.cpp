// Prints the settings store's committed writes and reads per second and the time to read a
// 400-column level file and build its grid. Runs in a private folder under the system's
// temporary folder (or the folder given as the first argument).
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/rules/PieceKind.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/SettingsStore.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"
#include "game/store/RunTimeControl.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A level as the editor would make it: start pillars, then a repeating mix of kinds with a
// star every third column and a relive pillar every fiftieth, then the end platform.
std::string LevelText(int columns) {
    // Six kinds, picked by column number modulo 6; adding or removing one means changing that
    // modulus too.
    const int kinds[] = {floe::IDS::BINGMIAN,        floe::IDS::VARY_BINGMIAN,        floe::IDS::XUANBING,
                         floe::IDS::BROKEN_BINGMIAN, floe::IDS::BINGMIAN_TRAP_BOTTOM, floe::IDS::VARY_XUANBING};
    nlohmann::json up = nlohmann::json::array();
    for (int c = 0; c < columns; ++c) {
        nlohmann::json column = nlohmann::json::array();
        auto entry = [](int id, int height, const char* added) {
            return nlohmann::json{
                {"id", id}, {"height", height}, {"offsety", 0}, {"added", added}, {"color", "#a0d8ff"}};
        };
        // Tested first, so even a level of one to three columns closes with the end platform.
        if (c == columns - 1) {
            column.push_back(entry(floe::IDS::END, 0, ""));
        } else if (c < 3) {
            column.push_back(entry(floe::IDS::BINGMIAN, 0, ""));
        } else {
            // Column 150, for example, gets kind 0, height 2 and "Relive", and the next line adds
            // a star because 150 is a multiple of 3.
            column.push_back(entry(kinds[c % 6], c % 4, c % 50 == 0 ? "Relive" : ""));
            // The star is a second entry of the same column; its height 5 is above the pillar
            // heights, which run from 0 to 3.
            if (c % 3 == 0) column.push_back(entry(floe::IDS::ENERGY, 5, ""));
        }
        up.push_back(column);
    }
    return nlohmann::json{{"up", up}, {"down", nlohmann::json::array()}}.dump(1);
}

// Sorts its own copy, so the caller's run order stays. An even count gives the upper of the two
// middle values: index 100 for 200 runs. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    std::string pattern = (base / "floe-bench-store-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so afterwards pattern holds the path of
    // the folder it made.
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    fs::path folder = pattern;
    floe::Log::SetStderr(false);
    floe::Device::SetDataFolder(folder / "data");

    constexpr int WRITES = 2000;
    constexpr int READS = 200000;
    auto store = floe::SettingsStore::Open(folder / "bench.sqlite");
    auto start = Clock::now();
    // Only 100 different keys are used, so after the first 100 writes the rest replace existing
    // values and the table stops growing.
    for (int i = 0; i < WRITES; ++i) store->SetInt("key" + std::to_string(i % 100), i);
    double writeSeconds = Seconds(Clock::now() - start);
    start = Clock::now();
    long sum = 0;
    // Using each result keeps the reads from being optimised away, and the sum checks the writes:
    // key k ends at 1900 + k and is read 2,000 times, which gives 389,900,000.
    for (int i = 0; i < READS; ++i) sum += store->GetInt("key" + std::to_string(i % 100), 0);
    double readSeconds = Seconds(Clock::now() - start);
    std::vector<floe::SettingsStore::Entry> family;
    for (int f = 0; f < 8; ++f) family.push_back({"USER_INFO.field" + std::to_string(f), std::string("value")});
    start = Clock::now();
    // WRITES / 4 is 500 rounds. The printed rate counts calls of SetMany, not the eight keys in
    // each.
    for (int i = 0; i < WRITES / 4; ++i) store->SetMany(family);
    double familySeconds = Seconds(Clock::now() - start);
    store.reset();

    constexpr int COLUMNS = 400;
    constexpr int RUNS = 200;
    fs::path resources = folder / "resources";
    fs::create_directories(resources / "levelsV8");
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the first read. The file's name must match the level name set below.
    std::ofstream(resources / "levelsV8" / "10.json") << LevelText(COLUMNS);
    floe::Resources::SetRoot(resources);
    floe::Engine engine;
    floe::RunTimeControl::Instance()->SetGuide(false);
    floe::LevelManager::Instance().SetLevelJsonName("10");
    std::vector<double> fresh, cached;
    size_t columnsBuilt = 0;
    for (int run = 0; run < RUNS; ++run) {
        floe::JsonManager::Instance() = floe::JsonManager();  // forget the parse: read the file again
        // The clock starts after the reset above, which keeps the cost of dropping the old parse
        // out of the figure.
        start = Clock::now();
        auto grid = floe::JsonManager::Instance().PlatInfos();
        fresh.push_back(Seconds(Clock::now() - start) * 1e6);
        if (!grid) {
            std::fprintf(stderr, "%s\n", grid.ErrorMessage().c_str());
            return 1;
        }
        columnsBuilt = (*grid)->size();
        // The call before this one left its parse in the manager, so this times the grid alone;
        // the gap between the two medians is roughly the cost of reading and parsing.
        start = Clock::now();
        floe::JsonManager::Instance().PlatInfos();
        cached.push_back(Seconds(Clock::now() - start) * 1e6);
    }

    std::printf("settings store (%s, WAL, synchronous=FULL)\n", folder.c_str());
    std::printf("  writes, each committed:   %10.0f /s  (%d writes)\n", WRITES / writeSeconds, WRITES);
    std::printf("  8-key family writes:      %10.0f /s  (one transaction each)\n", (WRITES / 4) / familySeconds);
    std::printf("  reads:                    %10.0f /s  (%d reads, checksum %ld)\n", READS / readSeconds, READS, sum);
    std::printf("level of %zu columns\n", columnsBuilt);
    std::printf("  read + parse + grid build: %9.0f us median of %d\n", Median(fresh), RUNS);
    std::printf("  grid rebuild (parsed):     %9.0f us median of %d\n", Median(cached), RUNS);

    floe::Device::SetDataFolder({});
    std::error_code ec;
    // The error_code form doesn't throw, so a folder that can't be removed doesn't turn a finished
    // benchmark into a failure.
    fs::remove_all(folder, ec);
    return 0;
}
