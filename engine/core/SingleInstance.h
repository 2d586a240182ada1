// Base of controllers that exist once. A controller registers itself as Instance when its
// scene wakes it; Instance() with none registered looks through the running scenes and
// otherwise makes an object named T::INSTANCE_NAME carrying one.
#pragma once

#include <string>

#include "Component.h"
#include "Engine.h"
#include "GameObject.h"

namespace floe {

template <class T>
class SingleInstance : public Component {
public:
    static T* Instance() {
        if (T* t = current.Get()) return t;
        if (T* found = Engine::Current().FindComponent<T>()) {
            current = found;
            return found;
        }
        GameObject* object = GameObject::Create(std::string(T::INSTANCE_NAME));
        return object->AddComponent<T>();  // registers itself while waking
    }
    // The registered one, without searching or making one.
    static T* Existing() { return current.Get(); }

protected:
    void RegisterInstance() override { current = static_cast<T*>(this); }

private:
    static inline Handle<T> current;
};

}  // namespace floe
