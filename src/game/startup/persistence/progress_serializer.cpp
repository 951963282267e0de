/*
 * Gathers the game's progress into one save document and hands a loaded document back to the
 * services that own its parts. Start-up checks that the document's members are owned, restores the
 * wallet and then the parts, and subscribes to gameplay events before opening the ready flag. From
 * then on those triggers lead to Serialize, which builds a fresh JSON snapshot and pushes it to
 * the saves queue. The ready flag and the play-time base are shared through global state, while
 * the hold flag belongs to the serializer and defers ordinary saves during a purchase.
 */
#include "game/startup/persistence/progress_serializer.h"

#include "game/startup/persistence/i_income_summary.h"
#include "game/startup/persistence/i_saved_part.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/helpers/stamps.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/base_window.h"
#include "game/startup/analytics/analytics_stat.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "platform/device.h"

#include <fmt/format.h>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(ProgressSerializer);

namespace {

constexpr std::int32_t kDefaultMaxIdle = 360;
constexpr std::string_view kReloadingState = "ReloadingApplicationState";

// Held globally, not in the serializer, so the static accessors work without an instance and the
// play-time base outlasts a serializer that is replaced.
struct SerializerState {
    engine::Property<bool> isReady{false};
    bool rewardsClaimed = false;
    /// The saved play time when this process first applied a save, and when that was: every upload
    /// replaces the loaded save, so adding this run's time to it again would count it twice.
    std::optional<std::int64_t> durationBase;
    // Device time in milliseconds, whereas durationBase counts seconds. The two are set together.
    std::int64_t durationSince = 0;
};

SerializerState& State() { return engine::Global<SerializerState>::Get(); }

// Converts to 100-nanosecond ticks, 10,000 to a millisecond, and folds the 64 bits into 32 by XOR
// of the halves. Time 0 gives ticks 0x089F7FF5F7B58000, whose halves fold to 0xFF2AFFF5. The
// result can therefore be negative.
std::int32_t SaltOf(std::int64_t unixMilliseconds) {
    constexpr std::int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;
    const auto ticks = static_cast<std::uint64_t>(unixMilliseconds * 10'000 + kTicksToUnixEpoch);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^
                                     static_cast<std::uint32_t>(ticks >> 32));
}

/// Written by the serializer from the wallet, the entitlements, the clock and the device.
constexpr std::array<std::string_view, 22> kOwnMembers{"IsPrioritizedOnServer",
                                                       "LangCode",
                                                       "Salt",
                                                       "CreatedAt",
                                                       "LatestNotificationAt",
                                                       "ApplicationVersion",
                                                       "MinApplicationVersion",
                                                       "Platform",
                                                       "Device",
                                                       "TimeZone",
                                                       "Player",
                                                       "MeanCoins",
                                                       "MeanExp",
                                                       "MaxIdle",
                                                       "FCMIdentifier",
                                                       "CurrentExp",
                                                       "CurrentCoins",
                                                       "MaxExp",
                                                       "LatestReward",
                                                       "ReawardsInARow",
                                                       "AnalyticsData",
                                                       "TutorialLocation"};

/// Owned by the saved parts, in the order a loaded save is handed out: the salon before its services, the
/// settings early so that the sounds of the restore play at the player's volume.
constexpr std::array<std::string_view, 25> kPartMembers{
    "SalonData",          "BoughtServices",    "SoundSettings",
    "BaffsData",          "ShopData",          "ToDoManagerData",
    "CompanyData",        "NotificationsData", "FortuneSpinData",
    "RewardGainedLevels", "GemSpawner",        "DirtManager",
    "LootboxService",     "OffersService",     "FeaturesAvailabilityService",
    "TutorialData",       "ConsumableManager", "DayNightServiceData",
    "MiniGames",          "Influencers",       "BigEvents",
    "ChainedRewards",     "DailyQuestsData",   "DailyRewardsData",
    "IdleServiceData"};

std::string Listed(const std::vector<std::string>& names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

// Matches windows by their TypeName, so renaming one of these types without changing the list
// would stop its closing from saving. A null window does not save.
bool IsSavingWindow(const BaseWindow* window) {
    static constexpr std::array<std::string_view, 4> kWindows{"EquipmentInfoWindow", "MarketPlaceWindow",
                                                              "QuestWindow", "RewardWindow"};
    return window && std::find(kWindows.begin(), kWindows.end(), window->TypeName()) != kWindows.end();
}

}  // namespace

const engine::ReadOnlyProperty<bool>& ProgressSerializer::IsReady() { return State().isReady; }
bool ProgressSerializer::RewardsClaimed() { return State().rewardsClaimed; }
// Closes the gate at once, so saves triggered while the reload runs are dropped instead of
// recording a half-restored game.
void ProgressSerializer::OnReloadStarted() { State().isReady.Set(false); }

// Must run before InitializeSystem, which refuses to start without the services.
void ProgressSerializer::Configure(Services services) { _services.emplace(std::move(services)); }

std::span<const std::string_view> ProgressSerializer::OwnMembers() { return kOwnMembers; }
std::span<const std::string_view> ProgressSerializer::PartMembers() { return kPartMembers; }

// Compares the described members of the document with the two lists, and the part list with the
// actual parts. An empty result means that all is well; otherwise the problems are joined into one
// text. If two parts name MiniGames and none names GemSpawner, it reads "no saved part keeps
// GemSpawner; more than one saved part keeps MiniGames".
std::string ProgressSerializer::CheckOwners(const std::vector<ISavedPart*>& parts) {
    std::map<std::string_view, int> owners;
    std::vector<std::string> unknown;
    for (const ISavedPart* part : parts) {
        if (std::ranges::find(kPartMembers, part->Member()) == kPartMembers.end())
            unknown.emplace_back(part->Member());
        else
            ++owners[part->Member()];
    }
    std::vector<std::string> missing, twice, ownerless;
    // A member added to the document must be given an owner here, or no save loads.
    boost::mp11::mp_for_each<boost::describe::describe_members<SerializedInfo, boost::describe::mod_public>>(
        [&ownerless](auto member) {
            // The names come from the struct's description, so a newly described member is caught
            // here even when no part mentions it.
            const std::string_view name = member.name;
            if (std::ranges::find(kOwnMembers, name) == kOwnMembers.end() &&
                std::ranges::find(kPartMembers, name) == kPartMembers.end())
                ownerless.emplace_back(name);
        });
    for (std::string_view member : kPartMembers) {
        // Indexing the map creates a zero count for a member that no part named, and that zero
        // marks it as missing.
        const int count = owners[member];
        if (count == 0) missing.emplace_back(member);
        if (count > 1) twice.emplace_back(member);
    }
    std::string problem;
    const auto add = [&problem](const char* what, const std::vector<std::string>& names) {
        if (names.empty()) return;
        if (!problem.empty()) problem += "; ";
        problem += what + Listed(names);
    };
    add("the save document's members have no owner: ", ownerless);
    add("no saved part keeps ", missing);
    add("more than one saved part keeps ", twice);
    add("saved parts keep what the save document has no member for: ", unknown);
    return problem;
}

// The order matters: ownership is checked before any progress is handed out, and the parts are
// restored before events can trigger a save. A failed check returns false before the loaded save
// is touched.
bool ProgressSerializer::InitializeSystem() {
    if (!_services) {
        engine::log::Error("The progress serializer cannot start: its services were not bound (see above)");
        return false;
    }
    // An unset callback gives an empty list, which the check below reports as 25 missing parts, so
    // the start fails instead of running with nothing to save.
    std::vector<ISavedPart*> parts = _services->parts ? _services->parts() : std::vector<ISavedPart*>{};
    if (const std::string problem = CheckOwners(parts); !problem.empty()) {
        engine::log::Error("The save cannot be loaded: {}", problem);
        return false;
    }
    // Puts the parts in list order, whatever order they were registered in. The search cannot
    // miss, because CheckOwners has already refused unknown members.
    std::ranges::sort(parts, {}, [](const ISavedPart* part) {
        return std::ranges::find(kPartMembers, part->Member()) - kPartMembers.begin();
    });
    _parts = std::move(parts);
    // No daily-rewards reply is asked for at start-up, so there is none to copy.
    State().rewardsClaimed = true;
    // Set before the parts go out: a save between here and the loading screen's end keeps the loaded first
    // sign-in, tutorial location and advert count.
    _services->saves.UseLoadedSave();
    Deserialize();
    // Taken once per process. A second start after a reload keeps the first base, since the newer
    // save already contains this run's time.
    if (!State().durationBase) TakePlayTimeBase();
    EventsHolder<veloria::OnCustomerPaidOff>::Subscribe(*this, &ProgressSerializer::OnCustomerPaidOff);
    EventsHolder<veloria::OnChangeEquipmentSkin>::Subscribe(*this,
                                                            &ProgressSerializer::OnChangeEquipmentSkin);
    EventsHolder<veloria::OnNeedsToSave>::Subscribe(*this, &ProgressSerializer::OnNeedsToSave);
    // A cut-scene dialogue's start and end are saved: what the scene granted is never lost.
    EventsHolder<veloria::OnStartEpisode>::Subscribe(
        *this, std::function([this](const veloria::OnStartEpisode&) { OnGameplayTrigger(); }));
    EventsHolder<veloria::OnEndEpisode>::Subscribe(
        *this, std::function([this](const veloria::OnEndEpisode&) { OnGameplayTrigger(); }));
    EventsHolder<veloria::OnTutorialProgress>::Subscribe(*this, &ProgressSerializer::OnTutorialProgress);
    EventsHolder<veloria::OnCloseWindow>::Subscribe(*this, &ProgressSerializer::OnCloseWindow);
    EventsHolder<veloria::OnAddArea>::Subscribe(*this, &ProgressSerializer::OnAddArea);
    EventsHolder<veloria::OnEquipmentPlaced>::Subscribe(*this, &ProgressSerializer::OnEquipmentPlaced);
    if (_services->stateMachine) {
        // The state is recognised by its name, so kReloadingState must match what StateName
        // returns. The handler uses static state alone and captures no serializer.
        _services->stateMachine->CurrentState().SubscribeChanges(*this, [](ApplicationState* const& state) {
            if (state && state->StateName() == kReloadingState) OnReloadStarted();
        });
    }
    // Comes last, because an open gate lets Serialize write a snapshot, and before this point the
    // parts might not hold the restored progress yet.
    State().isReady.Set(true);
    return true;
}

// Pairs the saved play time, or 0 for a new player, with the present device time. Changing one
// without the other would count time twice or lose it.
void ProgressSerializer::TakePlayTimeBase() {
    if (!_services) return;
    const auto& loaded = _services->database.CurrentlyLoadedSave();
    State().durationBase = loaded ? loaded->AnalyticsData.GameDuration : 0;
    State().durationSince = GameClock::DeviceNow();
}

void ProgressSerializer::OnDestroy() { State().isReady.Set(false); }

// Skips the save while the salon has no places or the player has no experience, so an untouched
// new game does not produce a snapshot.
void ProgressSerializer::OnGameplayTrigger() {
    const bool hasPlaces = _services && _services->hasPlaces && _services->hasPlaces();
    if (hasPlaces && PlayerData::CurrentExperience() > 0) Serialize();
}

// Passes through the normal gate, so while a hold is active this does nothing and the progress
// waits for SaveHeld.
void ProgressSerializer::SaveAfterStorePurchase() { Serialize(); }

// Ends the hold and pushes directly, bypassing Serialize. The hold is released even when the save
// is refused; in that case the callback gets false at once, otherwise it goes along with the
// snapshot to the queue.
void ProgressSerializer::SaveHeld(std::function<void(bool written)> written) {
    _holding = false;
    if (!IsReady().Value() || !_services) {
        if (written) written(false);
        return;
    }
    _services->saves.Push(CreateJsonSnapshot(), std::move(written));
}

// Reads and clears the flag in one step, so all changes marked since the last call share one
// snapshot. A change made while the salon has no places is dropped, not kept for a later frame.
void ProgressSerializer::OnLateUpdate() {
    if (!std::exchange(_salonChanged, false)) return;
    if (_services && _services->hasPlaces && _services->hasPlaces()) Serialize();
}

void ProgressSerializer::OnCloseWindow(const veloria::OnCloseWindow& closed) {
    if (IsSavingWindow(closed.Window)) Serialize();
}

// The common gate for ordinary saves: nothing is queued during a hold, before the restore is done
// or without services.
void ProgressSerializer::Serialize() {
    // A held save is taken by the purchase's own save, which comes after every grant.
    if (_holding || !IsReady().Value() || !_services) return;
    _services->saves.Push(CreateJsonSnapshot());
}

void ProgressSerializer::Deserialize() {
    if (!_services) return;
    const auto& loaded = _services->database.CurrentlyLoadedSave();
    if (!loaded) {
        // A new player: the wallet keeps its start, the other parts set up their own.
        const SerializedInfo empty;
        // The parts receive a reference to a local document that dies on return, so a part must
        // copy what it wants to keep.
        for (ISavedPart* part : _parts) part->ReadFrom(empty);
        return;
    }
    // A loaded save is applied only when there is a user ID. Without one, the wallet and the parts
    // are given a default document instead.
    if (!_services->credentials.UserID().empty())
        Deserialize(*loaded);
    else
        Deserialize(SerializedInfo{});
}

void ProgressSerializer::Deserialize(const SerializedInfo& save) {
    State().rewardsClaimed = false;
    if (!_services) return;
    // The wallet goes first, so a part that looks at PlayerData while reading sees the restored
    // figures.
    PlayerData::Deserialize(_services->levels, save.Player ? &*save.Player : nullptr);
    for (ISavedPart* part : _parts) part->ReadFrom(save);
}

// Draws on two earlier documents: the loaded save supplies the notification time, session count
// and minimum version, while the queue's current save supplies the first sign-in, advert count,
// rating data and tutorial location. Either may be absent, and each of these fields has its own
// fallback.
SerializedInfo ProgressSerializer::CreateSnapshot() {
    if (!_services) return {};
    auto& state = State();
    const std::int64_t now = GameClock::DeviceNow();
    const std::int64_t begin = GameClock::TimeAtBegin().value_or(now);
    const auto& loaded = _services->database.CurrentlyLoadedSave();
    const auto& current = _services->saves.CurrentlySave();

    SerializedInfo save;
    save.IsPrioritizedOnServer = false;
    if (auto* localization = Localization::Instance())
        save.LangCode = std::string(localization->CurrentLanguageString());
    save.Salt = SaltOf(now);
    save.CreatedAt = now;
    save.LatestNotificationAt = loaded ? loaded->LatestNotificationAt : 0;
    save.Player = PlayerData::Serialize();
    save.MeanCoins = _services->income.MeanCoins();
    save.MeanExp = _services->income.MeanExp();
    const std::int32_t idleCap = _services->bills.MaxIdleMinutes();
    // A cap of zero or less means that none is set, and 360 minutes is written instead.
    save.MaxIdle = idleCap > 0 ? idleCap : kDefaultMaxIdle;
    save.FCMIdentifier = _services->credentials.FCMToken();
    save.CurrentCoins = PlayerData::SoftMoney();
    save.CurrentExp = PlayerData::CurrentExperience();
    save.MaxExp = PlayerData::MaxForCurrentLevel();
    save.LatestReward = begin;
    save.ReawardsInARow = 0;
    save.ApplicationVersion = _services->database.ApplicationVersion();
    save.Platform = "Android";
    if (_services->device)
        save.Device = _services->device->DeviceName() + " - " + _services->device->DeviceModel();
    save.TimeZone = GetTimeZoneOrDefault(GameClock::DeviceClock());

    // A first sign-in of 0 counts as unset and takes the session's start. Once recorded, it is
    // copied from snapshot to snapshot and must not be recomputed.
    auto& analytics = save.AnalyticsData;
    analytics.FirstSignIn =
        current && current->AnalyticsData.FirstSignIn != 0 ? current->AnalyticsData.FirstSignIn : begin;
    if (current) {
        analytics.AdsWatchedCount = current->AnalyticsData.AdsWatchedCount;
        analytics.RateData = current->AnalyticsData.RateData;
    }
    analytics.SessionCount = AnalyticsStat::GetSessionCount(loaded ? &*loaded : nullptr);
    if (!state.durationBase) TakePlayTimeBase();
    // With a base of 3600 seconds and 90,500 milliseconds elapsed, the total is 3690. The lower
    // bound of 0 keeps a device clock that was set back from shrinking the saved time.
    analytics.GameDuration =
        state.durationBase.value_or(0) + std::max<std::int64_t>(0, (now - state.durationSince) / 1000);

    save.MinApplicationVersion = loaded && !loaded->MinApplicationVersion.empty()
                                     ? loaded->MinApplicationVersion
                                     : _services->database.ApplicationVersion();
    // Without an earlier location the tutorial is written as completed, so a missing entry does
    // not read as an unfinished tutorial.
    if (current && current->TutorialLocation)
        save.TutorialLocation = current->TutorialLocation;
    else
        save.TutorialLocation = SerializableTutorialLocation{.IsCompleted = true};
    // The parts write last, into the same document, so a part that touched a member set above
    // would overwrite it.
    for (const ISavedPart* part : _parts) part->WriteTo(save);
    return save;
}

std::string ProgressSerializer::CreateJsonSnapshot() {
    if (!_services) return {};
    // Without a developer configuration the output is pretty-printed.
    const bool pretty = !_services->devConfig || _services->devConfig->PrettyPrintSave();
    return WriteSave(CreateSnapshot(), {.prettyPrint = pretty});
}

// Returns false when the caller must not go on to reload: services are missing, the serializer is
// not ready or the connection is down. Unlike Serialize, it waits on the queue's ForcePush and
// does not look at the hold.
engine::Task<bool> ProgressSerializer::AsyncSerialize() {
    if (!_services) co_return false;
    const bool online = co_await _services->connection.CheckConnection({});
    // Checked after the wait, because a reload may have closed the gate while the connection check
    // was pending.
    if (!IsReady().Value()) co_return false;
    if (!online) {
        // The local file still gets the progress; the caller must not reload over an unsaved cloud.
        Serialize();
        _services->connection.ShowNotification(_services->quit, {});
        co_return false;
    }
    // The snapshot is built here, not before the connection check, so it includes progress made
    // during that wait.
    co_await _services->saves.ForcePush(CreateJsonSnapshot());
    co_return true;
}

}  // namespace veloria
