// The list of every achievement with the player's progress on the desktop game service.
// Adds the signed-in user's "uid" and "token" unless the caller gave a "uid"; no flag.
// The reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpAchievementList : public HttpTypedRequest<Http::AchievementListResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack callBack, HttpCommon::Flag = std::nullopt) {
        HttpUserFields::AddSignedIn(dic);
        Send(UrlHeader::HTTP_ACHIEVEMENT_LIST_URL, HttpVerb::POST, std::move(dic), std::move(callBack), std::nullopt);
    }
};

}  // namespace floe
