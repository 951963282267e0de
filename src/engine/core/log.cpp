/*
 * Write counts errors, renders the rich-text tags once for each sink, and sends the line to the
 * terminal and, after a successful OpenFile, to a rotating file. One mutex guards both loggers. An
 * Error line then goes to the registered listener under a separate lock, after the first is
 * released, so a listener that logs does not deadlock on the sinks.
 */
#include "engine/core/log.h"
#include "engine/core/log_listener.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <regex>
#include <string>

namespace engine::log {
namespace {

// Atomic because Write raises it before taking the sinks' mutex, and ErrorCount reads it without
// any lock.
std::atomic<std::size_t> errorCount{0};

struct Sinks {
    std::shared_ptr<spdlog::logger> terminal = spdlog::stderr_color_mt("veloria");
    std::shared_ptr<spdlog::logger> file;
    std::mutex mutex;
};

Sinks& GetSinks() {
    static Sinks sinks;
    return sinks;
}

struct ErrorListener {
    std::function<void(std::string_view)> listener;
    // Held while the listener runs, so that clearing it waits for a call in progress on another thread.
    std::recursive_mutex mutex;
};

ErrorListener& GetErrorListener() {
    static ErrorListener listener;
    return listener;
}

// One flag per thread: an error logged inside the listener is dropped here, while an error from
// another thread waits for the mutex and is still heard.
thread_local bool hearingError = false;

void HearError(std::string_view message) {
    if (hearingError) return;
    auto& heard = GetErrorListener();
    std::lock_guard lock(heard.mutex);
    if (!heard.listener) return;
    hearingError = true;
    heard.listener(message);
    hearingError = false;
}

std::string_view AnsiFor(std::string_view colour) {
    if (colour == "red") return "\x1b[31m";
    if (colour == "green") return "\x1b[32m";
    if (colour == "yellow") return "\x1b[33m";
    if (colour == "blue") return "\x1b[34m";
    if (colour == "magenta" || colour == "purple") return "\x1b[35m";
    if (colour == "cyan") return "\x1b[36m";
    // Bold is the fallback: b and i tags arrive with an empty colour, and unlisted names or hex
    // values end here too.
    return "\x1b[1m";
}

/// Replaces <color=x>…</color> (and <b>, <i>) with terminal colours, or drops them when `ansi` is false.
std::string RenderTags(std::string_view message, bool ansi) {
    static const std::regex tag(R"(<(/?)(color|b|i)(=#?[A-Za-z0-9]+)?>)", std::regex::icase);
    std::string out;
    auto begin = std::cregex_iterator(message.data(), message.data() + message.size(), tag);
    const char* last = message.data();
    for (auto it = begin; it != std::cregex_iterator(); ++it) {
        out.append(last, static_cast<std::size_t>((*it)[0].first - last));
        if (ansi) {
            const bool closing = (*it)[1].length() > 0;
            // The third group includes the equals sign, so "=red" is cut to "red", which gives
            // code 31.
            const std::string value = (*it)[3].matched ? (*it)[3].str().substr(1) : std::string();
            // The reset code clears all styling, so closing an inner tag also ends the colour of
            // the tag around it.
            out += closing ? std::string_view("\x1b[0m") : AnsiFor(value);
        }
        last = (*it)[0].second;
    }
    out.append(last, static_cast<std::size_t>(message.data() + message.size() - last));
    return out;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errorCount;
    {
        auto& sinks = GetSinks();
        std::lock_guard lock(sinks.mutex);
        // The message is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        sinks.terminal->log(ToSpd(level), "{}", RenderTags(message, true));
        if (sinks.file) sinks.file->log(ToSpd(level), "{}", RenderTags(message, false));
    }
    if (level == Level::Error) HearError(message);
}

void SetErrorListener(std::function<void(std::string_view message)> listener) {
    auto& heard = GetErrorListener();
    std::lock_guard lock(heard.mutex);
    heard.listener = std::move(listener);
}

void OpenFile(std::string_view file) {
    auto& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    constexpr std::size_t kFiles = 3;
    try {
        auto sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(std::string(file), kMaxBytes, kFiles);
        // Reached only once the sink has opened; if that throws, the previous file logger, or
        // none, stays in place.
        sinks.file = std::make_shared<spdlog::logger>("veloria-file", sink);
        // A new spdlog logger starts at info, which would drop Debug lines.
        sinks.file->set_level(spdlog::level::debug);
        sinks.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        // Logs directly because this function already holds the mutex that Write would lock.
        sinks.terminal->warn("Cannot open the log file {}: {}", file, error.what());
    }
}

std::size_t ErrorCount() { return errorCount.load(); }

}  // namespace engine::log
