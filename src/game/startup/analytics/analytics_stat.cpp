/*
 * Turns game events into analytics events and sends each to both the analytics and the attribution
 * service. Bus records subscribed in OnCreate, along with the component's own start, focus and
 * quit events, all go through Log, which adds the common parameters and then calls Send; an
 * exception on that path becomes a crash report. Other systems lend their live values through the
 * Set methods, paired with an owner's weak lifetime. Session counting stands apart and uses
 * process-wide state.
 */
#include "game/startup/analytics/analytics_stat.h"

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/data/json_value.h"
#include "engine/scene/node.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/services/remote_config/remote_config.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/reports.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace veloria {

VELORIA_COMPONENT(AnalyticsStat);

namespace {

// Kept for the whole process and not in the component, so the session is counted once even if the
// component is created again.
struct SessionState {
    platform::IPreferences* preferences = nullptr;
    bool sessionPointerIncreased = false;
};

SessionState& Session() { return engine::Global<SessionState>::Get(); }

constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

/// A unix stamp in milliseconds as an ISO 8601 UTC date-time; 0 is the earliest date, 1 January of year 1.
std::string IsoDateTime(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    if (unixMilliseconds == 0) return "0001-01-01T00:00:00.000Z";
    const sys_time<milliseconds> time{milliseconds(unixMilliseconds)};
    // Rounding down keeps the time of day from going negative before 1970. For example, 86401500
    // splits into 2 January 1970 and 1500 ms, giving "1970-01-02T00:00:01.500Z", and -1 gives
    // "1969-12-31T23:59:59.999Z".
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

/// Decimal numbers are written the same in every culture: with a full stop.
std::string DecimalText(double value) {
    std::string text = fmt::format("{}", value);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// The plain-text form for the attribution service. Bool and double have branches of their own
// because std::to_string would write true as "1" and 2.5 as "2.500000"; the remaining number types
// reach the last branch.
std::string Text(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                return DecimalText(v);
            } else {
                return std::to_string(v);
            }
        },
        value.Get());
}

// Keeps the value's type, so a count of 3 is a number in the JSON while Text makes it "3".
engine::JsonValue Json(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return engine::JsonValue(v); }, value.Get());
}

// The node's name serves as the window's id in analytics, so renaming the node changes the
// reported id. A null window gives an empty id.
std::string WindowName(const BaseWindow* window) { return window ? window->GetNode().Name() : std::string(); }

}  // namespace

AnalyticsStat::AnalyticsStat() = default;
AnalyticsStat::~AnalyticsStat() = default;

void AnalyticsStat::Configure(Services services) {
    // GetSessionCount reads the preferences from here, so it sees the stored count only once this
    // has run.
    Session().preferences = services.preferences;
    if (services.application) {
        // Losing focus is reported; getting it back sends nothing.
        services.application->FocusChanged.Subscribe(*this, [this](bool focused) {
            if (!focused) Log("unfocused");
        });
    }
    // Moved last, since the lines above still read from the argument. Until this is set, Log drops
    // every event.
    _services.emplace(std::move(services));
}

void AnalyticsStat::OnCreate() {
    // These records bring their own event id and values. The narrower records below are given
    // their ids and parameter names here.
    EventsHolder<OnAnalyticsEvent>::Subscribe(*this, &AnalyticsStat::OnAnalyticsRecord);
    EventsHolder<OnResourceAnalyticsEvent>::Subscribe(*this, &AnalyticsStat::OnResources);
    EventsHolder<veloria::OnOpenWindow>::Subscribe(*this, &AnalyticsStat::OnOpenWindowRecord);
    EventsHolder<OnOpenPopupWindow>::Subscribe(*this, &AnalyticsStat::OnOpenPopup);
    EventsHolder<OnDialogueSkipClicked>::Subscribe(
        *this,
        std::function([this](const OnDialogueSkipClicked& r) { Log("skip_button", Values{{"id", r.Id}}); }));
    EventsHolder<OnDialogueStart>::Subscribe(*this, std::function([this](const OnDialogueStart& r) {
        Log("view_cat_scene", Values{{"id", r.Id}});
    }));
    EventsHolder<OnCloseButtonPressed>::Subscribe(*this, std::function([this](const OnCloseButtonPressed& r) {
        Log("close_button", Values{{"id", WindowName(r.Window)}});
    }));
    EventsHolder<OnPressBuyButton>::Subscribe(*this, std::function([this](const OnPressBuyButton& r) {
        Log("pay_button", Values{{"id", r.Product}, {"via", r.Source}, {"subsource", r.Subsource}});
    }));
    EventsHolder<OnDiceResult>::Subscribe(*this, std::function([this](const OnDiceResult& r) {
        // A roll of 4 or more is "good"; 3 is still "bad".
        Log("threw_dice", Values{{"result", r.Result > 3 ? "good" : "bad"}});
    }));
    EventsHolder<OnRateUsResult>::Subscribe(*this, std::function([this](const OnRateUsResult& r) {
        Log("rate_us_result", Values{{"result", r.Result}});
    }));
    EventsHolder<OnScandalHappened>::Subscribe(*this, std::function([this](const OnScandalHappened&) {
        Log("scandalist", Values{{"result", "start"}});
    }));
    EventsHolder<OnScandalistCalmedDown>::Subscribe(
        *this, std::function(
                   [this](const OnScandalistCalmedDown&) { Log("scandalist", Values{{"result", "calm"}}); }));
    EventsHolder<OnLootboxAdded>::Subscribe(*this, std::function([this](const OnLootboxAdded& r) {
        // A type outside the described enum values is reported as "lootbox_None".
        const char* type = boost::describe::enum_to_string(r.Type, "None");
        Log("resources_gained", Values{{"count", 1},
                                       {"resource", fmt::format("lootbox_{}", type)},
                                       {"source", r.Source},
                                       {"sub_source", ""}});
    }));
}

void AnalyticsStat::OnUpdate() {
    // "app_start" waits for the first frame, when every start-up object exists.
    if (_started) return;
    // Services must be configured by this frame: Log drops the event without them, and with the
    // mark set it is not tried again.
    _started = true;
    Log("app_start");
}

void AnalyticsStat::OnDestroy() {
    // Cleared before "quit" is logged, so that the last event reports an income of 0 and an empty
    // to-do list instead of reading other objects during teardown.
    _currentIncome = {};
    _currentToDoList = {};
    Log("quit");
}

void AnalyticsStat::SetQueueCountCallback(std::function<std::int32_t()> count,
                                          const engine::Lifetime& owner) {
    // A later call replaces the earlier callback and its owner. The owner is held weakly, so this
    // component does not keep it alive.
    _queueCountCallback = std::move(count);
    _queueCountOwner = owner.Weak();
}

void AnalyticsStat::SetToDoListObserver(const engine::ReadOnlyProperty<std::string>& current,
                                        const engine::Lifetime& owner) {
    // The property's address is kept, not its value, so each event reads what is current when it
    // is sent.
    _currentToDoList = {&current, owner.Weak()};
}

void AnalyticsStat::SetIncomePerMinute(const engine::ReadOnlyProperty<float>& income,
                                       const engine::Lifetime& owner) {
    _currentIncome = {&income, owner.Weak()};
}

void AnalyticsStat::SetDayNight(const IDayNightService& dayNight, const engine::Lifetime& owner) {
    _dayNight = {&dayNight, owner.Weak()};
}

// ---- the bus's records
// -------------------------------------------------------------------------------------

void AnalyticsStat::OnAnalyticsRecord(const OnAnalyticsEvent& record) {
    // A record raised with no values stays without them until the common parameters are added.
    Log(record.id, record.values.empty() ? std::nullopt : std::optional(Values(record.values)));
}

// One record can become up to six events, one for each resource. With 5 gems and 2 tickets it
// sends two "resources_gained" events that share the same source and sub-source.
void AnalyticsStat::OnResources(const OnResourceAnalyticsEvent& record) {
    const auto gained = [&](std::string_view resource, double count) {
        // Zero and negative amounts send nothing, so spending does not appear as a gain.
        if (count <= 0) return;
        Log("resources_gained", Values{{"count", count},
                                       {"resource", resource},
                                       {"source", record.Source},
                                       {"sub_source", record.SubSource}});
    };
    gained("gems", record.HardAmount);
    gained("exp", record.ExperienceAmount);
    gained("tickets", record.AdTickets);
    gained("eventStars", record.EventStars);
    gained("eventTickets", record.EventTickets);
    // The influencer's id itself is the resource name, with a count of 1.
    if (!record.InfluencerId.empty()) gained(record.InfluencerId, 1);
}

void AnalyticsStat::OnOpenWindowRecord(const OnOpenWindow& record) {
    std::string tab;
    // The cast gives null for a window without tabs, and for a null window too; the tab is then
    // sent empty.
    if (const auto* tabbed = dynamic_cast<const IAnalyticsTabbedWindow*>(record.Window))
        tab = tabbed->AnalyticsTabName();
    Log("view_screen", Values{{"id", WindowName(record.Window)},
                              {"via", record.Source.empty() ? std::string("button") : record.Source},
                              {"sub_source", tab}});
}

void AnalyticsStat::OnOpenPopup(const OnOpenPopupWindow& record) {
    Log("view_screen", Values{{"id", WindowName(record.Window)},
                              {"via", record.Source.empty() ? std::string("button") : record.Source}});
}

// ---- sending
// -----------------------------------------------------------------------------------------------

void AnalyticsStat::Log(const std::string& id, std::optional<Values> values) {
    // An event without an id, or raised before Configure, is dropped silently.
    if (id.empty() || !_services) return;
    // Standard exceptions are caught here so that a fault in analytics does not break the gameplay
    // code that raised the event.
    try {
        // A copy is extended, so ReportFailure can still show just what the raiser passed.
        Values all = values.value_or(Values{});
        AddCommonParameters(all);
        Send(id, all);
    } catch (const std::exception& error) {
        ReportFailure(id, values, error.what());
    }
}

// Fills in whatever the raiser left out, so the order of the calls does not override a given
// value. Each value is still worked out even when its key is already taken. Needs the services,
// which Log has checked.
void AnalyticsStat::AddCommonParameters(Values& values) const {
    const Services& services = *_services;
    const std::int64_t now = services.clock.UtcMilliseconds();
    // A value the raiser gave wins.
    const auto add = [&values](const char* key, auto&& value) {
        values.try_emplace(key, AnalyticsValue(std::forward<decltype(value)>(value)));
    };
    add("event_dt", IsoDateTime(now));
    add("uuid", services.credentials ? services.credentials->UserID() : std::string());
    add("attribution_id", services.attribution.AttributionId());
    add("platform", services.platformName);
    add("currency_bitcoin", PlayerData::SoftMoney());
    add("currency_crystal", PlayerData::HardMoney());
    add("currency_stars", PlayerData::CurrentExperience());
    // The owner is checked before the callback is called, because the callback may reach into an
    // object that is gone. The queue then counts as 0.
    const bool queueAlive = _queueCountCallback && _queueCountOwner.Alive();
    add("currency_queue", queueAlive ? _queueCountCallback() : 0);
    // With the default rounding mode an income of 2.5 is sent as 2 and 3.5 as 4. Without a source
    // the income is 0.
    const auto* income = _currentIncome.Get();
    // Halves round to even.
    add("currency_income", income ? static_cast<std::int64_t>(std::nearbyint(income->Value())) : 0);
    const auto* toDoList = _currentToDoList.Get();
    add("current_todolist", toDoList ? toDoList->Value() : std::string());
    // The camera zoom is sent as text under this key, also in the JSON.
    add("placement", DecimalText(InputController::CurrentZoom()));
    const auto* dayNight = _dayNight.Get();
    // With no day and night service the value is "day".
    add("dma", !dayNight || dayNight->IsDay().Value() ? "day" : "night");
    if (const Localization* localization = Localization::Instance())
        add("language", std::string(localization->CurrentLanguageString()));
    // The test and its group go out as a pair. They are added when remote config has both, and a
    // raiser's own "ab_test" suppresses both, so its test is not joined to a group from elsewhere.
    if (!values.contains("ab_test")) {
        const auto tests = RemoteConfig::TryGetValue("groupTests");
        const auto group = RemoteConfig::TryGetValue(RemoteConfig::GroupKey);
        if (tests && group) {
            add("ab_test", tests->text);
            add("ab_variations", group->text);
        }
    }
    add("app_version", services.applicationVersion);
    if (services.device)
        add("device_model", services.device->DeviceName() + " - " + services.device->DeviceModel());
    const SerializedInfo* save = services.currentSave ? services.currentSave() : nullptr;
    // The parameters below need a save, so events sent before one is available go without them.
    if (!save) return;
    // A new player's first sign-in is this run's start, which the first save writes down.
    const std::int64_t install = save->AnalyticsData.FirstSignIn != 0
                                     ? save->AnalyticsData.FirstSignIn
                                     : GameClock::TimeAtBegin().value_or(now);
    add("install_dt", IsoDateTime(install));
    add("min_app_version",
        save->MinApplicationVersion.empty() ? services.applicationVersion : save->MinApplicationVersion);
    // Full spans of 24 hours, not calendar days: 36 hours are 129600000 ms, and dividing by
    // 86400000 gives 1.
    add("days_since_install", (now - install) / kMillisecondsPerDay);
    // Sent counting from one, so a CurrentLevel of 0 is reported as 1.
    add("user_level", PlayerData::CurrentLevel() + 1);
}

// Builds both forms in one pass: a JSON object with typed values for analytics and a map of texts
// for attribution. The console switch affects the log line alone; both services have been called
// by then.
void AnalyticsStat::Send(const std::string& id, const Values& values) {
    const Services& services = *_services;
    engine::JsonValue json = engine::JsonValue::Object{};
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values) {
        json.Add(key, Json(value));
        texts.try_emplace(key, Text(value));
    }
    services.analytics.LogEvent(id, engine::WriteJson(json));
    services.attribution.TrackEvent(id, texts);
    if (!_logInEditorConsole) return;
    std::string line = "[AnalyticsEvent] Event: " + id;
    for (const auto& [key, text] : texts) line += "\n" + key + " : " + text;
    engine::log::Info("{}", line);
}

void AnalyticsStat::ReportFailure(const std::string& id, const std::optional<Values>& values,
                                  const std::string& error) {
    const std::string user = _services->credentials ? _services->credentials->UserID() : std::string();
    std::string text = fmt::format("User {} has an exc on event {}:\n {}", user, id, error);
    // Empty when the event was raised without values, in which case the report has just the user,
    // the event and the error.
    if (values) {
        for (const auto& [key, value] : *values)
            text += key.empty() ? std::string("null key") : fmt::format("{}:{}", key, Text(value));
    }
    _services->crashes.Log(text);
    _services->crashes.RecordError("Exception to handle analytics NRE", "AnalyticsStat", error);
}

// ---- sessions
// ----------------------------------------------------------------------------------------------

std::int32_t AnalyticsStat::GetSessionCount(const SerializedInfo* loadedSave) {
    SessionState& session = Session();
    // -1 stands for nothing stored, so the first call without a save gives -1 + 1 = 0.
    const std::int64_t stored =
        session.preferences ? session.preferences->GetInt(PREFS_SESSION_KEY, -1) : std::int64_t{-1};
    std::int64_t counter = 0;
    if (loadedSave) {
        // The larger count wins, so a save that lags behind does not turn the count back: 5 in the
        // save and 7 in the preferences continue as 8.
        counter = std::max<std::int64_t>(loadedSave->AnalyticsData.SessionCount, stored);
        // A save with no sessions counted yet starts at 1, whether or not this process has already
        // raised the count. This covers a first launch where a call without a save stored 0
        // earlier.
        if (counter == 0)
            counter = 1;
        else if (!session.sessionPointerIncreased)
            ++counter;
    } else {
        counter = stored + (session.sessionPointerIncreased ? 0 : 1);
    }
    // Later calls in the same process no longer add one. After 8 was stored, a second call with
    // the same save takes the larger of 5 and 8 and returns 8.
    session.sessionPointerIncreased = true;
    if (session.preferences) {
        session.preferences->SetInt(PREFS_SESSION_KEY, counter);
        // Saved at once, so the count does not depend on the process ending in an orderly way.
        session.preferences->Save();
    }
    return static_cast<std::int32_t>(counter);
}

}  // namespace veloria
