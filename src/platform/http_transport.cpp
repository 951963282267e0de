/*
 * Sends backend requests over HTTP with libcurl, blocking the calling thread until there is an
 * answer, an error or the time limit. Send joins base, path and query, has IsAllowedAddress check
 * the result, then sets up the thread's curl handle and performs the transfer. During it, curl
 * calls the static callbacks, which fill a Transfer and update the caller's progress. That
 * Transfer lives for one attempt, and its body and headers are moved into the reply at the end.
 */
#include "platform/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Called from the constructor and from IsAllowedAddress, which can be used without a transport.
// The flag makes simultaneous first callers wait for one initialisation.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsLoopbackHost(std::string host) {
    host = Lower(std::move(host));
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

struct Transfer {
    std::string body;
    std::map<std::string, std::string> headers;
    TransferProgress* progress = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->body.append(data, size * count);
    if (transfer->progress) transfer->progress->received = static_cast<std::int64_t>(transfer->body.size());
    // Any other count would make curl abort the transfer with a write error.
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    auto colon = line.find(':');
    // Lines without a colon, such as the status line "HTTP/1.1 200 OK" and the blank line at the
    // end, are skipped.
    if (colon != std::string_view::npos) {
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
            value.remove_suffix(1);
        }
        // "Content-Type: text/plain" is stored as "content-type" with "text/plain", so lookups
        // must use lower case. When a header comes twice, the later value stays.
        static_cast<Transfer*>(user)->headers[Lower(std::string(line.substr(0, colon)))] = std::string(value);
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // The total is 0 while the size of the download is unknown; an earlier value is then left
    // alone.
    if (transfer->progress && total > 0) transfer->progress->total = total;
    // Anything but zero here, apart from curl's own continue code, would cancel the transfer.
    return 0;
}

/// One easy handle per worker thread keeps connections alive between requests.
CURL* ThreadHandle() {
    struct Handle {
        CURL* curl = curl_easy_init();
        ~Handle() { curl_easy_cleanup(curl); }
    };
    thread_local Handle handle;
    // A reset clears the options but keeps open connections, so Send has to set every option
    // again, and no pointer to an earlier request's Transfer stays behind.
    curl_easy_reset(handle.curl);
    return handle.curl;
}

// Builds the query in key order with both sides escaped: a = "1 2" and b = "x&y" give
// "?a=1%202&b=x%26y". An empty map gives an empty string, without the question mark.
std::string QueryString(CURL* curl, const std::map<std::string, std::string>& query) {
    std::string out;
    for (const auto& [key, value] : query) {
        char* k = curl_easy_escape(curl, key.c_str(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
        out += out.empty() ? '?' : '&';
        out += std::string(k) + "=" + v;
        curl_free(k);
        curl_free(v);
    }
    return out;
}

}  // namespace

bool IsAllowedAddress(std::string_view url) {
    InitialiseCurlOnce();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool allowed = false;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string s = Lower(scheme);
        allowed = s == "https" || (s == "http" && IsLoopbackHost(host));
    }
    // Both are still null if the lookups failed, which curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    return allowed;
}

HttpTransport::HttpTransport(std::string baseAddress) : _base(std::move(baseAddress)) {
    InitialiseCurlOnce();
    while (!_base.empty() && _base.back() == '/') _base.pop_back();
}

WireReply HttpTransport::Send(const backend::Request& request, std::chrono::milliseconds limit,
                              TransferProgress* progress) {
    CURL* curl = ThreadHandle();
    std::string url = _base + request.path + QueryString(curl, request.query);
    // The joined address is checked, not just the base, because text added to a base without a
    // final slash can change the host.
    if (!IsAllowedAddress(url)) return {Delivery::Failed, {}, "refused: plain HTTP is only for this machine"};

    // One deadline covers all attempts, so retries do not extend the caller's limit.
    const auto deadline = Clock::now() + limit;
    // The server's listen queue is short; a refused connection is tried again until the limit.
    while (true) {
        // Fresh for each attempt, so nothing received by a failed one ends up in the reply.
        Transfer transfer;
        transfer.progress = progress;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is handed back as the answer; following it would reach an address that was
        // not checked above.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Paths are built here from checked names; sending them as they are keeps both transports alike.
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (const char* authority = std::getenv("VELORIA_CA_FILE"))
            curl_easy_setopt(curl, CURLOPT_CAINFO, authority);
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // curl takes 0 as no time limit at all, so the remainder is kept at 1 ms or more. With a
        // limit of 5000 and 40 ms used up, the next attempt gets 4960.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(left, 1)));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        // Sets only the verb. The body options below would by themselves make a POST, and this
        // lets a PUT go out as PUT.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "GET") curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        if (request.method != "GET" && request.method != "DELETE") {
            // curl keeps the pointer without copying, so the request's body must stay unchanged
            // until the transfer ends. The explicit size lets it contain null bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        // Without a type curl calls a body a form, which servers may cap at a few kilobytes.
        if (!request.body.empty() && !request.headers.contains("content-type")) {
            headers = curl_slist_append(headers, "Content-Type: application/json");
        }
        // Saves go out in one piece rather than waiting for a "continue" from the server.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

        CURLcode code = curl_easy_perform(curl);
        // curl uses the list during the transfer, so it is freed only now, and before a retry
        // builds a new one.
        curl_slist_free_all(headers);
        // Only a failed connection is retried, as the request was not sent then. With 20 ms or
        // less left, the error is returned instead.
        if (code == CURLE_COULDNT_CONNECT && Clock::now() + std::chrono::milliseconds(20) < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (code != CURLE_OK) {
            std::string why = code == CURLE_OPERATION_TIMEDOUT ? "timed out" : curl_easy_strerror(code);
            return {Delivery::Failed, {}, why};
        }
        // Any HTTP status counts as answered, 404 and 500 included; Failed means that no complete
        // reply came.
        WireReply reply{Delivery::Answered, {}, {}};
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        reply.response.status = static_cast<int>(status);
        reply.response.body = std::move(transfer.body);
        // The type is copied out before the headers are moved away below.
        if (auto it = transfer.headers.find("content-type"); it != transfer.headers.end()) {
            reply.response.contentType = it->second;
        }
        reply.response.headers = std::move(transfer.headers);
        if (progress) progress->received = static_cast<std::int64_t>(reply.response.body.size());
        return reply;
    }
}

}  // namespace platform
