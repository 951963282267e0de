#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Plays every tween once a frame from the frame clock. Each tween belongs to an owner and is killed, without
/// callbacks, when the owner's lifetime ends; callbacks may kill or start tweens, their own included, and may
/// destroy their owner. Tween records are pooled, so a steady set of tweens allocates nothing per frame.
///
///     tweens.To(*this, Accessor<float>{[this] { return _alpha; }, [this](float a) { _alpha = a; }}, 1.0f,
///     250ms)
///         .SetEase(Ease::OutBack, {.overshoot = 1.5f});
class TweenManager {
public:
    /// `random` returns numbers in 0..1 for shakes; without one, a fixed-seed generator keeps runs
    /// repeatable.
    explicit TweenManager(const Time& time, std::function<float()> random = {});
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Advances every playing tween by this frame's time. Call once a frame, after the clock advanced.
    void Update();

    /// From the present value to `to`. A tween's default ease is OutQuad.
    template <Tweenable T, class OwnerT>
    Tween To(OwnerT& owner, Accessor<T> accessor, T to, Seconds duration) {
        return Create(LifetimeOf(owner),
                      std::make_unique<ValueTrack<T>>(std::move(accessor), ValueMode::To, to, to),
                      duration.count());
    }
    /// From `from` to the value present when the tween starts.
    template <Tweenable T, class OwnerT>
    Tween From(OwnerT& owner, Accessor<T> accessor, T from, Seconds duration) {
        return Create(LifetimeOf(owner),
                      std::make_unique<ValueTrack<T>>(std::move(accessor), ValueMode::From, from, from),
                      duration.count());
    }
    template <Tweenable T, class OwnerT>
    Tween FromTo(OwnerT& owner, std::function<void(const T&)> set, T from, T to, Seconds duration) {
        return Create(
            LifetimeOf(owner),
            std::make_unique<ValueTrack<T>>(Accessor<T>{{}, std::move(set)}, ValueMode::FromTo, from, to),
            duration.count());
    }
    /// Along `points`, starting from the present value.
    template <class OwnerT>
    Tween Path(OwnerT& owner, Accessor<Vec2> accessor, std::vector<Vec2> points, Seconds duration,
               PathKind kind = PathKind::CatmullRom, bool constantSpeed = true) {
        return Create(
            LifetimeOf(owner),
            std::make_unique<PathTrack>(std::move(accessor), std::move(points), kind, constantSpeed),
            duration.count());
    }
    /// Swings out by `punch` and springs back, `vibrato` swings a second. Linear unless given another ease.
    template <class T, class OwnerT>
        requires std::is_same_v<T, float> || std::is_same_v<T, Vec2>
    Tween Punch(OwnerT& owner, Accessor<T> accessor, T punch, Seconds duration, float vibrato = 10,
                float elasticity = 1) {
        auto track = std::make_unique<PunchTrack<T>>(std::move(accessor), punch, duration.count(), vibrato,
                                                     elasticity);
        return Create(LifetimeOf(owner), std::move(track), duration.count()).SetEase(Ease::Linear);
    }
    /// Jitters up to `strength` around the present value, `vibrato` jolts a second. Linear unless given
    /// another ease.
    template <class T, class OwnerT>
        requires std::is_same_v<T, float> || std::is_same_v<T, Vec2>
    Tween Shake(OwnerT& owner, Accessor<T> accessor, T strength, Seconds duration, float vibrato = 10,
                float randomness = 90, bool fadeOut = true) {
        auto track = std::make_unique<ShakeTrack<T>>(std::move(accessor), strength, duration.count(), vibrato,
                                                     randomness, fadeOut);
        return Create(LifetimeOf(owner), std::move(track), duration.count()).SetEase(Ease::Linear);
    }
    /// An empty timeline to fill with Append, Join and Insert. A sequence's default ease is Linear.
    template <class OwnerT>
    Sequence NewSequence(OwnerT& owner) {
        return CreateSequence(LifetimeOf(owner));
    }

    /// Each returns how many tweens it touched. Kills by target also reach tweens inside sequences.
    int KillTarget(const void* target, bool complete = false);
    int KillId(const TweenId& id, bool complete = false);
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    int PauseId(const TweenId& id);
    int PlayId(const TweenId& id);
    int KillAll(bool complete = false);

    [[nodiscard]] bool IsTweening(const void* target) const;
    /// Tweens alive, those inside sequences included.
    [[nodiscard]] std::size_t ActiveCount() const { return _alive; }

private:
    friend class Tween;
    friend class Sequence;
    friend struct Tween::Awaiter;

    static constexpr std::uint32_t kNone = ~0u;

    enum class Life : std::uint8_t { Free, Alive, Ended };

    struct SequenceItem {
        std::uint32_t index = kNone;  ///< kNone for a callback
        std::uint32_t generation = 0;
        double start = 0;
        std::function<void()> callback;
    };

    struct Record {
        std::uint32_t generation = 0;
        Life life = Life::Free;
        TweenOutcome outcome = TweenOutcome::Killed;
        bool isSequence = false;
        bool nested = false;
        bool started = false;
        bool finished = false;
        bool paused = false;
        bool relative = false;
        bool unscaled = false;
        bool measured = false;  ///< a speed-based duration already follows from the distance
        std::uint32_t parent = kNone;

        Ease ease = Ease::OutQuad;
        EaseShape shape;
        EaseCurve curve;
        double duration = 0;
        double delay = 0;
        double speed = 0;  ///< 0: duration-based
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        float timeScale = 1;
        double position = 0;  ///< seconds since start, delay included
        std::uint64_t bornFrame = 0;

        TweenId id;
        const void* target = nullptr;
        LifetimeRef targetLife;
        std::uint64_t targetKey = 0;
        LifetimeRef owner;
        std::uint64_t ownerKey = 0;

        std::function<void()> onStart, onUpdate, onComplete, onKill;
        std::unique_ptr<TweenTrack> track;
        std::shared_ptr<std::optional<TweenOutcome>> watch;  ///< set when a task awaits it

        std::vector<SequenceItem> items;
        double lastStart = 0;
        double end = 0;     ///< where the next Append lands
        double local = -1;  ///< the timeline position played last; -1 is before the first callback at 0
        std::int64_t loopPlayed = 0;
    };

    /// Frees ended records only once no update or callback of this manager is on the stack.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
        ~BusyScope() {
            if (--_manager._busy == 0) _manager.Sweep();
        }

    private:
        TweenManager& _manager;
    };

    Tween Create(Lifetime& owner, std::unique_ptr<TweenTrack> track, double duration);
    Sequence CreateSequence(Lifetime& owner);
    std::uint32_t Allocate(Lifetime& owner);
    Tween HandleOf(std::uint32_t index);
    [[nodiscard]] Record* Find(std::uint32_t index, std::uint32_t generation);
    [[nodiscard]] const Record* Find(std::uint32_t index, std::uint32_t generation) const;
    [[nodiscard]] bool Alive(std::uint32_t index, std::uint32_t generation) const {
        return Find(index, generation) != nullptr;
    }

    void Measure(Record& record);
    double Span(std::uint32_t index);  ///< measures too: the duration of a sequence, the speed of a tween
    void Goto(std::uint32_t index, double position, bool toEnd, bool quiet);
    void Begin(std::uint32_t index);
    void ApplyValue(Record& record, std::int64_t loop, double within);
    void PlaySequence(std::uint32_t index, std::int64_t loop, double within, bool quiet);
    void PlayItems(std::uint32_t index, double to, bool quiet);
    void Rewind(std::uint32_t index);
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);
    void End(std::uint32_t index, TweenOutcome outcome, bool callbacks);
    void EndQuietly(std::uint32_t index, std::uint32_t generation);
    void Call(const std::function<void()>& action);
    void Sweep();
    void Attach(Record& record, std::uint32_t index, const LifetimeRef& life, std::uint64_t Record::* key);

    template <class Match, class Action>
    int ForEach(Match match, Action action, bool includeNested);

    const Time& _time;
    std::function<float()> _random;
    std::uint32_t _seed = 0x2545F491u;
    std::shared_ptr<TweenManager> _anchor;  ///< handles hold it weakly, to see the manager go
    std::deque<Record> _records;            ///< a deque keeps records in place while callbacks add more
    std::deque<std::uint32_t> _free;    ///< oldest first, so a handle's outcome stays readable for a while
    std::vector<std::uint32_t> _roots;  ///< tweens the manager plays itself, oldest first
    std::vector<std::uint32_t> _ended;  ///< waiting to be freed
    std::size_t _alive = 0;
    int _busy = 0;
    bool _rootsChanged = false;  ///< a tween ended or joined a sequence since the roots were last tidied
};

}  // namespace engine
