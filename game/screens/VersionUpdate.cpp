/*
 * Closes the update notice by deactivating its object, or opens the held update address in the
 * browser; without game information or an address it only logs a warning.
 */
#include "VersionUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/store/AppData.h"

namespace floe {

void VersionUpdate::Cancel() { Object().SetActive(false); }

void VersionUpdate::Ensure() {
    const auto& info = AppData::Instance().GameInfo();
    if (!info || info->uploadUrl.empty()) {
        Log::Warning("no update address in the game information");
        return;
    }
    Status opened = Device::OpenUrl(info->uploadUrl);
    if (!opened) Log::Warning("update page not opened: " + opened.ErrorMessage());
}

}  // namespace floe
