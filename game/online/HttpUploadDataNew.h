// The run upload: "uid", "token" and "data" (the JSON list of runs) from the caller; it
// never sends a flag, whatever the caller gives. The reply is read strictly.
#pragma once

#include "HttpTypedRequest.h"

namespace floe {

class HttpUploadDataNew : public HttpTypedRequest<Http::UploadDataResult, JsonReading::STRICT> {
public:
    void Request(HttpFields dic, CallBack uploadDataCallBack, HttpCommon::Flag = std::nullopt) {
        Send(UrlHeader::HTTP_UPLOAD_DATA_DETAIL_URL, HttpVerb::POST, std::move(dic), std::move(uploadDataCallBack),
             std::nullopt);
    }
};

}  // namespace floe
