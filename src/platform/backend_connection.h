#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/dispatcher.h"
#include "platform/transport.h"

namespace platform {

/// The game's line to the backend and the web. Requests run on worker threads; each delivers exactly one
/// reply through the dispatcher in a later frame: the transport's, or a failure "timed out" once its limit
/// has passed. Nothing is delivered after the connection is destroyed.
class BackendConnection {
public:
    using Reply = std::function<void(const WireReply&)>;

    /// `backendAddress` is how the web reaches the backend (its storage addresses start with it); requests to
    /// addresses under it go through `backend`, all others through `web`.
    BackendConnection(engine::Dispatcher& dispatcher, std::shared_ptr<ITransport> backend,
                      std::shared_ptr<ITransport> web, std::string backendAddress, std::size_t threads = 4);
    ~BackendConnection();
    BackendConnection(const BackendConnection&) = delete;
    BackendConnection& operator=(const BackendConnection&) = delete;

    void Send(backend::Request request, std::chrono::milliseconds limit, Reply done,
              std::shared_ptr<TransferProgress> progress = {});
    /// A GET of a whole address.
    void Fetch(const std::string& address, std::map<std::string, std::string> headers,
               std::chrono::milliseconds limit, Reply done, std::shared_ptr<TransferProgress> progress = {});

    /// Runs `work` on the game thread in a later frame, unless the connection is gone by then: answers that
    /// need no request still arrive the way the others do.
    void Later(std::function<void()> work);

    /// The web address of a backend path such as "/files/Android/SkinsMeta".
    [[nodiscard]] std::string AddressOf(std::string_view path) const;
    /// This run's writer id and its next write number: the backend drops a write older than one it applied.
    [[nodiscard]] const std::string& WriterId() const;
    std::int64_t NextWriteNumber();

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace platform
