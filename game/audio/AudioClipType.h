// The preset clips of the game scene that AudioManager::PlayWithType plays.
#pragma once

namespace floe {

enum AudioClipType { AUDIOCLIP_FLASH = 0, AUDIOCLIP_STAR = 10, AUDIOCLIP_STAMP = 11 };

}  // namespace floe
