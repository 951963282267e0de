#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "platform/advert_card.h"
#include "platform/adverts.h"
#include "platform/delayed_calls.h"
#include "platform/script.h"

namespace platform {

/// The desktop's advertising service. Its "adverts" are cards of our own that count down and close; it is a
/// simulation, earns nothing and sends nothing off the machine. What the pretend network answers to each
/// load can be scripted.
class SimulatedAdverts : public IAdverts {
public:
    /// The pretend network's answer to one load.
    struct Fill {
        enum class Result { Fill, NoFill, NoAnswer, ShowFails };
        Result result = Result::Fill;
        std::string network = "simulated";
        double revenue = 0.0125;
        std::string currency = "USD";
        std::chrono::milliseconds expiresAfter = std::chrono::hours(1);
        /// Some networks grant the reward only after the card is closed.
        bool rewardAfterClose = false;
    };

    struct Options {
        /// How long a load takes when nothing is scripted.
        std::chrono::milliseconds loadLatency = std::chrono::milliseconds(800);
        std::chrono::milliseconds loadLimit = std::chrono::seconds(30);
        int rewardedSeconds = 5;
        /// How long one second of the countdown lasts; tests make it short.
        std::chrono::milliseconds countdownSecond = std::chrono::seconds(1);
        /// A card still open after this long is taken away, as if closed.
        std::chrono::milliseconds showLimit = std::chrono::minutes(2);
        std::size_t recentCount = 32;
    };

    SimulatedAdverts(engine::Dispatcher& dispatcher, const engine::Clock& clock, Options options);
    SimulatedAdverts(engine::Dispatcher& dispatcher, const engine::Clock& clock)
        : SimulatedAdverts(dispatcher, clock, Options{}) {}

    /// The view of the cards; without one every show fails. It must outlive the service, or be replaced
    /// first.
    void SetCard(IAdvertCard* card) { _card = card; }
    Script<Fill>& Fills(AdKind kind) { return _slots[Index(kind)].fills; }

    void Initialize(const AdvertSettings& settings, std::function<void(const CallResult&)> done) override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void SetListener(AdvertListener listener) override { _listener = std::move(listener); }
    void SetAutoCache(AdKind kind, bool on) override;
    void Load(AdKind kind) override;
    [[nodiscard]] bool IsLoaded(AdKind kind) const override;
    [[nodiscard]] bool CanShow(AdKind kind, const std::string& placement) const override;
    void Show(AdKind kind, const std::string& placement) override;
    [[nodiscard]] AdvertDebugInfo DebugInfo() const override;
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }

    /// Whether `key` has the form of an application key: 48 lower-case hexadecimal digits.
    [[nodiscard]] static bool IsApplicationKey(const std::string& key);

private:
    struct Slot {
        bool enabled = false;
        bool autoCache = true;
        AdState state = AdState::Idle;
        std::optional<Fill> ad;
        std::uint64_t loadSerial = 0;
        DelayedCalls::Id loadCall = 0;
        DelayedCalls::Id loadDeadline = 0;
        DelayedCalls::Id expiry = 0;
        Script<Fill> fills;
        AdvertDebugInfo::Kind debug;
    };

    struct Showing {
        std::uint64_t serial = 0;
        AdKind kind = AdKind::Rewarded;
        Fill ad;
        AdCard card;
        bool rewardSent = false;
        DelayedCalls::Id tick = 0;
        DelayedCalls::Id deadline = 0;
    };

    static std::size_t Index(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }
    Slot& SlotOf(AdKind kind) { return _slots[Index(kind)]; }
    const Slot& SlotOf(AdKind kind) const { return _slots[Index(kind)]; }

    void LoadAnswered(AdKind kind, std::uint64_t serial, const Fill& fill);
    void LoadTimedOut(AdKind kind, std::uint64_t serial);
    void LoadFailed(AdKind kind, const std::string& error);
    void Expire(AdKind kind);
    void Tick();
    void CloseCard();
    void SendReward();
    void AfterShow(AdKind kind);
    /// Delivers a notification in a later frame and keeps a line of it for the debugger.
    void Notify(std::string line, std::function<void()> deliver);

    const engine::Clock& _clock;
    Options _options;
    DelayedCalls _calls;
    IAdvertCard* _card = nullptr;
    AdvertListener _listener;
    bool _initialized = false;
    std::optional<bool> _hasUserConsent;
    std::array<Slot, 2> _slots;
    std::optional<Showing> _showing;
    std::uint64_t _showSerial = 0;
    std::deque<std::string> _recent;
};

}  // namespace platform
