/*
 * Hands each request straight to the backend service on the calling thread, so every reply counts
 * as answered and the time limit plays no part.
 */
#include "platform/embedded_transport.h"

namespace platform {

EmbeddedTransport::EmbeddedTransport(backend::ServiceOptions options) : _service(std::move(options)) {}

WireReply EmbeddedTransport::Send(const backend::Request& request, std::chrono::milliseconds,
                                  TransferProgress* progress) {
    WireReply reply{Delivery::Answered, _service.Handle(request), {}};
    if (progress) {
        // The whole body is already here, so progress jumps to complete.
        progress->total = static_cast<std::int64_t>(reply.response.body.size());
        progress->received = progress->total.load();
    }
    return reply;
}

}  // namespace platform
