#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "backend/wire.h"

namespace backend {

/// Settings of one backend instance.
struct ServiceOptions {
    /// Holds backend.db.
    std::filesystem::path dataFolder;
    /// The authored seed: version file, skin packages, remote configuration, daily rewards and the legal
    /// pages.
    std::filesystem::path seedFolder;
    /// Lets any signed-in user read and replace the shared editor node; for development servers only.
    bool developmentNodes = false;
    /// An unreadable backend.db is set aside as backend.db.bad-<time> and a fresh one started, as the game's
    /// own copy does; without it, as on a server, it stops the service (`UnreadableDatabase`).
    bool setAsideUnreadableDatabase = false;
    /// Only this process opens backend.db (the game's own copy, whose data folder is locked): the database
    /// is locked for it alone and needs no shared-memory file, so a full disk still lets it read.
    bool exclusiveDatabase = false;
    std::size_t bodyLimit = kBodyLimit;
    std::chrono::milliseconds idTokenLifetime = std::chrono::hours(1);
    std::chrono::milliseconds serverCodeLifetime = std::chrono::minutes(10);
    /// Unix milliseconds; replaceable so that tests can move time.
    std::function<std::int64_t()> clock;
};

/// The cloud service the game talks to: sign-in, the users' save nodes, storage, functions, remote
/// configuration and pages. The HTTP server and the embedded transport both hand it `Request`s, so they
/// behave alike. Safe to call from several threads; a reply is sent only once its change is on disk.
class Service {
public:
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    [[nodiscard]] Response Handle(const Request& request);
    [[nodiscard]] const ServiceOptions& Options() const;
    /// Where an unreadable database was moved at start, if one was.
    [[nodiscard]] const std::optional<std::filesystem::path>& SetAsideDatabase() const;

    /// Operator action: sets or clears the save's priority mark, which clients never change on the server's
    /// behalf. Returns false when the user has no readable save.
    bool SetPrioritized(std::string_view userId, bool prioritized);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace backend
