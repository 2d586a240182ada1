// The difficulty of a level as stored in record families.
#pragma once

namespace floe {

enum class LevelType { TYPE_EASY = 0, TYPE_HARD = 1 };

}  // namespace floe
