// The rename request: "name" from the caller, the signed-in user's "uid" and "token"
// unless the caller gave a "uid"; the reply is read leniently (code "1.3" counts as done).
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpReName : public HttpTypedRequest<Http::RenameResult, JsonReading::LENIENT> {
public:
    void Request(HttpFields dic, CallBack renameCallBack, HttpCommon::Flag flag = std::nullopt) {
        HttpUserFields::AddSignedIn(dic);
        Send(UrlHeader::HTTP_RENAME_URL, HttpVerb::POST, std::move(dic), std::move(renameCallBack), std::move(flag));
    }
};

}  // namespace floe
