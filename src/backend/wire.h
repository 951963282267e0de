#pragma once

#include <cstddef>

#include <map>
#include <string>
#include <string_view>

namespace backend {

/// The largest request body the backend takes (413 above), a save included.
inline constexpr std::size_t kBodyLimit = std::size_t{4} * 1024 * 1024;

/// One call to the backend as both transports carry it: the HTTP server fills it from the socket, the
/// embedded transport builds it directly. Header names are lower case.
struct Request {
    std::string method = "GET";
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;

    [[nodiscard]] std::string Header(std::string_view name) const;
    [[nodiscard]] std::string Query(std::string_view name) const;
};

/// The backend's answer to a `Request`.
struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers;
};

/// Header names shared by the server and its clients.
namespace header {
inline constexpr std::string_view kAuthorization = "authorization";
/// Marks a node read that found nothing, so that no other empty answer can pass for "missing".
inline constexpr std::string_view kNode = "x-veloria-node";
inline constexpr std::string_view kNodeMissing = "missing";
/// A client's writer id and its rising sequence number: the server drops a write older than one it applied.
inline constexpr std::string_view kWriter = "x-veloria-writer";
inline constexpr std::string_view kSequence = "x-veloria-sequence";
}  // namespace header

}  // namespace backend
