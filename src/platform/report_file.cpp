/*
 * Carries queued lines from the calling threads to a rotating file on one worker thread. Append
 * adds a line under the mutex and wakes the worker, which swaps the whole queue out, writes it
 * unlocked and then signals that it is idle. Flush waits for that signal. The destructor sets the
 * stopping flag and joins, and the worker leaves its loop only once the queue is empty.
 */
#include "platform/report_file.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace platform {

struct ReportFile::Impl {
    std::filesystem::path file;
    std::size_t maxBytes;
    std::size_t keptFiles;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> queue;
    // True while a batch is off the queue but not yet written; without it Flush would see an empty
    // queue and return too early.
    bool busy = false;
    bool stopping = false;
    // Created and used only on the worker thread, so the sink variant without its own lock is
    // enough.
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> sink;
    bool failed = false;
    std::thread thread;

    void Open() {
        try {
            std::filesystem::create_directories(file.parent_path());
            sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxBytes, keptFiles);
            sink->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v"));
        } catch (const std::exception& error) {
            failed = true;
            engine::log::Warning("Reports: cannot open {}: {}", file.string(), error.what());
        }
    }

    /// Writes the lines and flushes them. A report that cannot be written (a full disk) is dropped with one
    /// warning: reports never stop the game.
    void Write(const std::deque<std::string>& lines) {
        // After a failed open the batch is dropped, but Run still clears busy, so Flush does not
        // hang.
        if (!sink) return;
        try {
            for (const auto& line : lines) sink->log(spdlog::details::log_msg("", spdlog::level::info, line));
            sink->flush();
            failed = false;
        } catch (const std::exception& error) {
            if (!failed) engine::log::Warning("Reports: cannot write {}: {}", file.string(), error.what());
            failed = true;
        }
    }

    void Run() {
        Open();
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !queue.empty(); });
            // Waking with an empty queue means stopping is set; lines queued before that are
            // written first.
            if (queue.empty()) break;
            std::deque<std::string> batch;
            batch.swap(queue);
            busy = true;
            lock.unlock();
            Write(batch);
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

ReportFile::ReportFile(std::filesystem::path file, std::size_t maxBytes, std::size_t keptFiles)
    : _impl(std::make_unique<Impl>()) {
    _impl->file = std::move(file);
    _impl->maxBytes = maxBytes;
    _impl->keptFiles = keptFiles;
    // Started last, because Run reads the path and limits without taking the lock.
    _impl->thread = std::thread([impl = _impl.get()] { impl->Run(); });
}

ReportFile::~ReportFile() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->changed.notify_all();
    _impl->thread.join();
}

void ReportFile::Append(std::string line) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->queue.push_back(std::move(line));
    }
    _impl->changed.notify_all();
}

void ReportFile::Flush() {
    std::unique_lock lock(_impl->mutex);
    _impl->changed.wait(lock, [this] { return _impl->queue.empty() && !_impl->busy; });
}

const std::filesystem::path& ReportFile::File() const { return _impl->file; }

}  // namespace platform
