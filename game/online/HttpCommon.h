// The one client of the game server, on the kept object "Http". A caller hands it an
// address, its fields, a callback and an optional flag; the client adds the common fields,
// signs them, sends them over HTTPS and, during a later physics step on the main thread,
// calls the callback exactly once: with the reply text, or with none on any failure or when
// 15 s of game time have passed. Replies arriving after that are dropped. The transport's
// worker thread touches only the in-flight records, under the client's one lock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpFields.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class HttpTransport;

class HttpCommon : public SingleInstance<HttpCommon> {
public:
    static constexpr const char* INSTANCE_NAME = "Http";
    static constexpr const char* HTTP_TYPE = "HttpType";  // header: the request id
    static constexpr const char* HTTP_FLAG = "HttpFlag";  // header: the caller's flag
    static constexpr const char* CONTENT_TYPE = "application/json;charset=UTF-8";
    static constexpr double TIMEOUT = 15;  // seconds of game time

    using Flag = std::optional<std::string>;
    using Result = std::optional<std::string>;
    using Callback = std::function<void(const Result& result, const Flag& flag)>;

    HttpCommon();
    ~HttpCommon() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // Fields go in the body.
    void HttpPost(const std::string& url, HttpFields dic, Callback callback, Flag flag = std::nullopt);
    // Fields go in the body and, all but "token", in the query string too; also a POST.
    void HttpGet(const std::string& url, HttpFields dic, Callback callback, Flag flag = std::nullopt);

    // The caller's fields with the common fields and the signature added.
    HttpFields RequestParams(HttpFields dic) const;
    // key=value&... in the fields' order, keys and values percent-encoded.
    static std::string RequestData(const HttpFields& fields);
    static bool ISNetworkReachable();

    // Requests not yet handed to their callbacks.
    size_t PendingCount() const;
    // Exchanges the transport is still running, given-up ones included.
    size_t TransfersInFlight() const;
    // Blocks until every pending request has its reply (or failure) in, at most `limit`;
    // true when they all have. For headless runs and tests that wait on the network.
    bool WaitForReplies(std::chrono::milliseconds limit) const;
    // Headless: a frame with a request outstanding lasts at least one frame of wall time, so
    // the game-time time-out never runs ahead of the network.
    void SetWallClockPacing(bool on) { wallClockPacing = on; }

private:
    struct HttpInfo {
        std::string id;
        Flag httpFlag;
        Result result;
        std::string failure;  // logged when delivered
        Callback action;
        bool isReceive = false;
        double deadline = 0;  // game time
    };
    // What the worker thread may touch, under `mutex`.
    struct Shared {
        mutable std::mutex mutex;
        mutable std::condition_variable arrived;
        std::vector<HttpInfo> httpInfoList;  // oldest first
        bool hasNewRequestIn = false;
    };

    void Send(const std::string& url, HttpFields dic, Callback callback, Flag flag, bool alsoInQuery);
    std::string NewRequestId();
    void InitHttpInfo(const std::string& id, Flag flag, Callback callback);
    static void TriggerCallback(Shared& shared, const std::string& id, Result result, std::string failure);

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::unique_ptr<HttpTransport> transport;
    bool timeoutCheck = false;
    bool wallClockPacing = false;
    std::chrono::steady_clock::time_point lastFrame{};
    uint64_t lastTicks = 0;
};

}  // namespace floe
