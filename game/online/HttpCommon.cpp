/*
 * Sends signed form requests to the game server and delivers their results on the main thread.
 * Send registers a record for the request and hands the exchange to the transport, whose reply
 * handler only marks that record through TriggerCallback. FixedUpdate later takes finished or
 * expired records out of the shared list and runs their callbacks. The list is guarded by one
 * mutex, and the condition variable lets Update and WaitForReplies sleep until replies arrive.
 */
#include "HttpCommon.h"

#include "common/AsciiCase.h"

#include <algorithm>
#include <cctype>

#include "DeviceLanguage.h"
#include "HttpLogMask.h"
#include "OnlineSettings.h"
#include "common/FormCodec.h"
#include "common/RequestSigner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/HttpTransport.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/TimeStamp.h"

namespace floe {
namespace {

// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr uint64_t UNIX_EPOCH_TICKS = 621355968000000000ULL;

bool Debugging() { return AppData::Instance().RequestDebug(); }

// Control characters, line breaks among them, would break up the header line. Comparing as
// unsigned char lets the bytes of UTF-8 text from 0x80 up pass.
bool HeaderSafe(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

}  // namespace

// Constructor and destructor are defined here because the header only declares HttpTransport, and
// destroying the unique_ptr needs the complete type.
HttpCommon::HttpCommon() = default;
HttpCommon::~HttpCommon() = default;

void HttpCommon::Awake() {
    // Only a root object is kept across loads; under a parent, the client's lifetime is left to
    // that parent.
    if (!Object().Parent()) GameObject::KeepAcrossLoads(&Object());
}

std::string HttpCommon::NewRequestId() {
    // The tick count; when the clock has not moved since the last request, one tick more,
    // so two requests never share an id.
    auto since = std::chrono::system_clock::now().time_since_epoch();
    uint64_t ticks =
        UNIX_EPOCH_TICKS + uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
    // This also holds when the clock steps back: with lastTicks at 100 and a reading of 90, the id
    // becomes 101.
    lastTicks = std::max(ticks, lastTicks + 1);
    return std::to_string(lastTicks);
}

HttpFields HttpCommon::RequestParams(HttpFields dic) const {
    // Fields only the client sets are taken away first, so they come in their order.
    HttpFields fields = dic.Without({"gameVr", "lang", "deviceId", "packageName", "time", "signature"});
    fields.Set("gameVr", Device::Version());
    fields.Set("lang", DeviceLanguage::Name(Device::Locale()));
    auto deviceId = Device::DeviceId();
    if (!deviceId) Log::Error(deviceId.ErrorMessage());
    fields.Set("deviceId", deviceId ? *deviceId : std::string());
    fields.Set("packageName", Device::PackageId());
    // Unlike the fields removed above, "market" and "countryCode" may be given by the caller and
    // are then left as they are.
    if (!fields.Has("market")) fields.Set("market", PrefsManager::GetMarket());
    fields.Set("time", TimeStamp::TimeStampString());
    if (!fields.Has("countryCode") && AppData::Instance().ISLogin()) {
        auto code = PrefsManager::GetCountryCode();
        if (code && !code->empty()) fields.Set("countryCode", AsciiUpper(*code));
    }
    // The signature covers the fields present at this point, so it must be set last; a field added
    // or changed afterwards would not match it.
    fields.Set(std::string(RequestSigner::SIGNATURE_FIELD),
               RequestSigner::Signature(fields.Sorted(), OnlineSettings::Current().signingKey));
    return fields;
}

std::string HttpCommon::RequestData(const HttpFields& fields) {
    return FormCodec::Build(FormCodec::Fields(fields.Entries().begin(), fields.Entries().end()));
}

bool HttpCommon::ISNetworkReachable() {
    bool reachable = Device::InternetReachable();
    Log::Debug(reachable ? "网络可用" : "网络不可以用");
    return reachable;
}

void HttpCommon::HttpPost(const std::string& url, HttpFields dic, Callback callback, Flag flag) {
    Send(url, std::move(dic), std::move(callback), std::move(flag), false);
}

void HttpCommon::HttpGet(const std::string& url, HttpFields dic, Callback callback, Flag flag) {
    Send(url, std::move(dic), std::move(callback), std::move(flag), true);
}

void HttpCommon::Send(const std::string& url, HttpFields dic, Callback callback, Flag flag, bool alsoInQuery) {
    const std::string id = NewRequestId();
    HttpFields fields = RequestParams(std::move(dic));
    HttpRequest request;
    request.url = url;
    request.body = RequestData(fields);
    if (alsoInQuery) {
        // Addresses end up in logs, so the sign-in token stays in the body only.
        std::string query = RequestData(fields.Without({"token"}));
        if (!query.empty()) request.url += "?" + query;
        if (Debugging()) Log::Debug("url = " + HttpLogMask::Url(request.url));
    } else if (Debugging()) {
        Log::Debug("url = " + url);
        Log::Debug("data = " + HttpLogMask::Form(fields));
    }
    request.caFile = OnlineSettings::Current().caFile;
    request.headers = {{"Content-Type", CONTENT_TYPE}, {HTTP_TYPE, id}};
    if (flag) {
        // A flag refused as a header is still stored with the request, so the callback receives it
        // either way.
        if (HeaderSafe(*flag)) {
            request.headers.emplace_back(HTTP_FLAG, *flag);
            if (Debugging()) Log::Debug(std::string(HTTP_FLAG) + " = " + *flag);
        } else {
            Log::Warning("a request flag with control characters is not sent");
        }
    }

    // The record must be in the list before anything can finish the request: TriggerCallback finds
    // it by id, and a result without a record is lost.
    InitHttpInfo(id, flag, std::move(callback));
    // The signing key goes to the configured server only.
    const std::string& base = OnlineSettings::Current().serverUrl;
    // The slash after the base stops a longer host name from matching: with base B, "B/run" passes
    // and "Bx/run" does not. A rejected request is marked as failed here, and its callback still
    // runs from FixedUpdate, not inside Send.
    if (base.empty() || (url != base && url.rfind(base + "/", 0) != 0)) {
        TriggerCallback(*shared, id, std::nullopt,
                        base.empty() ? "PostRequestStreamCallback: no game server is configured"
                                     : "PostRequestStreamCallback: " + url + " is not on the configured game server");
        return;
    }
    if (!transport) transport = std::make_unique<HttpTransport>(HttpTransport::Settings{});
    // The handler holds the shared state and not this client, so a reply that comes in after the
    // client is destroyed still writes to live memory.
    transport->Send(std::move(request), [state = shared, id](HttpReply reply) {
        if (reply.Answered() && reply.status == 200) {
            TriggerCallback(*state, id, std::move(reply.body), {});
        } else if (reply.Answered()) {
            TriggerCallback(*state, id, std::nullopt,
                            "<color=yellow>接收请求失败，状态" + std::to_string(reply.status) + "</color>");
        } else {
            TriggerCallback(*state, id, std::nullopt, "PostRequestStreamCallback: " + reply.error);
        }
    });
}

void HttpCommon::InitHttpInfo(const std::string& id, Flag flag, Callback callback) {
    Engine& engine = Engine::Current();
    HttpInfo info;
    info.id = id;
    info.httpFlag = std::move(flag);
    info.action = std::move(callback);
    info.deadline = engine.Clock().Time() + TIMEOUT;
    {
        std::lock_guard lock(shared->mutex);
        shared->httpInfoList.push_back(std::move(info));
    }
    // Without this wake-up a request that gets no reply could stay in the list, since FixedUpdate
    // skips its scan while nothing new has arrived.
    engine.Calls().Delay(
        float(TIMEOUT), [this] { timeoutCheck = true; }, this);
}

// Stores the result and leaves the callback to FixedUpdate, because this may run on the
// transport's worker thread. If the request has already timed out, no record matches the id and
// the result is dropped.
void HttpCommon::TriggerCallback(Shared& state, const std::string& id, Result result, std::string failure) {
    {
        std::lock_guard lock(state.mutex);
        state.hasNewRequestIn = true;
        for (HttpInfo& info : state.httpInfoList)
            if (info.id == id) {
                info.isReceive = true;
                info.result = result;
                info.failure = failure;
            }
    }
    state.arrived.notify_all();
}

void HttpCommon::FixedUpdate() {
    std::vector<HttpInfo> ready;
    {
        std::lock_guard lock(shared->mutex);
        if (!shared->hasNewRequestIn && !timeoutCheck) return;
        shared->hasNewRequestIn = false;
        timeoutCheck = false;
        const double now = Engine::Current().Clock().Time();
        auto& list = shared->httpInfoList;
        // Walking backwards keeps the remaining indices valid after an erase. A request sent at
        // game time 100 stays at 114.9 and leaves at 115 as "Timeout"; one whose reply is already
        // in is delivered as such, even past its deadline.
        for (size_t i = list.size(); i-- > 0;) {
            HttpInfo& info = list[i];
            if (!info.isReceive && now < info.deadline) continue;
            if (!info.isReceive) info.failure = "Timeout";
            ready.push_back(std::move(info));
            list.erase(list.begin() + std::ptrdiff_t(i));
        }
    }
    // Newest first, outside the lock: a callback may send again.
    for (HttpInfo& info : ready) {
        if (!info.failure.empty()) Log::Warning(info.failure);
        if (info.result && Debugging()) Log::Debug("_result = " + HttpLogMask::Reply(*info.result));
        if (info.action) info.action(info.result, info.httpFlag);
    }
}

// With pacing on, holds the frame until a frame's length after the previous one, or until no reply
// is outstanding. Waiting releases the mutex, so the worker can store its result meanwhile.
void HttpCommon::Update() {
    if (!wallClockPacing) return;
    auto frameEnd = lastFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(GameClock::FRAME_TIME));
    {
        std::unique_lock lock(shared->mutex);
        auto outstanding = [&] {
            return std::any_of(shared->httpInfoList.begin(), shared->httpInfoList.end(),
                               [](const HttpInfo& i) { return !i.isReceive; });
        };
        if (outstanding()) shared->arrived.wait_until(lock, frameEnd, [&] { return !outstanding(); });
    }
    lastFrame = std::chrono::steady_clock::now();
}

// Includes requests whose reply is in but whose callback has not run yet.
size_t HttpCommon::PendingCount() const {
    std::lock_guard lock(shared->mutex);
    return shared->httpInfoList.size();
}

// The transport is created by the first request that is really sent; before that the count is
// zero.
size_t HttpCommon::TransfersInFlight() const { return transport ? transport->InFlight() : 0; }

// Does not run callbacks: after true, the replies still wait for the next FixedUpdate. With no
// requests pending it returns true at once.
bool HttpCommon::WaitForReplies(std::chrono::milliseconds limit) const {
    std::unique_lock lock(shared->mutex);
    return shared->arrived.wait_for(lock, limit, [&] {
        return std::all_of(shared->httpInfoList.begin(), shared->httpInfoList.end(),
                           [](const HttpInfo& i) { return i.isReceive; });
    });
}

}  // namespace floe
