#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/dispatcher.h"
#include "platform/atomic_file.h"

namespace platform {

/// The one writer of the data folder: writes and removals run on its own thread in the order they were asked
/// for, so the frame never waits for the disk. Reading a file waits for the writes before it; `Flush` waits
/// for all of them, for restarting and quitting.
class FileWriter {
public:
    using Done = std::function<void(const FileResult&)>;

    explicit FileWriter(engine::Dispatcher& dispatcher);
    /// Finishes every queued write first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Replaces the file atomically; `done` (optional) runs on the game thread in a later frame.
    void Write(std::filesystem::path file, std::string bytes, Done done = {}, mode_t mode = 0644);
    void Remove(std::filesystem::path file, Done done = {});
    /// Blocks until every write asked for so far is on disk.
    void Flush();
    /// The file as it will be once the queued writes are done.
    std::optional<std::string> Read(const std::filesystem::path& file);

private:
    struct Job {
        std::filesystem::path file;
        std::optional<std::string> bytes;  // none: remove
        mode_t mode = 0644;
        Done done;
        engine::Dispatcher::WorkTicket ticket;
    };

    void Run();

    engine::Dispatcher& _dispatcher;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace platform
