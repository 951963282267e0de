/*
 * Plays the part of an advert network with two slots, one per kind. A slot goes from Idle to
 * Loading to Loaded, and back to Idle when the load fails, the advert expires or Show takes it.
 * Show moves the advert out of its slot into _showing, where Tick counts it down and CloseCard
 * ends it, so the next advert can load while a card is up. Timers run through _calls, and Notify
 * queues the listener's calls instead of making them inside Load or Show. Initialize must succeed
 * before loads are accepted.
 */
#include "platform/simulated_adverts.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::size_t kApplicationKeyLength = 48;

const char* NameOf(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

SimulatedAdverts::SimulatedAdverts(engine::Dispatcher& dispatcher, const engine::Clock& clock,
                                   Options options)
    : _clock(clock), _options(options), _calls(dispatcher) {
    // DebugInfo relies on these labels to match a slot with the advert on screen.
    _slots[Index(AdKind::Rewarded)].debug.kind = AdKind::Rewarded;
    _slots[Index(AdKind::Interstitial)].debug.kind = AdKind::Interstitial;
}

// Checks the form alone. Digits and `a` to `f` pass but capitals do not, so 48 characters with a
// single `A` among them fail.
bool SimulatedAdverts::IsApplicationKey(const std::string& key) {
    if (key.size() != kApplicationKeyLength) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The key is checked on every call, so a malformed one fails even after a good start, without
// stopping the service. Only the first success reads the two switches; a later call with other
// switches still answers Done but leaves them unchanged.
void SimulatedAdverts::Initialize(const AdvertSettings& settings,
                                  std::function<void(const CallResult&)> done) {
    // The key is a setting and never appears in a log line.
    if (!IsApplicationKey(settings.applicationKey)) {
        engine::log::Error("Adverts: the application key in the settings is missing or malformed");
        _calls.After({}, [done = std::move(done)] {
            done({Outcome::Failed, "the application key is missing or malformed"});
        });
        return;
    }
    if (!_initialized) {
        _initialized = true;
        SlotOf(AdKind::Rewarded).enabled = settings.rewarded;
        SlotOf(AdKind::Interstitial).enabled = settings.interstitial;
        engine::log::Info("Adverts: started (simulated: nothing is earned or sent)");
    }
    _calls.After({}, [done = std::move(done)] { done({Outcome::Done, {}}); });
    // Starts the loads that auto cache could not start before the service ran. On a repeated call
    // it also refills a slot left idle by a failed load.
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        const Slot& slot = SlotOf(kind);
        if (slot.enabled && slot.autoCache && slot.state == AdState::Idle) Load(kind);
    }
}

// Before Initialize the wish is just stored, and Initialize acts on it. Switching it off keeps an
// advert that is already loading or loaded.
void SimulatedAdverts::SetAutoCache(AdKind kind, bool on) {
    SlotOf(kind).autoCache = on;
    if (on && _initialized && SlotOf(kind).enabled && SlotOf(kind).state == AdState::Idle) Load(kind);
}

void SimulatedAdverts::Load(AdKind kind) {
    Slot& slot = SlotOf(kind);
    if (!_initialized || !slot.enabled) {
        return Notify(
            fmt::format("{} cannot load: {}", NameOf(kind), _initialized ? "not enabled" : "not started"),
            [this, kind] {
                if (_listener.loadFailed) _listener.loadFailed(kind, "the service has not started it");
            });
    }
    // A slot that is loading or loaded ignores the call without telling the listener, so a kind
    // has at most one advert in stock.
    if (slot.state != AdState::Idle) return;
    slot.state = AdState::Loading;
    ++slot.debug.loads;
    std::uint64_t serial = ++slot.loadSerial;
    // With no scripted step left, the load succeeds after loadLatency, 800 ms unless changed. A
    // scripted delay beyond loadLimit loses to the deadline: under the 30 s limit, an answer set
    // for 40 s ends as `timed out`. NoAnswer queues no answer, so only the deadline ends that
    // load.
    auto step = slot.fills.Next();
    if (!step) step = ScriptStep<Fill>{Fill{}, _options.loadLatency, 1};
    if (step->outcome.result != Fill::Result::NoAnswer) {
        slot.loadCall = _calls.After(
            step->delay, [this, kind, serial, fill = step->outcome] { LoadAnswered(kind, serial, fill); });
    }
    slot.loadDeadline =
        _calls.Deadline(_options.loadLimit, [this, kind, serial] { LoadTimedOut(kind, serial); });
}

void SimulatedAdverts::LoadAnswered(AdKind kind, std::uint64_t serial, const Fill& fill) {
    Slot& slot = SlotOf(kind);
    // Each load has its own serial, so an answer that belongs to an earlier load, or comes after
    // this one has ended, is dropped.
    if (slot.loadSerial != serial || slot.state != AdState::Loading) return;
    _calls.Cancel(slot.loadDeadline);
    if (fill.result == Fill::Result::NoFill) return LoadFailed(kind, "no fill");
    // The state and the advert are set together, because Show dereferences the advert on the
    // strength of the Loaded state. A ShowFails advert also gets here and counts as a fill; it
    // fails only when shown.
    slot.state = AdState::Loaded;
    slot.ad = fill;
    ++slot.debug.fills;
    slot.expiry = _calls.Deadline(fill.expiresAfter, [this, kind] { Expire(kind); });
    Notify(fmt::format("{} loaded from {}", NameOf(kind), fill.network), [this, kind] {
        if (_listener.loaded) _listener.loaded(kind);
    });
}

void SimulatedAdverts::LoadTimedOut(AdKind kind, std::uint64_t serial) {
    Slot& slot = SlotOf(kind);
    if (slot.loadSerial != serial || slot.state != AdState::Loading) return;
    _calls.Cancel(slot.loadCall);
    LoadFailed(kind, "timed out");
}

// Leaves the slot Idle without retrying, even with auto cache on. The next attempt comes from
// Load, Initialize or SetAutoCache.
void SimulatedAdverts::LoadFailed(AdKind kind, const std::string& error) {
    Slot& slot = SlotOf(kind);
    slot.state = AdState::Idle;
    ++slot.debug.failures;
    slot.debug.lastError = error;
    Notify(fmt::format("{} failed to load: {}", NameOf(kind), error), [this, kind, error] {
        if (_listener.loadFailed) _listener.loadFailed(kind, error);
    });
}

// Concerns stock only: an advert on screen has already left its slot and does not expire.
void SimulatedAdverts::Expire(AdKind kind) {
    Slot& slot = SlotOf(kind);
    if (slot.state != AdState::Loaded) return;
    slot.state = AdState::Idle;
    slot.ad.reset();
    ++slot.debug.expiries;
    Notify(fmt::format("{} expired", NameOf(kind)), [this, kind] {
        if (_listener.expired) _listener.expired(kind);
    });
    if (slot.autoCache) Load(kind);
}

bool SimulatedAdverts::IsLoaded(AdKind kind) const {
    return _initialized && SlotOf(kind).state == AdState::Loaded;
}

// Tests the same conditions as Show. Keep the two in step, or a show promised here will fail
// there.
bool SimulatedAdverts::CanShow(AdKind kind, const std::string& placement) const {
    return IsLoaded(kind) && !_showing && _card != nullptr && !placement.empty();
}

void SimulatedAdverts::Show(AdKind kind, const std::string& placement) {
    Slot& slot = SlotOf(kind);
    std::string problem;
    if (!IsLoaded(kind))
        problem = "no advert is loaded";
    else if (_showing)
        problem = "another advert is showing";
    else if (!_card)
        problem = "there is no advert view";
    else if (placement.empty())
        problem = "the placement is empty";
    if (!problem.empty()) {
        return Notify(fmt::format("{} not shown at {}: {}", NameOf(kind), placement, problem),
                      [this, kind, problem] {
                          if (_listener.showFailed) _listener.showFailed(kind, problem);
                      });
    }
    // The slot is emptied first so that the Load in AfterShow finds it Idle. The expiry timer must
    // be cancelled because Expire looks only at the state: a leftover timer would throw out the
    // next advert loaded into this slot.
    Fill ad = *slot.ad;
    slot.ad.reset();
    slot.state = AdState::Idle;
    _calls.Cancel(slot.expiry);
    // A failed play uses up the advert and adds neither a show nor revenue, but auto cache still
    // fetches the next one.
    if (ad.result == Fill::Result::ShowFails) {
        slot.debug.lastError = "the advert failed to play";
        Notify(fmt::format("{} failed to play at {}", NameOf(kind), placement), [this, kind] {
            if (_listener.showFailed) _listener.showFailed(kind, "the advert failed to play");
        });
        return AfterShow(kind);
    }

    // The serial ties the close callback and the show limit to this card, so a late call from an
    // earlier card is ignored. An interstitial gets 0 seconds, hence no ticks and no reward.
    std::uint64_t serial = ++_showSerial;
    int seconds = kind == AdKind::Rewarded ? _options.rewardedSeconds : 0;
    _showing = Showing{serial, kind, ad, AdCard{kind, placement, seconds, false}, false, 0, 0};
    ++slot.debug.shows;
    slot.debug.revenue += ad.revenue;
    AdRevenue revenue{kind, placement, ad.network, ad.revenue, ad.currency};
    Notify(fmt::format("{} shown at {}", NameOf(kind), placement), [this, kind, placement] {
        if (_listener.shown) _listener.shown(kind, placement);
    });
    Notify(fmt::format("{} revenue {} {}", NameOf(kind), ad.revenue, ad.currency), [this, revenue] {
        if (_listener.revenue) _listener.revenue(revenue);
    });
    if (seconds > 0) _showing->tick = _calls.After(_options.countdownSecond, [this] { Tick(); });
    _showing->deadline = _calls.Deadline(_options.showLimit, [this, serial] {
        if (!_showing || _showing->serial != serial) return;
        if (_card) _card->Dismiss();
        CloseCard();
    });
    AfterShow(kind);
    // Opened last: a view may close the card inside this call.
    _card->Open(_showing->card, [this, serial] {
        if (_showing && _showing->serial == serial) CloseCard();
    });
}

void SimulatedAdverts::AfterShow(AdKind kind) {
    if (SlotOf(kind).autoCache) Load(kind);
}

// From 5 seconds the ticks leave 4, 3, 2, 1 and 0; the fifth marks the reward as earned and queues
// no further tick. The reward is sent at that moment unless the advert has rewardAfterClose, in
// which case CloseCard sends it.
void SimulatedAdverts::Tick() {
    if (!_showing) return;
    AdCard& card = _showing->card;
    --card.secondsLeft;
    if (card.secondsLeft <= 0) {
        card.secondsLeft = 0;
        card.rewardEarned = true;
        _showing->tick = 0;
    } else {
        _showing->tick = _calls.After(_options.countdownSecond, [this] { Tick(); });
    }
    if (card.rewardEarned && !_showing->ad.rewardAfterClose) SendReward();
    // Last, because a view may close the card inside this call.
    if (_card) _card->Update(AdCard(card));
}

// Needs a card in _showing. The flag keeps CloseCard from granting the same reward again.
void SimulatedAdverts::SendReward() {
    _showing->rewardSent = true;
    double amount = _showing->ad.revenue;
    std::string currency = _showing->ad.currency;
    Notify(fmt::format("rewarded finished: {} {}", amount, currency), [this, amount, currency] {
        if (_listener.finished) _listener.finished(amount, currency);
    });
}

// Expects a card in _showing and resets it last, because the reward check still reads it. A reward
// granted after closing is queued behind the `closed` notice.
void SimulatedAdverts::CloseCard() {
    _calls.Cancel(_showing->tick);
    _calls.Cancel(_showing->deadline);
    AdKind kind = _showing->kind;
    Notify(fmt::format("{} closed", NameOf(kind)), [this, kind] {
        if (_listener.closed) _listener.closed(kind);
    });
    // Closed early, the card never earned its reward.
    if (_showing->card.rewardEarned && !_showing->rewardSent) SendReward();
    _showing.reset();
}

// The line is stamped with the UTC time of day: 45,296,000 ms gives `12:34:56`. The oldest lines
// drop out beyond recentCount. The queued function reads _listener when it runs, so a listener set
// in the meantime gets the call.
void SimulatedAdverts::Notify(std::string line, std::function<void()> deliver) {
    auto now = _clock.UtcMilliseconds();
    _recent.push_back(
        fmt::format("{:02}:{:02}:{:02} {}", now / 3'600'000 % 24, now / 60'000 % 60, now / 1000 % 60, line));
    while (_recent.size() > _options.recentCount) _recent.pop_front();
    engine::log::Debug("Adverts: {}", line);
    _calls.After({}, std::move(deliver));
}

AdvertDebugInfo SimulatedAdverts::DebugInfo() const {
    AdvertDebugInfo info;
    info.initialized = _initialized;
    info.hasUserConsent = _hasUserConsent;
    for (const Slot& slot : _slots) {
        AdvertDebugInfo::Kind kind = slot.debug;
        kind.enabled = slot.enabled;
        kind.autoCache = slot.autoCache;
        // Slots never hold Showing; it is worked out here. When the next advert of that kind is
        // already loading or loaded behind the card, that state is reported instead.
        kind.state = _showing && _showing->kind == kind.kind && slot.state == AdState::Idle ? AdState::Showing
                                                                                            : slot.state;
        info.kinds.push_back(std::move(kind));
    }
    info.recent = _recent;
    return info;
}

}  // namespace platform
