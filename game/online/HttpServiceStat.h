// One statistics step: the field "step" in decimal. The caller's flag goes out as the
// "HttpFlag" header and comes back as the callback's second argument. Read leniently.
#pragma once

#include <functional>
#include <string>

#include "HttpTypedRequest.h"

namespace floe {

class HttpServiceStat {
public:
    using CallBack = std::function<void(const Http::HttpModel& result, const HttpCommon::Flag& flag)>;

    void Request(CallBack callBackAction, int step, HttpCommon::Flag flag = std::nullopt);
    void Callback(const HttpCommon::Result& result, const HttpCommon::Flag& flag) const;

private:
    CallBack callBackAction;
};

}  // namespace floe
