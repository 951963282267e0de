#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

/// A backend account.
struct Account {
    std::string id;
    std::string displayName;
    bool anonymous = false;
};

/// The result of a node write: applied, or dropped because the same writer already applied a later one.
enum class WriteOutcome { Applied, Stale };

/// Thrown when backend.db is there but is no readable database (overwritten, torn, or damaged).
class UnreadableDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when a change cannot be made because the disk is full; nothing of it was applied.
class StorageFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The backend's SQLite file: accounts, hashed secrets and the users' nodes. Every change is one transaction
/// that is on disk before the call returns. Safe to call from several threads.
class Database {
public:
    /// Opens or creates the file; throws `UnreadableDatabase` when it holds no readable database. An
    /// `exclusive` database is for this process alone: it keeps no shared-memory file beside it, so it still
    /// opens and reads on a full disk.
    explicit Database(const std::filesystem::path& file, bool exclusive = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Account CreateAccount(bool anonymous, std::string_view displayName);
    [[nodiscard]] std::optional<Account> FindAccount(std::string_view userId);
    /// Marks the account deleted and drops all its secrets; a deleted account never signs in again.
    bool DeleteAccount(std::string_view userId);

    // Secrets are passed already hashed; this class never sees one in the clear.
    void BindDevice(std::string_view deviceHash, std::string_view userId);
    [[nodiscard]] std::optional<std::string> UserOfDevice(std::string_view deviceHash);
    void AddServerCode(std::string_view codeHash, std::string_view userId, std::int64_t expiresMs);
    /// Removes the code and returns its user when it existed and had not expired.
    [[nodiscard]] std::optional<std::string> TakeServerCode(std::string_view codeHash, std::int64_t nowMs);
    void AddSession(std::string_view refreshHash, std::string_view userId);
    [[nodiscard]] std::optional<std::string> UserOfSession(std::string_view refreshHash);
    void AddIdToken(std::string_view tokenHash, std::string_view userId, std::int64_t expiresMs,
                    std::int64_t nowMs);
    [[nodiscard]] std::optional<std::string> UserOfIdToken(std::string_view tokenHash, std::int64_t nowMs);

    [[nodiscard]] std::optional<std::string> ReadNode(std::string_view path);
    /// Replaces the node's value byte for byte. With a writer id, a sequence at or below the last one applied
    /// for that writer and node is dropped.
    WriteOutcome WriteNode(std::string_view path, std::string_view value, std::string_view writer,
                           std::int64_t sequence);
    void RemoveNode(std::string_view path);

private:
    void Close();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace backend
