/*
 * Puts a `Service` behind the cpp-httplib server: each request is copied into the backend's own
 * `Request`, handed to `Service::Handle`, and the reply copied back. Connections run on a thread
 * pool that grows under load. `Bind` has to succeed before `Run`, which blocks until `Stop` is
 * called from another thread.
 */
#include "backend/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/service.h"

namespace backend {
namespace {

std::string Lower(std::string text) {
    // Takes `unsigned char` because `std::tolower` is undefined for negative values, which a plain
    // `char` above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Request FromHttp(const httplib::Request& in) {
    Request out;
    out.method = in.method;
    out.path = in.path;
    for (const auto& [key, value] : in.params) out.query.emplace(key, value);
    // HTTP header names ignore case, so they are stored in one spelling for lookup.
    for (const auto& [key, value] : in.headers) out.headers.emplace(Lower(key), value);
    out.body = in.body;
    return out;
}

/// Runs each connection on a thread of its own: `least` threads wait for work, and while all are busy more
/// are started, up to `most` at once, after which connections wait their turn.
class ConnectionThreads : public httplib::TaskQueue {
public:
    // Raises limits that make no sense: 0 and 0 become 1 and 1, 64 and 10 become 64 and 64.
    // `_most` is computed from `_least`, so `_least` must stay declared first. Threads start in
    // the body, once every member exists.
    ConnectionThreads(std::size_t least, std::size_t most)
        : _least(std::max<std::size_t>(least, 1)), _most(std::max(most, _least)) {
        for (std::size_t i = 0; i < _least; ++i) StartThread();
    }
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> work) override {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        // Compares with the queue, not with zero, because a thread that was notified but has not
        // woken yet still counts as idle. With one idle thread and one job already queued, a
        // second job gives 1 < 2 and starts another thread.
        if (_idle < _queue.size() && _threads.size() < _most) StartThread();
        _changed.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(_mutex);
            // The server and the destructor may both call this; only the first call joins the
            // threads.
            if (_stopping) return;
            _stopping = true;
        }
        _changed.notify_all();
        // Joined without the lock, which the workers need to finish.
        for (auto& thread : _threads) thread.join();
    }

private:
    // Called with the lock held, or before any thread runs.
    void StartThread() {
        _threads.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
            --_idle;
            // Reached only when stopping. Jobs still queued are run first, and a thread never ends
            // before shutdown, so the pool does not shrink.
            if (_queue.empty()) return;
            auto work = std::move(_queue.front());
            _queue.pop_front();
            // Released while the job runs; otherwise connections would be served one at a time.
            lock.unlock();
            work();
            lock.lock();
        }
    }

    const std::size_t _least;
    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

}  // namespace

struct HttpServer::Impl {
    // Held by reference, so the service must outlive the server.
    Service& service;
    HttpServerOptions options;
    std::unique_ptr<httplib::Server> server;
    int port = 0;

    Impl(Service& s, HttpServerOptions o) : service(s), options(std::move(o)) {
        // HTTPS needs both files; with only one of them set the server speaks plain HTTP.
        if (!options.certificate.empty() && !options.privateKey.empty()) {
            server =
                std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
        } else {
            server = std::make_unique<httplib::Server>();
        }
        // The library calls this when it starts listening and takes ownership of the queue.
        server->new_task_queue = [least = options.threads, most = options.maxConnections] {
            return new ConnectionThreads(least, most);
        };
        server->set_keep_alive_max_count(options.keepAliveRequests);
        server->set_keep_alive_timeout(options.idleLimit.count());
        server->set_read_timeout(options.readLimit);
        server->set_tcp_nodelay(true);
        // The library refuses larger bodies before the handler runs; `Service::Handle` applies the
        // same limit to its callers.
        server->set_payload_max_length(service.Options().bodyLimit);
        auto handler = [this](const httplib::Request& in, httplib::Response& out) {
            Response reply = service.Handle(FromHttp(in));
            out.status = reply.status;
            for (const auto& [key, value] : reply.headers) out.set_header(key.c_str(), value);
            out.set_content(reply.body, reply.contentType.c_str());
        };
        // The pattern matches every path, so routing is left to the service.
        server->Get(".*", handler);
        server->Post(".*", handler);
        server->Put(".*", handler);
        server->Delete(".*", handler);
    }
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : _impl(std::make_unique<Impl>(service, std::move(options))) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Bind() {
    // An HTTPS server whose certificate or key could not be loaded is invalid.
    if (!_impl->server->is_valid()) return false;
    if (_impl->options.port == 0) {
        _impl->port = _impl->server->bind_to_any_port(_impl->options.host);
        return _impl->port > 0;
    }
    if (!_impl->server->bind_to_port(_impl->options.host, _impl->options.port)) return false;
    _impl->port = _impl->options.port;
    return true;
}

int HttpServer::Port() const { return _impl->port; }

void HttpServer::Run() { _impl->server->listen_after_bind(); }

void HttpServer::Stop() {
    // Does nothing when the server is not running, so the destructor can follow an explicit
    // `Stop`.
    if (_impl->server->is_running()) _impl->server->stop();
}

}  // namespace backend
