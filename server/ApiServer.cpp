#include "ApiServer.h"

#include "Log.h"
#include "UtcTime.h"
#include "api/AchievementListEndpoint.h"
#include "api/AchievementReportEndpoint.h"
#include "api/GameInfoEndpoint.h"
#include "api/LeaderboardReportEndpoint.h"
#include "api/LeaderboardTopEndpoint.h"
#include "api/RankingEndpoint.h"
#include "api/RenameEndpoint.h"
#include "api/ShareEndpoint.h"
#include "api/SignInEndpoint.h"
#include "api/StampRewardEndpoint.h"
#include "api/StatEndpoint.h"
#include "api/UploadEndpoint.h"
#include "storage/EnergyLedger.h"

#include <httplib.h>

#include <chrono>

namespace floe {

namespace {

constexpr const char* CONTENT_TYPE = "application/json;charset=UTF-8";

// Paths of the client's address table that no request sends.
const char* const NOT_SERVED_PATHS[] = {"/api/user-uploadLevels.api", "/api/service-updateData.api",
                                        "/api/service-updates.api", "/api/user-upload.api", "/api/user-info.api"};

void LogRequest(const httplib::Request& request, const ApiReply& reply, std::chrono::steady_clock::time_point start) {
    if (!Log::RequestLines()) {
        return;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("request", {{"path", request.path},
                          {"remote", request.remote_addr},
                          {"ok", reply.status},
                          {"code", reply.code},
                          {"ms", std::round(ms * 100.0) / 100.0}});
}

}  // namespace

ApiServer::ApiServer(const ServiceContext& context, const RequestGate& gate, int threads)
    : context(context), gate(gate), threads(threads) {
    endpoints["/api/sign-oauth.api"] = std::make_unique<SignInEndpoint>(context);
    endpoints["/api/service-gameInfo.api"] = std::make_unique<GameInfoEndpoint>(context);
    endpoints["/api/ranking-individual.api"] = std::make_unique<RankingEndpoint>(context, RankingKind::PERSONAL);
    endpoints["/api/ranking-country.api"] = std::make_unique<RankingEndpoint>(context, RankingKind::COUNTRY);
    endpoints["/api/user-rename.api"] = std::make_unique<RenameEndpoint>(context);
    endpoints["/api/user-uploadDetail.api"] = std::make_unique<UploadEndpoint>(context);
    endpoints["/api/user-share.api"] = std::make_unique<ShareEndpoint>(context);
    endpoints["/api/stamp-reward.api"] = std::make_unique<StampRewardEndpoint>(context);
    endpoints["/api/service-stat.api"] = std::make_unique<StatEndpoint>(context);
    endpoints["/api/achievement-report.api"] = std::make_unique<AchievementReportEndpoint>(context);
    endpoints["/api/achievement-list.api"] = std::make_unique<AchievementListEndpoint>(context);
    endpoints["/api/leaderboard-report.api"] = std::make_unique<LeaderboardReportEndpoint>(context);
    endpoints["/api/leaderboard-top.api"] = std::make_unique<LeaderboardTopEndpoint>(context);
}

ApiServer::~ApiServer() = default;

Result<int> ApiServer::Bind(const std::string& host, int port, const std::string& certFile,
                            const std::string& keyFile) {
    if (certFile.empty()) {
        http = std::make_unique<httplib::Server>();
    } else {
        auto secure = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        if (!secure->is_valid()) {
            return Error{"cannot use the TLS certificate " + certFile + " with key " + keyFile};
        }
        http = std::move(secure);
    }
    const int poolSize = threads;
    http->new_task_queue = [poolSize] { return new httplib::ThreadPool(static_cast<std::size_t>(poolSize)); };
    http->set_payload_max_length(context.config.limits.bodyBytes);
    http->set_keep_alive_max_count(100000);
    // An idle keep-alive connection holds its worker (and a clean stop) this long.
    http->set_keep_alive_timeout(5);
    http->set_read_timeout(15, 0);
    http->set_write_timeout(15, 0);
    http->set_tcp_nodelay(true);
    Route();

    int bound = port;
    if (port == 0) {
        bound = http->bind_to_any_port(host);
        if (bound <= 0) {
            return Error{"cannot listen on " + host};
        }
    } else if (!http->bind_to_port(host, port)) {
        return Error{"cannot listen on " + host + ":" + std::to_string(port)};
    }
    return bound;
}

bool ApiServer::Run() { return http->listen_after_bind(); }

void ApiServer::Stop() {
    if (http) {
        http->stop();
    }
}

ApiReply ApiServer::Health() const {
    return context.InTransaction(TransactionKind::READ, [&](SqlConnection& db) {
        EnergyLedger::WorldTotal(db);
        return ApiReply::Ok({{"database", context.database.Describe()}, {"levels", context.levels.Size()}});
    });
}

void ApiServer::Route() {
    for (auto& [path, endpoint] : endpoints) {
        Endpoint* handler = endpoint.get();
        http->Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
            const auto start = std::chrono::steady_clock::now();
            const auto admitted = gate.Admit(request.body, request.remote_addr, UtcTime::Now());
            const ApiReply reply = admitted ? handler->Handle(*admitted) : admitted.Fault();
            response.set_content(reply.Text(), CONTENT_TYPE);
            LogRequest(request, reply, start);
        });
    }
    for (const char* path : NOT_SERVED_PATHS) {
        http->Post(path, [](const httplib::Request& request, httplib::Response& response) {
            const auto start = std::chrono::steady_clock::now();
            const ApiReply reply = ApiReply::Fail(ResultCode::NOT_SERVED, "this address is not served by this server");
            response.set_content(reply.Text(), CONTENT_TYPE);
            LogRequest(request, reply, start);
        });
    }
    http->Get("/health", [this](const httplib::Request&, httplib::Response& response) {
        const ApiReply reply = Health();
        if (!reply.status) {
            response.status = 503;
        }
        response.set_content(reply.Text(), CONTENT_TYPE);
    });
    http->Get(R"(/api/.*)", [](const httplib::Request&, httplib::Response& response) {
        response.status = 405;
        response.set_content(ApiReply::Fail(ResultCode::UNKNOWN_PATH, "API requests use POST").Text(), CONTENT_TYPE);
    });
    http->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) {
            return;
        }
        ApiReply reply = response.status == 413
                             ? ApiReply::Fail(ResultCode::BODY_TOO_LARGE, "request body too large")
                             : ApiReply::Fail(ResultCode::UNKNOWN_PATH, "no such path: " + request.path);
        response.set_content(reply.Text(), CONTENT_TYPE);
    });
    http->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            std::string what = "unknown";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                what = error.what();
            } catch (...) {}
            Log::Error("handler", {{"path", request.path}, {"message", what}});
            response.status = 500;
            response.set_content(ApiReply::Fail(ResultCode::SERVER_ERROR, "server error").Text(), CONTENT_TYPE);
        });
}

}  // namespace floe
