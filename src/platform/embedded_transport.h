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
    /// Where an unreadable database was moved at start, if one was.
    [[nodiscard]] const std::optional<std::filesystem::path>& SetAsideDatabase() const {
        return _service.SetAsideDatabase();
    }

private:
    backend::Service _service;
};

}  // namespace platform
