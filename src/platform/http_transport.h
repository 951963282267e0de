#pragma once

#include <string>
#include <string_view>

#include "platform/transport.h"

namespace platform {

/// Whether the game may send a request to `url`: HTTPS anywhere, plain HTTP only to this machine.
[[nodiscard]] bool IsAllowedAddress(std::string_view url);

/// Sends requests over HTTP(S) with certificate checks. With a base address the request's path is appended to
/// it (a backend); without one the path is the whole address (the web).
class HttpTransport : public ITransport {
public:
    explicit HttpTransport(std::string baseAddress = {});
    WireReply Send(const backend::Request& request, std::chrono::milliseconds limit,
                   TransferProgress* progress) override;

private:
    std::string _base;
};

}  // namespace platform
