#pragma once

#include <memory>

#include "backend/service.h"
#include "platform/transport.h"

namespace platform {

/// Runs the backend inside the game: no port, its database in the data folder.
class EmbeddedTransport : public ITransport {
public:
    explicit EmbeddedTransport(backend::ServiceOptions options);
    WireReply Send(const backend::Request& request, std::chrono::milliseconds limit,
                   TransferProgress* progress) override;

private:
    backend::Service _service;
};

}  // namespace platform
