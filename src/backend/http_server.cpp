#include "backend/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "backend/service.h"

namespace backend {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Request FromHttp(const httplib::Request& in) {
    Request out;
    out.method = in.method;
    out.path = in.path;
    for (const auto& [key, value] : in.params) out.query.emplace(key, value);
    for (const auto& [key, value] : in.headers) out.headers.emplace(Lower(key), value);
    out.body = in.body;
    return out;
}

}  // namespace

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    std::unique_ptr<httplib::Server> server;
    int port = 0;

    Impl(Service& s, HttpServerOptions o) : service(s), options(std::move(o)) {
        if (!options.certificate.empty() && !options.privateKey.empty()) {
            server =
                std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
        } else {
            server = std::make_unique<httplib::Server>();
        }
        auto threads = options.threads;
        server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        server->set_keep_alive_max_count(options.keepAliveRequests);
        server->set_tcp_nodelay(true);
        server->set_payload_max_length(service.Options().bodyLimit);
        auto handler = [this](const httplib::Request& in, httplib::Response& out) {
            Response reply = service.Handle(FromHttp(in));
            out.status = reply.status;
            for (const auto& [key, value] : reply.headers) out.set_header(key.c_str(), value);
            out.set_content(reply.body, reply.contentType.c_str());
        };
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
    if (_impl->server->is_running()) _impl->server->stop();
}

}  // namespace backend
