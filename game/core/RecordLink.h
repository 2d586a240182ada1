// Where the run's end hands its record: the run upload registers itself here, to store the
// record until the server has it. With none registered a finished run is not kept.
#pragma once

#include "LinkSlot.h"
#include "game/store/LocalEnergy.h"

namespace floe {

class RecordLink {
public:
    virtual ~RecordLink() = default;

    // owner bounds the registration (nullptr: the implementation outlives it).
    static void Register(RecordLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const RecordLink* implementation) { Slot().Clear(implementation); }
    static RecordLink* Current() { return Slot().Get(); }

    // A run has ended: its record is stored with the others and they are all sent.
    virtual void SaveData(const LocalEnergy& record) = 0;
    // Sends the stored records again.
    virtual void ReUploadData() = 0;

private:
    static LinkSlot<RecordLink>& Slot() {
        static LinkSlot<RecordLink> slot;
        return slot;
    }
};

}  // namespace floe
