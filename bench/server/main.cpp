// floe-bench-data: seeds benchmark players and writes signed request bodies.
//   floe-bench-data seed DB_URL PLAYERS
//   floe-bench-data bodies KIND COUNT PLAYERS KEY_FILE OUT_FILE
#include "BenchBodies.h"
#include "BenchSeeder.h"

#include <fstream>
#include <iostream>
#include <string>

using namespace floe;

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    Status done;
    if (command == "seed" && argc == 4) {
        done = BenchSeeder::Seed(argv[2], std::stoll(argv[3]));
    } else if (command == "bodies" && argc == 7) {
        std::ifstream keyFile(argv[5]);
        std::string key;
        std::getline(keyFile, key);
        done = BenchBodies::Write(argv[2], std::stoll(argv[3]), std::stoll(argv[4]), key, argv[6]);
    } else {
        std::cerr << "usage: floe-bench-data seed DB_URL PLAYERS\n"
                     "       floe-bench-data bodies gameinfo|signin|upload|ranking COUNT PLAYERS KEY_FILE OUT_FILE\n";
        return 2;
    }
    if (!done) {
        std::cerr << "floe-bench-data: " << done.ErrorMessage() << "\n";
        return 1;
    }
    return 0;
}
