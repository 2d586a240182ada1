// The reply envelope {"status","code","message","data"} every API path answers.
#pragma once

#include "ResultCode.h"

#include <nlohmann/json.hpp>

#include <string>

namespace floe {

struct ApiReply {
    bool status = false;
    std::string code;
    std::string message;
    nlohmann::json data;  // null: no "data" member

    static ApiReply Ok(nlohmann::json data = nlohmann::json()) {
        return ApiReply{true, ResultCode::OK, "ok", std::move(data)};
    }

    static ApiReply Fail(std::string code, std::string message) {
        return ApiReply{false, std::move(code), std::move(message), nlohmann::json()};
    }

    std::string Text() const {
        nlohmann::json body = {{"status", status}, {"code", code}, {"message", message}};
        if (!data.is_null()) {
            body["data"] = data;
        }
        return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace floe
