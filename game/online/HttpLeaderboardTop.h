// The top of one leaderboard and the player's row: "board" from the caller, the signed-in
// user's "uid" and "token" unless the caller gave a "uid"; no flag. The reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpLeaderboardTop : public HttpTypedRequest<Http::LeaderboardResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack callBack, HttpCommon::Flag = std::nullopt) {
        HttpUserFields::AddSignedIn(dic);
        Send(UrlHeader::HTTP_LEADERBOARD_TOP_URL, HttpVerb::POST, std::move(dic), std::move(callBack), std::nullopt);
    }
};

}  // namespace floe
