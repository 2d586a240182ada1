// The sign-in request: "countryCode", "displayName", "oauthId", "oauthType" and
// "accessToken" (the identity's secret) from the caller; the reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"

namespace floe {

class HttpAuth : public HttpTypedRequest<Http::AuthResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack authCallBack, HttpCommon::Flag flag = std::nullopt) {
        Send(UrlHeader::HTTP_AUTH_URL, HttpVerb::POST, std::move(dic), std::move(authCallBack), std::move(flag));
    }
};

}  // namespace floe
