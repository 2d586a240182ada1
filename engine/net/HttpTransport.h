// HTTPS requests with standard certificate checking, run by one worker thread. Send() may be
// called from any thread; each completion runs once on the worker thread, so it must only
// hand its reply over (under its own lock) and return. Destroying the transport abandons the
// requests still in flight without calling their completions.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "HttpMessage.h"

namespace floe {

class HttpTransport {
public:
    struct Settings {
        std::chrono::seconds connectTimeout{10};
        // Whole exchange; the caller's own time-out is usually shorter.
        std::chrono::seconds totalTimeout{60};
        size_t maxReplyBytes = 8 * 1024 * 1024;
    };
    using Completion = std::function<void(HttpReply)>;

    explicit HttpTransport(Settings settings);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    const Settings& GetSettings() const { return settings; }

    // Queues the request; `done` runs once on the worker thread with the outcome.
    void Send(HttpRequest request, Completion done);
    // Requests queued or running.
    size_t InFlight() const;

    // The worker's record of one exchange (defined where it is used).
    struct Transfer;

private:
    void Run();

    const Settings settings;
    mutable std::mutex mutex;
    std::deque<std::pair<HttpRequest, Completion>> queued;
    size_t running = 0;
    bool stopping = false;
    void* multiHandle = nullptr;  // CURLM*, made before the worker starts
    std::thread worker;
};

}  // namespace floe
