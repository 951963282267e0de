#pragma once

#include <functional>
#include <string_view>

namespace engine::log {

/// Hears every Error line after it is written, on the thread that logged it; an empty listener stops it.
/// One listener at a time. An error the listener logs itself is written but not heard again.
void SetErrorListener(std::function<void(std::string_view message)> listener);

}  // namespace engine::log
