// A page of the country ranking: "page" and "pageSize" (20 unless given) from the caller, the signed-in
// user's "uid" and "token" unless the caller gave a "uid"; the reply is read leniently.
#pragma once

#include "HttpTypedRequest.h"
#include "HttpUserFields.h"

namespace floe {

class HttpCountryRanking : public HttpTypedRequest<Http::CountryRankingResult, JsonReading::LENIENT> {
public:
    static constexpr const char* PAGE_SIZE = "20";  // sent when the caller gives none

    void Request(HttpFields dic, CallBack countryRankingCallBack, HttpCommon::Flag flag = std::nullopt) {
        if (!dic.Has("pageSize")) dic.Set("pageSize", PAGE_SIZE);
        HttpUserFields::AddSignedIn(dic);
        Send(UrlHeader::HTTP_COUNTRY_RANKING_URL, HttpVerb::GET, std::move(dic), std::move(countryRankingCallBack),
             std::move(flag));
    }
};

}  // namespace floe
