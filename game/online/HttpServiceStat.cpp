/*
 * Sends one step number through the client and reads the reply as a bare envelope, passing the
 * flag both inside the result and as the callback's second argument.
 */
#include "HttpServiceStat.h"

namespace floe {

void HttpServiceStat::Request(CallBack callback, int step, HttpCommon::Flag flag) {
    callBackAction = std::move(callback);
    HttpFields dic{{"step", std::to_string(step)}};
    // The handler copies this object after callBackAction is set, so a later Request on it can't
    // change this call's callback.
    HttpCommon::Instance()->HttpGet(
        UrlHeader::Url(UrlHeader::HTTP_SERVICE_STAT_URL), std::move(dic),
        [self = *this](const HttpCommon::Result& result, const HttpCommon::Flag& replyFlag) {
            self.Callback(result, replyFlag);
        },
        std::move(flag));
}

void HttpServiceStat::Callback(const HttpCommon::Result& result, const HttpCommon::Flag& flag) const {
    Http::HttpModel typed = Http::ReadReply<Http::HttpModel>(result, JsonReading::LENIENT);
    if (!callBackAction) return;
    typed.flag = flag;
    callBackAction(typed, flag);
}

}  // namespace floe
