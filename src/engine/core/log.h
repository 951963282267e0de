#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace engine::log {

enum class Level : std::uint8_t { Debug, Info, Warning, Error };

/// Writes one line to the terminal and the rotating log file. Rich-text colour tags in the message are
/// rendered as terminal colours, or stripped for the file.
void Write(Level level, std::string_view message);

/// Sends log output to `file` (rotating) as well as to the terminal. Call once at start-up.
void OpenFile(std::string_view file);

/// Lines logged at Error level since the process started; the playtest driver reports it.
[[nodiscard]] std::size_t ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
