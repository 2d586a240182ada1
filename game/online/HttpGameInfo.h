// The game-information request: no fields of its own; the reply is read leniently.
#pragma once

#include "HttpTypedRequest.h"

namespace floe {

class HttpGameInfo : public HttpTypedRequest<Http::GameInfoResult, JsonReading::LENIENT> {
public:
    void Request(HttpFields dic, CallBack gameInfoCallBack, HttpCommon::Flag flag = std::nullopt) {
        Send(UrlHeader::HTTP_GAME_INFO_URL, HttpVerb::GET, std::move(dic), std::move(gameInfoCallBack),
             std::move(flag));
    }
};

}  // namespace floe
