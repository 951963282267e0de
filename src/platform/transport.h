#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/wire.h"

namespace platform {

/// How far a request got: answered (any status), failed on the way, or dropped because its client is
/// stopping.
enum class Delivery { Answered, Failed, Cancelled };

/// What a transport brings back for one request.
struct WireReply {
    Delivery delivery = Delivery::Failed;
    backend::Response response;
    /// Why the request failed; never holds a token or a request body.
    std::string error;

    [[nodiscard]] bool Ok() const { return delivery == Delivery::Answered && response.status / 100 == 2; }
};

/// Bytes received so far and the announced total (0 while unknown), readable from any thread.
struct TransferProgress {
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> total{0};

    /// 0 to 1; 0 while the total is unknown.
    [[nodiscard]] float Fraction() const;
};

/// Carries requests to one backend, or to the web. `Send` blocks and runs on a worker thread; for a web
/// transport the request's path is the whole address.
class ITransport {
public:
    virtual ~ITransport() = default;
    virtual WireReply Send(const backend::Request& request, std::chrono::milliseconds limit,
                           TransferProgress* progress) = 0;
};

}  // namespace platform
