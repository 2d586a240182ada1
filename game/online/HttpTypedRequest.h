// What every request class of the server's API shares: it sends its fields through the
// client, keeps the caller's typed callback and, when the reply is in, reads it (strictly or
// leniently), sets the result's flag and calls the callback. The reply handler holds its own
// copy of the request, so the caller need not keep the request object.
#pragma once

#include <functional>
#include <utility>

#include "HttpCommon.h"
#include "HttpRecordJson.h"
#include "UrlHeader.h"

namespace floe {

enum class HttpVerb { POST, GET };

template <class R, JsonReading READING>
class HttpTypedRequest {
public:
    using Result = R;
    using CallBack = std::function<void(const R&)>;

    // The reply text (none on failure) as a typed result, handed to the kept callback.
    void Callback(const HttpCommon::Result& result, const HttpCommon::Flag& flag) const {
        R typed = Http::ReadReply<R>(result, READING);
        if (!callBack) return;
        typed.flag = flag;
        callBack(typed);
    }

protected:
    void Send(const char* path, HttpVerb verb, HttpFields dic, CallBack callback, HttpCommon::Flag flag) {
        callBack = std::move(callback);
        HttpCommon::Callback handler = [self = *this](const HttpCommon::Result& result,
                                                      const HttpCommon::Flag& replyFlag) {
            self.Callback(result, replyFlag);
        };
        HttpCommon* client = HttpCommon::Instance();
        if (verb == HttpVerb::GET)
            client->HttpGet(UrlHeader::Url(path), std::move(dic), std::move(handler), std::move(flag));
        else
            client->HttpPost(UrlHeader::Url(path), std::move(dic), std::move(handler), std::move(flag));
    }

    CallBack callBack;
};

}  // namespace floe
