// The channel of the game scene a clip plays on. The flash clip has a channel of its own,
// played at FLASH_VOLUME.
#pragma once

namespace floe {

enum AudioType { AUDIOTYPE_BG = 0, AUDIOTYPE_EFFECT = 1, AUDIOTYPE_FLASH = 2 };

}  // namespace floe
