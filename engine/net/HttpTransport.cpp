/*
 * Runs HTTPS exchanges on one worker thread with a libcurl multi handle. Send() puts a request and
 * its completion in a queue under the mutex and wakes the worker; Run() takes the whole queue,
 * gives each request a Transfer, drives them side by side and passes each outcome to its
 * completion through finish. The mutex guards queued, running and stopping, while the Transfers
 * belong to the worker alone. The destructor stops and joins the worker before it frees the multi
 * handle.
 */
#include "HttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <vector>

namespace floe {

// Owns what curl points at during one exchange. Configure() hands curl the addresses of this
// object, its errorText and its header list, so it must neither move nor die while its easy handle
// is in the multi handle.
struct HttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    Completion done;
    HttpReply reply;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransport::Transfer*>(user);
    size_t bytes = size * count;
    // A body of exactly maxBytes still passes. tooLarge lets Run() tell this stop from other write
    // errors and name the limit in the reply.
    if (t->reply.body.size() + bytes > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->reply.body.append(data, bytes);
    return bytes;
}

// Options every request gets: HTTPS only, the peer's certificate and name always checked.
bool Configure(HttpTransport::Transfer& t, const HttpTransport::Settings& s) {
    CURL* e = t.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    // A redirect is not followed; its 3xx status goes back to the caller as the answer.
    ok &= curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)) == CURLE_OK;
    if (!t.request.caFile.empty()) ok &= curl_easy_setopt(e, CURLOPT_CAINFO, t.request.caFile.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(s.connectTimeout.count())) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT, long(s.totalTimeout.count())) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_USERAGENT, "floe") == CURLE_OK;

    // No "Expect: 100-continue" round trip for larger bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : t.request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    ok &= curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;

    if (t.request.method == HttpRequest::Method::POST) {
        ok &= curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
        // The size has to be set before COPYPOSTFIELDS, which otherwise measures the body with
        // strlen and would cut it at its first zero byte.
        ok &= curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.request.body.size())) == CURLE_OK;
        ok &= curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, t.request.body.c_str()) == CURLE_OK;
    } else {
        ok &= curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    return ok;
}

}  // namespace

HttpTransport::HttpTransport(Settings s) : settings(std::move(s)) {
    GlobalInit();
    multiHandle = curl_multi_init();
    worker = std::thread([this] { Run(); });
}

HttpTransport::~HttpTransport() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multiHandle));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multiHandle));
}

void HttpTransport::Send(HttpRequest request, Completion done) {
    {
        std::lock_guard lock(mutex);
        queued.emplace_back(std::move(request), std::move(done));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multiHandle));
}

size_t HttpTransport::InFlight() const {
    std::lock_guard lock(mutex);
    return queued.size() + running;
}

void HttpTransport::Run() {
    auto* multi = static_cast<CURLM*>(multiHandle);
    std::vector<std::unique_ptr<Transfer>> active;
    auto finish = [&](Transfer* t, HttpReply reply) {
        // The Transfer and its curl handle are freed before the completion runs, so the completion
        // is moved out first. The mutex is not held during the call, so a completion may call
        // Send(). running drops only afterwards, so InFlight() still counts an exchange whose
        // completion is at work.
        Completion done = std::move(t->done);
        std::erase_if(active, [t](const auto& a) { return a.get() == t; });
        done(std::move(reply));
        std::lock_guard lock(mutex);
        --running;
    };

    for (;;) {
        std::deque<std::pair<HttpRequest, Completion>> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            fresh.swap(queued);
            running += fresh.size();
        }
        for (auto& [request, done] : fresh) {
            auto t = std::make_unique<Transfer>();
            t->request = std::move(request);
            t->done = std::move(done);
            t->maxBytes = settings.maxReplyBytes;
            t->easy = curl_easy_init();
            Transfer* raw = t.get();
            active.push_back(std::move(t));
            if (!raw->easy || !Configure(*raw, settings) || curl_multi_add_handle(multi, raw->easy) != CURLM_OK) {
                HttpReply failed;
                failed.error = "the request could not be prepared";
                finish(raw, std::move(failed));
            }
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // curl_multi_remove_handle makes message invalid, so the result is copied out before
            // it.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            HttpReply reply;
            // CURLE_OK means that an HTTP answer came, whatever it says: a 404 arrives here with
            // status 404 and no error.
            if (code == CURLE_OK) {
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &reply.status);
                reply.body = std::move(t->reply.body);
            } else if (t->tooLarge) {
                reply.error = "the reply is larger than " + std::to_string(settings.maxReplyBytes) + " bytes";
            } else {
                reply.error = curl_easy_strerror(code);
                if (t->errorText[0]) reply.error += std::string(": ") + t->errorText;
            }
            finish(t, std::move(reply));
        }
        // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent
        // before the poll begins makes it return at once, so a request queued during this pass
        // does not wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Exchanges cut off by stopping: each easy handle leaves the multi handle before ~Transfer()
    // cleans it up.
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
}

}  // namespace floe
