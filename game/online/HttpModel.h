// The envelope of every server reply ("status", "code", "message"; "flag" is the request's
// flag, set by the client), and a typed result: the envelope with the reply's "data".
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "common/RecordMember.h"

namespace floe::Http {

struct HttpModel {
    bool status = false;  // the server accepted the request
    std::string code;     // "0", or a result code such as "1.3"
    std::string message;
    std::optional<std::string> flag;  // not read from the reply

    static constexpr auto Members() {
        return std::tuple{RecordMember{"status", &HttpModel::status}, RecordMember{"code", &HttpModel::code},
                          RecordMember{"message", &HttpModel::message}};
    }
};

template <class T>
struct HttpResult : HttpModel {
    std::optional<T> data;  // present when the reply carried it
};

}  // namespace floe::Http
