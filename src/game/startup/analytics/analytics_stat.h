#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/services/analytics/i_analytics.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Application;
class Clock;
}  // namespace engine
namespace platform {
class IAnalyticsService;
class IAttribution;
class ICrashReporter;
class IDevice;
class IPreferences;
}  // namespace platform

namespace veloria {

class ICredentials;
class IDayNightService;
struct OnCloseButtonPressed;
struct OnDiceResult;
struct OnDialogueSkipClicked;
struct OnDialogueStart;
struct OnLootboxAdded;
struct OnOpenPopupWindow;
struct OnOpenWindow;
struct OnPressBuyButton;
struct OnRateUsResult;
struct OnScandalHappened;
struct OnScandalistCalmedDown;
struct SerializedInfo;

/// A window with tabs names the tab it opened on, for the "view_screen" event.
class IAnalyticsTabbedWindow {
public:
    virtual ~IAnalyticsTabbedWindow() = default;
    [[nodiscard]] virtual std::string AnalyticsTabName() const = 0;
};

/// Where every analytics event of the game goes: it turns the bus's analytics records into events, adds what
/// describes the player and the device, and sends each to the analytics service (as one JSON text) and to
/// the attribution service (as texts). A failure on the way is reported to the crash reporter and never
/// reaches the game. It lives with the start-up scene, for the whole process.
class AnalyticsStat final : public engine::Component, public engine::Updatable, public IAnalytics {
public:
    static constexpr std::string_view PREFS_SESSION_KEY = "session_count";
    using Values = std::map<std::string, AnalyticsValue>;

    struct Services {
        platform::IAnalyticsService& analytics;
        platform::IAttribution& attribution;
        platform::ICrashReporter& crashes;
        const engine::Clock& clock;
        const ICredentials* credentials = nullptr;
        /// The save document being kept now, when there is one.
        std::function<const SerializedInfo*()> currentSave;
        const platform::IDevice* device = nullptr;
        /// Keeps the session counter.
        platform::IPreferences* preferences = nullptr;
        /// Tells when the game loses focus.
        engine::Application* application = nullptr;
        std::string applicationVersion;
        std::string platformName = "Linux";
    };

    AnalyticsStat();
    ~AnalyticsStat() override;
    [[nodiscard]] const char* TypeName() const override { return "AnalyticsStat"; }
    /// Events raised before the services are known are dropped.
    void Configure(Services services);

    /// Sends one event with the common parameters; an empty id sends nothing.
    void Log(const std::string& id, std::optional<Values> values = std::nullopt);

    // IAnalytics
    void SetQueueCountCallback(std::function<std::int32_t()> count, const engine::Lifetime& owner) override;
    void SetToDoListObserver(const engine::ReadOnlyProperty<std::string>& current,
                             const engine::Lifetime& owner) override;
    void SetIncomePerMinute(const engine::ReadOnlyProperty<float>& income,
                            const engine::Lifetime& owner) override;
    /// The day and night of the salon, for "dma"; "day" without one.
    void SetDayNight(const IDayNightService& dayNight, const engine::Lifetime& owner);

    /// The play sessions counted so far, this one included; called whenever a save document is built, with
    /// the save loaded at start-up. It grows by one per run of the program however often the game saves,
    /// and survives the loss of either the save or the preference.
    [[nodiscard]] static std::int32_t GetSessionCount(const SerializedInfo* loadedSave);

    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class T>
    struct Source {
        const T* value = nullptr;
        engine::LifetimeRef owner;
        [[nodiscard]] const T* Get() const { return value && owner.Alive() ? value : nullptr; }
    };

    void AddCommonParameters(Values& values) const;
    void Send(const std::string& id, const Values& values);
    void ReportFailure(const std::string& id, const std::optional<Values>& values, const std::string& error);

    void OnAnalyticsRecord(const OnAnalyticsEvent& record);
    void OnResources(const OnResourceAnalyticsEvent& record);
    void OnOpenWindowRecord(const OnOpenWindow& record);
    void OnOpenPopup(const OnOpenPopupWindow& record);

    std::optional<Services> _services;
    bool _logInEditorConsole = true;
    bool _started = false;
    std::function<std::int32_t()> _queueCountCallback;
    engine::LifetimeRef _queueCountOwner;
    Source<engine::ReadOnlyProperty<float>> _currentIncome;
    Source<engine::ReadOnlyProperty<std::string>> _currentToDoList;
    Source<IDayNightService> _dayNight;
    BOOST_DESCRIBE_CLASS(AnalyticsStat, (), (), (), (_logInEditorConsole))
};

}  // namespace veloria
