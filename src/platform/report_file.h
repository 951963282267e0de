#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// A size-limited log of JSON lines. Lines are written on a thread of its own, so the frame never waits for
/// the disk; once the file passes its limit it is moved aside (name.1.jsonl, name.2.jsonl, ...) and the
/// oldest is dropped.
class ReportFile {
public:
    ReportFile(std::filesystem::path file, std::size_t maxBytes, std::size_t keptFiles);
    /// Writes every line queued so far.
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    /// Queues one line; it must not hold a line break.
    void Append(std::string line);
    /// Blocks until every line queued so far is in the file.
    void Flush();
    [[nodiscard]] const std::filesystem::path& File() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
