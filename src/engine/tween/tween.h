#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/ease.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

class TweenManager;

enum class LoopType : std::uint8_t {
    Restart,      ///< every loop starts again from the start
    Yoyo,         ///< every other loop plays backward
    Incremental,  ///< every loop carries on from where the last ended (sequences restart instead)
};

enum class TweenOutcome : std::uint8_t { Completed, Killed };

/// What game code finds tweens by, besides their target: nothing, a number or a name.
using TweenId = std::variant<std::monostate, std::int64_t, std::string>;

/// A handle to one tween or sequence. Cheap to copy; once the tween has ended (completed or killed) or its
/// manager is gone, every call on it does nothing and the queries read "not active". Settings apply until the
/// tween starts (after its delay); later changes of timing, ease or value are ignored.
///
/// A tween inside a sequence is driven by it: Pause, Play, Restart and Complete on it do nothing, and Kill
/// takes it out of the sequence without changing the sequence's timing.
///
/// `co_await tween` inside a task waits until the tween completes or is killed, and says which; a tween
/// inside a sequence ends with the sequence.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease, EaseShape shape = {});
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(Seconds delay);
    /// `loops` plays of the whole; -1 loops forever (inside a sequence, forever counts as once).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Moves at `unitsPerSecond` instead of taking the given duration; the duration follows from the distance
    /// when the tween starts (or, inside a sequence, when it is added).
    Tween& SetSpeed(double unitsPerSecond);
    /// The end value (or the from value of a From tween, or the path's points) is an offset from the start.
    Tween& SetRelative(bool relative = true);
    /// Runs on real time, so a paused or slowed game does not slow it.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTimeScale(float scale);
    Tween& SetId(TweenId id);
    /// What the tween animates, for queries and kills by target; when the target's lifetime ends the tween is
    /// killed without callbacks.
    Tween& SetTarget(const void* target, const LifetimeRef& life);
    template <LifetimeOwner T>
    Tween& SetTarget(T& target) {
        return SetTarget(static_cast<const void*>(&target), LifetimeOf(target).Weak());
    }
    template <class T>
    Tween& SetTarget(const Ref<T>& target) {
        return SetTarget(static_cast<const void*>(target.Get()), target.GetLifetimeRef());
    }

    /// Once, when the tween starts after its delay.
    Tween& OnStart(std::function<void()> action);
    /// After every update that moved it.
    Tween& OnUpdate(std::function<void()> action);
    /// When it reaches its end (for a tween inside a sequence, each time the sequence plays it to the end).
    Tween& OnComplete(std::function<void()> action);
    /// When it leaves the manager: after completing, or when killed. Not when its owner or target ended.
    Tween& OnKill(std::function<void()> action);

    void Pause();
    void Play();
    /// Back to the start, delay included, and playing.
    void Restart();
    /// Jumps to the end (of the present loop, for one that loops forever) and completes.
    void Complete();
    /// Ends it now; with `complete`, jumps to the end first so OnComplete runs.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    /// How the tween ended, while that is still known; empty while it runs.
    [[nodiscard]] std::optional<TweenOutcome> Outcome() const;
    /// One loop's length (for a speed-based tween, known once it starts).
    [[nodiscard]] double Duration() const;
    /// Seconds played since it was created or restarted, delay included.
    [[nodiscard]] double Elapsed() const;

    struct Awaiter;
    [[nodiscard]] Awaiter operator co_await() const;

    bool operator==(const Tween& other) const {
        return _index == other._index && _generation == other._generation &&
               !_manager.owner_before(other._manager) && !other._manager.owner_before(_manager);
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<TweenManager> manager, std::uint32_t index, std::uint32_t generation)
        : _manager(std::move(manager)), _index(index), _generation(generation) {}

    std::weak_ptr<TweenManager> _manager;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Tweens and callbacks laid out on one timeline, played as one tween. Build it before it starts (on the
/// frame after it was made): once it plays, further additions are refused. A tween can be in one sequence
/// only, and must not have started.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// After everything added so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    /// At `at` from the sequence's start.
    Sequence& Insert(Seconds at, const Tween& tween);
    Sequence& AppendInterval(Seconds interval);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(Seconds at, std::function<void()> action);

private:
    friend class TweenManager;
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
    enum class Place : std::uint8_t { Append, Join, Insert };
    Sequence& Add(Place place, double at, const Tween& tween);
};

/// Suspends a task until the tween ends. The task resumes in the scheduler's next update after that, whether
/// the tween completed or was killed (a killed tween never strands whoever awaits it).
struct Tween::Awaiter {
    Tween tween;
    std::shared_ptr<std::optional<TweenOutcome>> outcome;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        auto& context = handle.promise().context;
        Scheduler::Wait wait;
        wait.kind = Scheduler::Wait::Kind::Condition;
        wait.ready = [watched = outcome, manager = tween._manager] {
            return watched->has_value() || manager.expired();
        };
        context->scheduler->Enqueue(context, handle, std::move(wait));
    }
    TweenOutcome await_resume() const { return outcome->value_or(TweenOutcome::Killed); }
};

}  // namespace engine
