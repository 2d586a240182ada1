// The one registered implementation of a link to a subsystem built elsewhere (the tutorial,
// the music, the counters, ...). A component that registers itself is forgotten when it goes,
// so a link never points at an object of an unloaded scene.
#pragma once

#include "engine/core/Component.h"

namespace floe {

template <class I>
class LinkSlot {
public:
    // owner: the component whose life bounds the registration; nullptr when the caller
    // guarantees the implementation outlives its registration.
    void Set(I* implementation, Component* owner) {
        impl = implementation;
        life = Handle<Component>(owner);
        owned = owner != nullptr;
    }
    void Clear(const I* implementation) {
        if (impl == implementation) Set(nullptr, nullptr);
    }
    I* Get() const {
        if (owned && !life) return nullptr;
        return impl;
    }

private:
    I* impl = nullptr;
    Handle<Component> life;
    bool owned = false;
};

}  // namespace floe
