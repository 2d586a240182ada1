// The envelope of every server reply ("status", "code", "message"; "flag" is the request's
// flag, set by the client), and a typed result: the envelope with the reply's "data".
#pragma once

#include <optional>
#include <string>

namespace floe::Http {

struct HttpModel {
    bool status = false;  // the server accepted the request
    std::string code;     // "0", or a result code such as "1.3"
    std::string message;
    std::optional<std::string> flag;  // not read from the reply
};

template <class T>
struct HttpResult : HttpModel {
    std::optional<T> data;  // present when the reply carried it
};

}  // namespace floe::Http
