// floe-levelcheck FILE...: checks level files (paths, or level names under data/) and
// prints "ok" with columns, stars and end column, or the fault. Exit 0 only if all are ok.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Resources.h"
#include "game/core/LevelCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floe-levelcheck FILE|LEVEL...\n");
        return 2;
    }
    const char* root = std::getenv("FLOE_RESOURCES");
    floe::Resources::SetRoot(root && *root ? root : FLOE_RESOURCE_ROOT);
    bool allOk = true;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        std::string line = floe::LevelCheck::Report(argv[i], ok);
        std::printf("%s\n", line.c_str());
        allOk = allOk && ok;
    }
    return allOk ? 0 : 1;
}
