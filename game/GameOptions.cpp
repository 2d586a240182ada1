/*
 * Holds the table of the game's own command line options. Main asks for them without the dashes:
 * "--level" here is "level" in Has and Get.
 */
#include "GameOptions.h"

namespace floe {

const std::vector<CommandLineOption>& GameOptions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CommandLineOption> options = {
        {"--level", "NAME", "", "play one level (\"10\" ... \"81\", \"guide\")"},
        {"--autoplay", "", "", "the bear plays by itself"},
        {"--report", "FILE|-", "", "print a JSON report of the run"},
        {"--server", "URL", "FLOE_SERVER", "game server"},
        {"--signing-key-file", "FILE", "FLOE_SIGNING_KEY_FILE", "request signing key"},
        {"--ca-file", "FILE", "FLOE_CA_FILE", "trusted certificate authority"},
        {"--signin", "", "", "sign in to the game server; with --report, print the account"},
        {"--build", "NAME", "", "build configuration (data/build/NAME.json)"},
    };
    return options;
}

}  // namespace floe
