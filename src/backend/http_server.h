#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class Service;

/// Settings of the HTTP front of the backend.
struct HttpServerOptions {
    std::string host = "127.0.0.1";
    int port = 8470;
    /// Both set: serve HTTPS with this certificate chain and private key (PEM files).
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// The library's defaults (a few threads, five requests per connection) leave most of the machine idle
    /// under many clients saving at once.
    std::size_t threads = 64;
    /// A connection holds a thread while it is open, sending or not; beyond `threads` busy ones, more are
    /// started for new connections up to this many, so idle or slow connections cannot starve the others.
    std::size_t maxConnections = 1024;
    /// How long an open connection may stay silent before its next request, and how long one read of a
    /// request may wait. Short, so that what a connection holds before its request is read stays small.
    std::chrono::seconds idleLimit{1};
    std::chrono::milliseconds readLimit{2000};
    std::size_t keepAliveRequests = 1000;
};

/// Serves a `Service` over HTTP or HTTPS.
class HttpServer {
public:
    HttpServer(Service& service, HttpServerOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Binds the address; false when it cannot (port taken, bad certificate). With port 0 a free port is
    /// chosen.
    bool Bind();
    [[nodiscard]] int Port() const;
    /// Serves until `Stop` is called from another thread.
    void Run();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace backend
