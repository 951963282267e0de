/*
 * Runs file jobs one by one on a single thread. Callers append to _queue under _mutex and wake
 * that thread; it does the disk work unlocked and posts the result to the dispatcher. _changed
 * serves both sides: it announces new jobs to Run and finished ones to Flush.
 */
#include "platform/file_writer.h"

#include "engine/core/log.h"

namespace platform {

FileWriter::FileWriter(engine::Dispatcher& dispatcher)
    : _dispatcher(dispatcher), _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileWriter::Write(std::filesystem::path file, std::string bytes, Done done, mode_t mode) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back({std::move(file), std::move(bytes), mode, std::move(done), _dispatcher.BeginWork()});
    }
    _changed.notify_all();
}

void FileWriter::Remove(std::filesystem::path file, Done done) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back({std::move(file), std::nullopt, 0, std::move(done), _dispatcher.BeginWork()});
    }
    _changed.notify_all();
}

void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_busy; });
}

std::optional<std::string> FileWriter::Read(const std::filesystem::path& file) {
    Flush();
    return ReadWholeFile(file);
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Stopping alone does not end the loop: it returns only once the queue is empty, so jobs
        // queued before destruction still run.
        if (_queue.empty()) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        // Set under the same lock as the pop, or Flush could see an empty queue while this job is
        // still being written.
        _busy = true;
        lock.unlock();

        FileResult result =
            job.bytes ? WriteFileAtomically(job.file, *job.bytes, job.mode) : RemoveFileDurably(job.file);
        if (!result.Ok()) engine::log::Warning("File write failed: {}", result.error);
        // Posted before the ticket is released, so the callback is already queued when the work
        // counts as done.
        if (job.done) _dispatcher.Post([done = std::move(job.done), result] { done(result); });
        job.ticket.Release();

        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace platform
