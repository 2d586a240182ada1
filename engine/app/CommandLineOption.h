// An option of the program's own that the engine's command line parses beside its options:
// the program's values land in AppOptions::Get / Has under the flag without its dashes.
#pragma once

#include <string>

namespace floe {

struct CommandLineOption {
    std::string flag;   // "--level"
    std::string value;  // the value's name in the help ("NAME"); empty for a switch
    std::string env;    // read when the flag is not given; empty for none
    std::string help;   // one line; the help adds the environment variable's name
};

}  // namespace floe
