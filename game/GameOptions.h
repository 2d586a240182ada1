// The game's own command line options, handed to the engine's command line (AppHooks::options);
// the program reads them with AppOptions::Get / Has.
#pragma once

#include <vector>

#include "engine/app/CommandLineOption.h"

namespace floe {

const std::vector<CommandLineOption>& GameOptions();

}  // namespace floe
