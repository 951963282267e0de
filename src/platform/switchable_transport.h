#pragma once

#include "platform/transport.h"

#include <atomic>
#include <memory>

namespace platform {

/// A link to the backend that can be cut and restored, as a lost connection is: while cut, every request
/// fails as unreachable at once and reaches nothing.
class SwitchableTransport : public ITransport {
public:
    explicit SwitchableTransport(std::shared_ptr<ITransport> inner) : _inner(std::move(inner)) {}

    WireReply Send(const backend::Request& request, std::chrono::milliseconds limit,
                   TransferProgress* progress) override {
        if (!_connected.load()) {
            WireReply reply;
            reply.delivery = Delivery::Failed;
            reply.error = "the connection is down";
            return reply;
        }
        return _inner->Send(request, limit, progress);
    }

    void SetConnected(bool connected) { _connected.store(connected); }
    [[nodiscard]] bool Connected() const { return _connected.load(); }

private:
    std::shared_ptr<ITransport> _inner;
    std::atomic<bool> _connected{true};
};

}  // namespace platform
