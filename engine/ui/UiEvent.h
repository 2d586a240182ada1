// A list of listeners a control tells when something happens (clicked, text changed,
// scrolled). Listeners may add or remove listeners while being told; the change counts
// from the next time.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace floe {

using ListenerId = uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> now = listeners;
        for (const Entry& e : now) e.call(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
    };
    std::vector<Entry> listeners;
    ListenerId lastId = 0;
};

}  // namespace floe
