/*
 * Runs coroutine tasks across frames. StartRoot ties a coroutine to an owner and runs it at once
 * up to its first wait; Enqueue stores each wait with its deadline, and Update resumes the waits
 * that are over and keeps the others in order. Resume, Kill and DestroyRoot work on flags in the
 * shared context, so that a task killed while it runs is destroyed only when it suspends. The free
 * functions at the end just describe a wait.
 */
#include "engine/tasks/scheduler.h"

#include "engine/core/log.h"

namespace engine {

namespace detail {

void PromiseBase::unhandled_exception() noexcept {
    if (continuation) {
        error = std::current_exception();  // rethrown in the awaiting task
        return;
    }
    // No task awaits this one, so the error ends here; rethrowing it gives access to its type and
    // message.
    try {
        throw;
    } catch (const std::exception& exception) {
        log::Error("<color=red>Task failed:</color> {}", exception.what());
    } catch (...) {
        log::Error("<color=red>Task failed</color> with an unknown exception");
    }
}

}  // namespace detail

Scheduler::~Scheduler() {
    _destroying = true;
    for (auto* list : {&_waiting, &_processing, &_kept}) {
        for (auto& entry : *list) DestroyRoot(*entry.context);
    }
}

void Scheduler::StartRoot(Lifetime& owner, std::coroutine_handle<> root, detail::PromiseBase& promise) {
    if (!root) return;
    auto context = std::make_shared<detail::TaskContext>();
    context->scheduler = this;
    context->owner = owner.Weak();
    context->root = root;
    // Set before the first resume, because a wait reaches the scheduler through its promise's
    // context.
    promise.context = context;
    // Counted before Attach, which may kill the task at once and so lower the count again.
    ++_roots;
    std::weak_ptr<detail::TaskContext> weak = context;
    context->ownerKey = owner.Attach([this, weak] {
        if (auto alive = weak.lock()) Kill(alive);
    });
    if (context->root) Resume(context, root);  // an owner that had already ended killed it in Attach
}

void Scheduler::Enqueue(const std::shared_ptr<detail::TaskContext>& context, std::coroutine_handle<> handle,
                        Wait wait) {
    wait.frame = _time.Frame();
    if (wait.kind == Wait::Kind::ScaledTime) wait.until = _time.Now() + wait.seconds;
    if (wait.kind == Wait::Kind::RealTime) wait.until = _time.RealNow() + wait.seconds;
    // During Update this list is separate from the one being walked, so a task that waits again is
    // not looked at until the next Update.
    _waiting.push_back(Entry{context, handle, std::move(wait)});
}

void Scheduler::Resume(const std::shared_ptr<detail::TaskContext>& context, std::coroutine_handle<> handle) {
    context->running = true;
    handle.resume();
    context->running = false;
    // The root is destroyed, not `handle`, which may be a nested task's frame.
    if (context->finished || context->killed) DestroyRoot(*context);
}

void Scheduler::Kill(const std::shared_ptr<detail::TaskContext>& context) {
    context->killed = true;
    // A running frame is only marked here; Resume destroys it once control returns.
    if (!context->running) DestroyRoot(*context);
}

void Scheduler::DestroyRoot(detail::TaskContext& context) {
    if (!context.root) return;
    // Emptied before the frame is destroyed, so that a repeated call, even from a destructor in
    // that frame, returns early.
    auto root = std::exchange(context.root, {});
    context.killed = true;
    if (!_destroying) context.owner.Detach(context.ownerKey);
    --_roots;
    root.destroy();  // destroys awaited child frames with it
}

bool Scheduler::Ready(const Entry& entry) const {
    const auto& wait = entry.wait;
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return _time.Frame() > wait.frame;
        case Wait::Kind::ScaledTime:
            // A 3 second delay begun at 10 is over at the first update where the time is 13 or
            // more.
            return _time.Now() >= wait.until;
        case Wait::Kind::RealTime:
            return _time.RealNow() >= wait.until;
        case Wait::Kind::Condition:
            return wait.ready();
    }
    return true;
}

void Scheduler::Update() {
    _processing.swap(_waiting);
    for (auto& entry : _processing) {
        auto& context = entry.context;
        if (!context->root || context->Dead()) {
            Kill(context);
            continue;
        }
        // Checked before Ready, so cancellation wins even if the wait is over in the same frame.
        if (entry.wait.token.IsCancellationRequested()) {
            // The status lives in the suspended coroutine's awaitable, so it must be written
            // before the resume that reads it.
            if (entry.wait.status) {
                *entry.wait.status = WaitStatus::Cancelled;
                Resume(context, entry.handle);
            } else {
                Kill(context);  // a cancelled wait ends its task quietly
            }
            continue;
        }
        if (Ready(entry)) {
            Resume(context, entry.handle);
        } else {
            _kept.push_back(std::move(entry));
        }
    }
    _processing.clear();
    // Waits that were kept go before those that resumed tasks added meanwhile.
    for (auto& entry : _waiting) _kept.push_back(std::move(entry));
    _waiting.clear();
    // With waits A, B, C, if B resumes and waits again, the new order is A, C, B. The swap also
    // leaves _kept empty for the next update.
    _waiting.swap(_kept);
}

namespace {

Waiting Make(Scheduler::Wait::Kind kind, CancellationToken token) {
    Waiting waiting;
    waiting.wait.kind = kind;
    waiting.wait.token = std::move(token);
    return waiting;
}

}  // namespace

Waiting NextFrame(CancellationToken token) {
    return Make(Scheduler::Wait::Kind::NextFrame, std::move(token));
}

// The time counts from the moment of waiting, not from this call, since Enqueue sets the deadline.
Waiting Delay(Seconds duration, CancellationToken token) {
    auto waiting = Make(Scheduler::Wait::Kind::ScaledTime, std::move(token));
    waiting.wait.seconds = duration.count();
    return waiting;
}

Waiting RealDelay(Seconds duration, CancellationToken token) {
    auto waiting = Make(Scheduler::Wait::Kind::RealTime, std::move(token));
    waiting.wait.seconds = duration.count();
    return waiting;
}

Waiting WaitUntil(std::function<bool()> condition, CancellationToken token) {
    auto waiting = Make(Scheduler::Wait::Kind::Condition, std::move(token));
    waiting.wait.ready = std::move(condition);
    return waiting;
}

Waiting WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace engine
