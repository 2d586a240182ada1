// The claim of a stamp page's reward: "modeNumber" from the caller, "uid" and "token"
// of the stored user record unless the caller gave a "uid"; no flag. The reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpStampReward : public HttpTypedRequest<Http::StampRewardResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack callBack, HttpCommon::Flag = std::nullopt) {
        HttpUserFields::AddStored(dic);
        Send(UrlHeader::HTTP_STAMP_REWARD_URL, HttpVerb::GET, std::move(dic), std::move(callBack), std::nullopt);
    }
};

}  // namespace floe
