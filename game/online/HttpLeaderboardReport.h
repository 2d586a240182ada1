// A leaderboard score for the desktop game service: "board" and "score" from the caller,
// the signed-in user's "uid" and "token" unless the caller gave a "uid"; no flag.
// The reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpLeaderboardReport : public HttpTypedRequest<Http::LeaderboardScoreResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack callBack, HttpCommon::Flag = std::nullopt) {
        HttpUserFields::AddSignedIn(dic);
        Send(UrlHeader::HTTP_LEADERBOARD_REPORT_URL, HttpVerb::POST, std::move(dic), std::move(callBack), std::nullopt);
    }
};

}  // namespace floe
