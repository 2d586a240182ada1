// The HTTP(S) front of floe-server: routes the API paths through the
// request gate to their endpoints, answers everything else with the reply
// envelope, serves /health, and writes one log line per request (path,
// outcome, duration; never the body or query string).
#pragma once

#include "RequestGate.h"
#include "Result.h"
#include "api/Endpoint.h"
#include "api/ServiceContext.h"

#include <map>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace floe {

class ApiServer {
public:
    ApiServer(const ServiceContext& context, const RequestGate& gate, int threads);
    ~ApiServer();

    // Plain HTTP when `certFile` is empty. Returns the bound port or an error.
    Result<int> Bind(const std::string& host, int port, const std::string& certFile, const std::string& keyFile);
    // Serves until Stop.
    bool Run();
    void Stop();

private:
    void Route();
    ApiReply Health() const;

    const ServiceContext& context;
    const RequestGate& gate;
    int threads;
    std::unique_ptr<httplib::Server> http;
    std::map<std::string, std::unique_ptr<Endpoint>> endpoints;
};

}  // namespace floe
