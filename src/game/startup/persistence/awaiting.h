#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <optional>

namespace veloria {

/// Waits, a frame at a time, for a call that answers through a callback. None when `token` was cancelled
/// first; an answer that comes after that is dropped.
template <class R>
engine::Task<std::optional<R>> AwaitCallback(std::function<void(std::function<void(const R&)>)> start,
                                             engine::CancellationToken token = {}) {
    auto answer = std::make_shared<std::optional<R>>();
    start([answer](const R& result) {
        if (!*answer) *answer = result;
    });
    const auto status =
        co_await engine::WaitUntil([answer] { return answer->has_value(); }, token).WithStatus();
    if (status == engine::WaitStatus::Cancelled) co_return std::nullopt;
    co_return *answer;
}

}  // namespace veloria
