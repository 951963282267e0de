#include "backend/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "backend/secrets.h"

namespace backend {
namespace {

// Reads the error state from the connection, so call it before another SQLite call replaces that
// state. A full disk can show either as SQLITE_FULL or as an I/O error whose system errno is
// ENOSPC; both become `StorageFull`.
[[noreturn]] void Fail(sqlite3* db, const std::string& message) {
    if (sqlite3_errcode(db) == SQLITE_FULL || sqlite3_system_errno(db) == ENOSPC)
        throw StorageFull("database: " + message);
    throw std::runtime_error("database: " + message);
}

// Runs at every open, so each statement must tolerate that its table or index already exists.
// `user_id` is no declared foreign key: `DeleteAccount` has to clear the dependent rows itself,
// and a new table of secrets must be added to its list.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
    id TEXT PRIMARY KEY, display_name TEXT NOT NULL, anonymous INTEGER NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS devices(device_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_codes(code_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(refresh_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS id_tokens(token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS id_tokens_expiry ON id_tokens(expires);
CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS write_order(path TEXT NOT NULL, writer TEXT NOT NULL, sequence INTEGER NOT NULL,
    PRIMARY KEY(path, writer));
)";

// One use of a cached prepared statement. It borrows the statement, which `Impl::statements` owns.
// Two live objects for the same SQL text would share one cursor and one set of bindings, so nested
// queries need different SQL.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement) : _db(db), _statement(statement) {}
    // Resetting ends the statement's read and readies it for the next `Prepare`; clearing drops
    // the bound copies, so no value leaks into a later use.
    ~Statement() { sqlite3_reset(_statement), sqlite3_clear_bindings(_statement); }

    Statement& Bind(std::string_view text) {
        // SQLite numbers parameters from 1, hence the increment before use: the first `Bind` fills
        // the first `?`, the next one the second. SQLITE_TRANSIENT makes SQLite copy the bytes, as
        // the view may end before the step.
        Check(sqlite3_bind_text(_statement, ++_index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& BindBlob(std::string_view bytes) {
        Check(sqlite3_bind_blob(_statement, ++_index, bytes.data(), static_cast<int>(bytes.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        Check(sqlite3_bind_int64(_statement, ++_index, number));
        return *this;
    }
    /// Steps once; true while a row is available.
    bool Step() {
        int rc = sqlite3_step(_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Anything but a row or the end throws, for example a duplicate primary key or a lock
        // still held when the busy timeout runs out.
        Fail(_db, sqlite3_errmsg(_db));
    }
    // Reads the column as a blob so that TEXT and BLOB values both come back byte for byte, zero
    // bytes included. SQLite gives a null pointer for NULL and for a blob of length zero; both
    // become an empty string. The column must belong to the row last stepped to.
    std::string Text(int column) {
        auto* data = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                    : std::string();
    }
    std::int64_t Number(int column) { return sqlite3_column_int64(_statement, column); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail(_db, sqlite3_errmsg(_db));
    }
    sqlite3* _db;
    sqlite3_stmt* _statement;
    int _index = 0;
};

}  // namespace

struct Database::Impl {
    sqlite3* db = nullptr;
    // Guards the connection, the statement cache and the purge counter. The connection is opened
    // with SQLITE_OPEN_NOMUTEX, so SQLite does no locking of its own between threads.
    std::mutex mutex;
    // Prepared statements by SQL text, owned here until `Close` finalizes them.
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    // Held in memory only, so the count starts again at zero with each open.
    int tokensSincePurge = 0;

    // Takes several statements in one text. The copy supplies the terminating zero that a string
    // view need not have.
    void Exec(std::string_view sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied first, because the message must be freed before `Fail` throws.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            Fail(db, message);
        }
    }

    Statement Prepare(const std::string& sql) {
        // Creates a null entry for new SQL. If preparing fails the entry stays null, so the next
        // call tries again. Callers hold the mutex.
        auto& statement = statements[sql];
        if (!statement && sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
        }
        return Statement(db, statement);
    }

    /// Runs `work` inside one transaction that is rolled back if it throws.
    template <class Work>
    auto Transaction(Work&& work) {
        // Takes the write lock at once, so what `work` reads cannot be changed by another
        // connection before it writes. It stands outside the `try` because a failed BEGIN leaves
        // nothing to roll back. Transactions do not nest: `work` must not call `Transaction`.
        Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Exec("COMMIT");
            } else {
                // An early return from `work` still commits. `TakeServerCode` relies on this: it
                // returns no user for an expired code, yet the code's removal is kept.
                auto result = work();
                Exec("COMMIT");
                return result;
            }
        } catch (...) {
            // The result is ignored, since SQLite may already have rolled back by itself and the
            // first exception is the one to report.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Tells a missing row (no value) from a row holding an empty value (an empty string).
    std::optional<std::string> SingleText(const std::string& sql, std::string_view key) {
        auto statement = Prepare(sql);
        statement.Bind(key);
        if (!statement.Step()) return std::nullopt;
        return statement.Text(0);
    }

    // An unknown id counts as not live, the same as a deleted one.
    bool IsLive(std::string_view userId) {
        auto statement = Prepare("SELECT deleted FROM accounts WHERE id = ?");
        statement.Bind(userId);
        return statement.Step() && statement.Number(0) == 0;
    }
};

Database::Database(const std::filesystem::path& file, bool exclusive) : _impl(std::make_unique<Impl>()) {
    if (sqlite3_open_v2(file.c_str(), &_impl->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the error text
        // and must still be closed; it is null only when there was no memory for it.
        std::string message = _impl->db ? sqlite3_errmsg(_impl->db) : "out of memory";
        sqlite3_close(_impl->db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_impl->db, 5000);
    try {
        // Must come before the switch to WAL: only a connection already in exclusive mode at its
        // first WAL access does without the shared-memory file.
        if (exclusive) _impl->Exec("PRAGMA locking_mode=EXCLUSIVE;");
        // A write-ahead log synced at every commit: an acknowledged write survives a crash or power cut.
        _impl->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        _impl->Exec(kSchema);
        // A torn or overwritten file can open and even take the schema; the check reads every page.
        char* result = nullptr;
        std::string verdict;
        // quick_check returns the single row "ok" or one row for each problem. The rows are
        // joined, so `verdict` equals "ok" only for a sound file; returning 0 asks for the next
        // row.
        auto collect = [](void* out, int, char** values, char**) {
            if (values[0]) *static_cast<std::string*>(out) += values[0];
            return 0;
        };
        if (sqlite3_exec(_impl->db, "PRAGMA quick_check", collect, &verdict, &result) != SQLITE_OK ||
            verdict != "ok") {
            std::string message = result ? result : verdict;
            sqlite3_free(result);
            throw UnreadableDatabase(file.string() + " is damaged: " + message);
        }
    } catch (const UnreadableDatabase&) {
        // A constructor that throws gets no destructor call, so the connection has to be closed
        // here.
        Close();
        throw;
    } catch (const std::runtime_error& error) {
        // Read before `Close`, which frees the connection holding the code. Other errors, such as
        // `StorageFull`, go on unchanged, so that only a file that is really unreadable is
        // reported as such.
        const int code = sqlite3_errcode(_impl->db);
        Close();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw UnreadableDatabase(file.string() + " is not a readable database: " + error.what());
        throw;
    }
}

void Database::Close() {
    // Statements go first: `sqlite3_close` refuses a connection that still has unfinalized ones.
    for (auto& [sql, statement] : _impl->statements) sqlite3_finalize(statement);
    _impl->statements.clear();
    sqlite3_close(_impl->db);
    _impl->db = nullptr;
}

Database::~Database() {
    if (_impl->db) Close();
}

Account Database::CreateAccount(bool anonymous, std::string_view displayName) {
    std::lock_guard lock(_impl->mutex);
    // The id is the primary key, so if a new one ever matched an existing account the insert would
    // throw and leave that account untouched.
    Account account{NewUserId(), std::string(displayName), anonymous};
    _impl->Transaction([&] {
        _impl->Prepare("INSERT INTO accounts(id, display_name, anonymous) VALUES(?, ?, ?)")
            .Bind(account.id)
            .Bind(account.displayName)
            .Bind(std::int64_t{anonymous})
            .Step();
    });
    return account;
}

std::optional<Account> Database::FindAccount(std::string_view userId) {
    std::lock_guard lock(_impl->mutex);
    auto statement =
        _impl->Prepare("SELECT display_name, anonymous FROM accounts WHERE id = ? AND deleted = 0");
    statement.Bind(userId);
    if (!statement.Step()) return std::nullopt;
    return Account{std::string(userId), statement.Text(0), statement.Number(1) != 0};
}

// Returns false for an unknown or already deleted account. The row stays, marked, so its id
// remains taken.
bool Database::DeleteAccount(std::string_view userId) {
    std::lock_guard lock(_impl->mutex);
    return _impl->Transaction([&] {
        if (!_impl->IsLive(userId)) return false;
        _impl->Prepare("UPDATE accounts SET deleted = 1 WHERE id = ?").Bind(userId).Step();
        for (const char* table : {"devices", "server_codes", "sessions", "id_tokens"}) {
            // A table name cannot be a bound parameter, so it is joined into the SQL; the names
            // come only from the list above. Each table gets its own cached statement.
            _impl->Prepare(std::string("DELETE FROM ") + table + " WHERE user_id = ?").Bind(userId).Step();
        }
        return true;
    });
}

void Database::BindDevice(std::string_view deviceHash, std::string_view userId) {
    std::lock_guard lock(_impl->mutex);
    _impl->Transaction([&] {
        // A device already known is pointed at the new user instead of failing.
        _impl->Prepare("INSERT OR REPLACE INTO devices(device_hash, user_id) VALUES(?, ?)")
            .Bind(deviceHash)
            .Bind(userId)
            .Step();
    });
}

std::optional<std::string> Database::UserOfDevice(std::string_view deviceHash) {
    std::lock_guard lock(_impl->mutex);
    auto user = _impl->SingleText("SELECT user_id FROM devices WHERE device_hash = ?", deviceHash);
    if (user && !_impl->IsLive(*user)) return std::nullopt;
    return user;
}

void Database::AddServerCode(std::string_view codeHash, std::string_view userId, std::int64_t expiresMs) {
    std::lock_guard lock(_impl->mutex);
    _impl->Transaction([&] {
        _impl->Prepare("INSERT INTO server_codes(code_hash, user_id, expires) VALUES(?, ?, ?)")
            .Bind(codeHash)
            .Bind(userId)
            .Bind(expiresMs)
            .Step();
    });
}

// Lookup and removal share one transaction, so a code can be redeemed once even when two requests
// bring it together.
std::optional<std::string> Database::TakeServerCode(std::string_view codeHash, std::int64_t nowMs) {
    std::lock_guard lock(_impl->mutex);
    return _impl->Transaction([&]() -> std::optional<std::string> {
        auto statement = _impl->Prepare("SELECT user_id, expires FROM server_codes WHERE code_hash = ?");
        statement.Bind(codeHash);
        if (!statement.Step()) return std::nullopt;
        std::string user = statement.Text(0);
        // A code is void from its expiry on: with `expires` 1000 it works at 999 and not at 1000.
        // The DELETE uses the same boundary.
        bool fresh = statement.Number(1) > nowMs;
        // Also sweeps out other expired codes. It runs before the checks below, so a code is used
        // up even when it is refused.
        _impl->Prepare("DELETE FROM server_codes WHERE code_hash = ? OR expires <= ?")
            .Bind(codeHash)
            .Bind(nowMs)
            .Step();
        if (!fresh || !_impl->IsLive(user)) return std::nullopt;
        return user;
    });
}

void Database::AddSession(std::string_view refreshHash, std::string_view userId) {
    std::lock_guard lock(_impl->mutex);
    _impl->Transaction([&] {
        _impl->Prepare("INSERT INTO sessions(refresh_hash, user_id) VALUES(?, ?)")
            .Bind(refreshHash)
            .Bind(userId)
            .Step();
    });
}

std::optional<std::string> Database::UserOfSession(std::string_view refreshHash) {
    std::lock_guard lock(_impl->mutex);
    auto user = _impl->SingleText("SELECT user_id FROM sessions WHERE refresh_hash = ?", refreshHash);
    if (user && !_impl->IsLive(*user)) return std::nullopt;
    return user;
}

void Database::AddIdToken(std::string_view tokenHash, std::string_view userId, std::int64_t expiresMs,
                          std::int64_t nowMs) {
    static constexpr int kPurgeEvery = 256;
    std::lock_guard lock(_impl->mutex);
    _impl->Transaction([&] {
        _impl->Prepare("INSERT INTO id_tokens(token_hash, user_id, expires) VALUES(?, ?, ?)")
            .Bind(tokenHash)
            .Bind(userId)
            .Bind(expiresMs)
            .Step();
        // The 256th insert since the last purge brings the counter to 256, resets it and deletes
        // expired tokens. Tokens that linger until then do no harm, because `UserOfIdToken`
        // compares the expiry itself.
        if (++_impl->tokensSincePurge >= kPurgeEvery) {
            _impl->tokensSincePurge = 0;
            _impl->Prepare("DELETE FROM id_tokens WHERE expires <= ?").Bind(nowMs).Step();
        }
    });
}

std::optional<std::string> Database::UserOfIdToken(std::string_view tokenHash, std::int64_t nowMs) {
    std::lock_guard lock(_impl->mutex);
    auto statement = _impl->Prepare("SELECT user_id, expires FROM id_tokens WHERE token_hash = ?");
    statement.Bind(tokenHash);
    if (!statement.Step() || statement.Number(1) <= nowMs) return std::nullopt;
    std::string user = statement.Text(0);
    if (!_impl->IsLive(user)) return std::nullopt;
    return user;
}

std::optional<std::string> Database::ReadNode(std::string_view path) {
    std::lock_guard lock(_impl->mutex);
    return _impl->SingleText("SELECT value FROM nodes WHERE path = ?", path);
}

WriteOutcome Database::WriteNode(std::string_view path, std::string_view value, std::string_view writer,
                                 std::int64_t sequence) {
    std::lock_guard lock(_impl->mutex);
    return _impl->Transaction([&] {
        // Writes without a writer id skip the ordering: they are applied and leave the recorded
        // sequences alone.
        if (!writer.empty()) {
            auto last = _impl->Prepare("SELECT sequence FROM write_order WHERE path = ? AND writer = ?");
            last.Bind(path).Bind(writer);
            // With 7 recorded, sequences 5 and 7 are stale and 8 goes through, so a repeated
            // request is dropped too. Sequences are compared per path and writer; between
            // different writers the last to arrive wins.
            if (last.Step() && last.Number(0) >= sequence) return WriteOutcome::Stale;
            // Recorded in the same transaction as the value, so a sequence never counts as applied
            // without its write.
            _impl->Prepare("INSERT OR REPLACE INTO write_order(path, writer, sequence) VALUES(?, ?, ?)")
                .Bind(path)
                .Bind(writer)
                .Bind(sequence)
                .Step();
        }
        _impl->Prepare("INSERT OR REPLACE INTO nodes(path, value) VALUES(?, ?)")
            .Bind(path)
            .BindBlob(value)
            .Step();
        return WriteOutcome::Applied;
    });
}

// Removing a path that has no node succeeds as well.
void Database::RemoveNode(std::string_view path) {
    std::lock_guard lock(_impl->mutex);
    _impl->Transaction([&] {
        // The writers' sequences stay, so that a write delayed past the removal cannot bring the node back.
        _impl->Prepare("DELETE FROM nodes WHERE path = ?").Bind(path).Step();
    });
}

}  // namespace backend
