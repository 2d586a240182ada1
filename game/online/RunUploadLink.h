// What a run upload tells parts built elsewhere: the result screen (an upload is under way,
// the network error box, the waiting box, the bonus energy), the stamp service (stamps won)
// and the achievements (the player's energy). Whoever provides them registers here; with
// none registered the upload still stores and sends its runs.
#pragma once

#include <cstdint>
#include <vector>

#include "common/StampModel.h"
#include "game/core/LinkSlot.h"

namespace floe {

class RunUploadLink {
public:
    virtual ~RunUploadLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(RunUploadLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const RunUploadLink* implementation) { Slot().Clear(implementation); }
    static RunUploadLink* Current() { return Slot().Get(); }

    virtual void SetUploading(bool uploading) = 0;
    virtual void ShowNetError() = 0;
    virtual void CloseTips() = 0;
    virtual void SetEnergyExtra(int64_t energyExtra) = 0;
    virtual void UpdateStamps(const std::vector<Http::StampModel>& stamps) = 0;
    virtual void StarAchievements(int64_t energy) = 0;

private:
    static LinkSlot<RunUploadLink>& Slot() {
        static LinkSlot<RunUploadLink> slot;
        return slot;
    }
};

}  // namespace floe
