/*
 * Opens the game's popups from a page of buttons, with sample data in place of the game's
 * services. OnStart does it all in a fixed order: it settles the localization, creates the
 * samples, binds them into a container, builds it, injects each popup found in the loaded scenes
 * and subscribes the buttons. Some buttons call a popup directly through a pointer found at start;
 * others raise an event through EventsHolder and hold no popup pointer. The samples, the container
 * and the window queue are members because popups and button handlers go on using them after
 * OnStart returns.
 */
#include "game/devtools/gallery/popups_gallery.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/gallery/gallery_services.h"
#include "game/devtools/gallery/hud_gallery.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "game/hud/popups/ads/ads_integration_popup.h"
#include "game/hud/popups/cleaning/clean_reward_popup.h"
#include "game/hud/popups/cleaning/i_cleaning_session.h"
#include "game/hud/popups/daynight/day_night_popup.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/hud/popups/language/select_language_window.h"
#include "game/hud/popups/rate/rate_us_popup.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/hud/popups/rename/rename_window.h"
#include "game/hud/popups/rewards/custom_reward_window.h"
#include "game/hud/popups/rewards/generic_reward_popup.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "game/hud/popups/small/migration_reward_popup.h"
#include "game/hud/popups/small/slider_info_window.h"
#include "game/hud/popups/tooltip/ui_tooltip.h"
#include "platform/desktop_device.h"
#include "platform/memory_preferences.h"
#include "platform/services.h"

#include <map>

namespace veloria {

VELORIA_COMPONENT(PopupsGallery);

namespace {

/// The gallery keeps its language choice for the session only.
using SessionPreferences = platform::MemoryPreferences;

/// A finished to-do list worth coins and gems, as the quests window would hand it to the reward popup.
class SampleList : public ICustomRewardObject, public ICustomCollectableService {
public:
    bool IsToDoList() const override { return false; }
    std::string RewardSubSource() const override { return "gallery"; }
    int GetADMultiplyWatchCost() const override { return 1; }
    int GetHardMultiplyCost() const override { return 10; }
    void Collect(ICustomRewardObject&) override {}
    // The amounts are scaled in double and the cast drops any fraction. A multiplier of 2 gives
    // 3000 Soft and 40 Hard; 1.5 gives 2250 and 30.
    std::vector<RewardConfig> GetRewardValue(ICustomRewardObject&, double multiplier) override {
        auto reward = [multiplier](RewardType type, double amount) {
            return RewardConfig(type, std::nullopt, std::nullopt,
                                static_cast<std::int64_t>(amount * multiplier), 0, std::nullopt, false);
        };
        return {reward(RewardType::Soft, 1500), reward(RewardType::Hard, 20)};
    }
};

/// A night with four minutes and a half to go.
class SampleNight : public INightSkip {
public:
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return _isDay; }
    const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override { return _counter; }
    int LeftStateTimeInSeconds() const override { return 270; }
    std::int64_t GetSpeedupHardCost() const override { return 18; }
    // Both ways to end the night refuse, and nothing here changes _isDay, so the sample stays at
    // night however often the popup is used.
    bool TryForceStartDay() override { return false; }
    bool TryPurchaseDay() override { return false; }

private:
    engine::Property<bool> _isDay{false};
    engine::Property<TimeSpan> _counter{TimeSpan{0}};
};

/// A zone cleaned under a coin buff of 2.
class SampleCleaning : public ICleaningSession {
public:
    std::int64_t CleanupReward() const override { return 150; }
    float SoftMultiplier() const override { return 1; }
    float CoinBuffMultiplier() const override { return 2; }
    bool IsAbleToOpenShop() const override { return true; }
    void AddRegularLootbox() override {}
    void FinishCleaningMode() override {}
};

/// Adverts as the gallery has them: none to play, so an advert counts as watched at once.
class SampleAdverts : public IRewardedAdverts {
public:
    // The success callback runs before this call returns, so a caller must have its state ready
    // beforehand. The failure callback is left unnamed because it is never called. No ad ticket is
    // spent here.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>, std::string_view) override {
        if (onSuccess) onSuccess();
    }
    void ShowInterstial(std::string_view) override {}
};

/// The page has no counters for the currencies to fly to.
class SampleFlights : public ICurrencyFlights {
public:
    void Play(CurrencyType, engine::Vec2) override {}
};

/// A regular box of coins, gems and experience.
class SampleBox : public ILootboxContents {
public:
    // The box type is ignored: every type holds the same three rewards.
    std::vector<RewardConfig> Contents(LootBoxType) const override {
        auto reward = [](RewardType type, std::int64_t amount) {
            return RewardConfig(type, std::nullopt, std::nullopt, amount, 0, std::nullopt, false);
        };
        return {reward(RewardType::Soft, 2500), reward(RewardType::Hard, 5),
                reward(RewardType::Experience, 30)};
    }
};

}  // namespace

// Members are destroyed in reverse order, so the container, being last, goes before the samples
// bound into it. Add new samples above it.
struct PopupsGallery::Samples {
    SampleBox box;
    SampleList list;
    SampleNight night;
    SampleCleaning cleaning;
    SampleAdverts adverts;
    SampleFlights flights;
    ProductionDevConfig devConfig;
    GalleryBills bills;
    GalleryAccount account;
    GalleryConnection connection;
    GalleryConsent consent;
    GalleryLegalPages pages;
    GallerySaving saving;
    GalleryFlow flow;
    engine::Container container;
};

// Defaulted here, where Samples is complete, as destroying the unique_ptr to it requires.
PopupsGallery::PopupsGallery() = default;
PopupsGallery::~PopupsGallery() = default;

// A false result has two meanings, told apart by the error string: left untouched, the key is not
// one handled here; filled in, the key is known but there is no content library to resolve it
// against. With a root of "content", the value "ui" gives "content/ui".
bool PopupsGallery::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    if (key != "texts") return false;
    if (!context.library) {
        error = "no content folder for the texts";
        return false;
    }
    _textFolder = context.library->Root() + "/" + std::string(value);
    return true;
}

// Looks through every loaded scene, testing each root by name before searching below it. A node
// with the right name but no T does not end the search; it goes on with the next root. The result
// is null when nothing matches, and callers have to check for that.
template <class T>
T* PopupsGallery::FindWindow(std::string_view name) const {
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded()) {
        for (const auto& root : scene->Roots()) {
            engine::Node* node = root->Name() == name ? root.get() : root->FindDeep(name);
            if (auto* window = node ? node->GetComponent<T>() : nullptr) return window;
        }
    }
    return nullptr;
}

// Searches only below the page's own node, unlike FindWindow. If the button is missing the action
// is dropped without a log entry, so a renamed button simply does nothing.
void PopupsGallery::OnButton(std::string_view name, std::function<void()> action) {
    engine::Node* node = GetNode().FindDeep(name);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (button) button->Clicked.Subscribe(*this, std::move(action));
}

void PopupsGallery::OnStart() {
    Localization* localization = Localization::Instance();
    // A Localization that already exists is used as it is. Otherwise, given a text folder, the
    // page makes its own in English. The preferences are created first because the Localization
    // constructor is given them.
    if (!localization && !_textFolder.empty()) {
        _preferences = std::make_unique<SessionPreferences>();
        _localization = std::make_unique<Localization>(LocalizationContainer::LoadFolder(_textFolder),
                                                       *_preferences, "en");
        localization = _localization.get();
    }
    _queue = std::make_unique<DeferredWindowsService>(GetRuntime().GetScheduler());
    // The samples must exist before the container is touched, as it is one of their members.
    _samples = std::make_unique<Samples>();
    // The scene has no installers: the page binds its samples, and each popup is injected from them.
    engine::Container& container = _samples->container;
    container.Bind<DeferredWindowsService>().As<IDeferredWindowsService>().FromInstance(*_queue);
    container.Bind<SampleNight>().As<INightSkip>().FromInstance(_samples->night);
    container.Bind<SampleCleaning>().As<ICleaningSession>().FromInstance(_samples->cleaning);
    container.Bind<SampleBox>().As<ILootboxContents>().FromInstance(_samples->box);
    container.Bind<SampleAdverts>().As<IRewardedAdverts>().FromInstance(_samples->adverts);
    container.Bind<SampleFlights>().As<ICurrencyFlights>().FromInstance(_samples->flights);
    container.Bind<ProductionDevConfig>().As<IDevConfig>().FromInstance(_samples->devConfig);
    container.Bind<GalleryBills>().As<IBillsData>().FromInstance(_samples->bills);
    container.Bind<GalleryAccount>().As<ICredentials>().FromInstance(_samples->account);
    container.Bind<GalleryConnection>().As<IConnectionChecker>().FromInstance(_samples->connection);
    container.Bind<GalleryConsent>().As<platform::IConsent>().FromInstance(_samples->consent);
    container.Bind<GalleryLegalPages>().As<ILegalPages>().FromInstance(_samples->pages);
    container.Bind<GallerySaving>().As<IGameSaving>().FromInstance(_samples->saving);
    // One flow object answers for both interfaces, so whatever state it keeps is common to them.
    container.Bind<GalleryFlow>().As<IApplicationStateMachine, IConstructionModeExit>().FromInstance(
        _samples->flow);
    container.Bind<SettingsConfig>().FromInstance(_config);
    // With neither an existing Localization nor a text folder there is no binding, and a popup
    // that requires one is reported by wire below.
    if (localization) container.Bind<Localization>().FromInstance(*localization);
    // Bound without WithoutInjection, unlike the two windows that follow, and accordingly not
    // passed to wire.
    if (auto* confirmation = FindWindow<ConfirmationPopup>("ConfirmationPopup"))
        container.Bind<ConfirmationPopup>().FromInstance(*confirmation);
    auto* languages = FindWindow<SelectLanguageWindow>("SelectLanguageWindow");
    // The windows the popups lean on are injected below, with the rest.
    if (languages) container.Bind<SelectLanguageWindow>().FromInstance(*languages).WithoutInjection();
    if (auto* services = GetRuntime().Find<platform::Services>())
        container.Bind<platform::DesktopDevice>().As<platform::IDevice>().FromInstance(services->Device());
    auto* rateReward = FindWindow<RateUsRewardWindow>("RateUsRewardWindow");
    if (rateReward) container.Bind<RateUsRewardWindow>().FromInstance(*rateReward).WithoutInjection();
    // All bindings come before Build, and every Inject comes after it. A new sample has to be
    // bound above this line.
    container.Build();
    // The lambda is generic so that Inject gets the concrete window type. A window that was not
    // found is skipped, and a ResolveError is caught for each one separately, so a popup that
    // cannot be wired does not keep the rest from being set up.
    const auto wire = [&container](auto* window) {
        if (!window) return;
        try {
            container.Inject(*window);
        } catch (const engine::ResolveError& error) {
            engine::log::Error("The popups gallery cannot wire {}: {}", window->TypeName(), error.what());
        }
    };
    // The pointer is looked up once and copied into its button's handler, which checks it for
    // null. The same pattern serves the rate, cleaning, checkpoint and rename windows.
    auto* night = FindWindow<DayNightPopup>("DayNightPopup");
    wire(night);
    wire(FindWindow<MigrationRewardPopup>("MigrationRewardPopup"));
    wire(FindWindow<CustomRewardWindow>("CustomRewardWindow"));
    wire(FindWindow<GenericRewardPopup>("GenericRewardPopup"));
    wire(FindWindow<AdsIntegrationPopup>("AdsIntegrationPopup"));
    wire(rateReward);
    wire(languages);
    wire(FindWindow<SettingsPopup>("SettingsPopup"));
    auto* rate = FindWindow<RateUsPopup>("RateUsPopup");
    wire(rate);
    OnButton("OpenRate", [rate] {
        if (!rate) return;
        // An empty saved state goes in before Show on every tap, not just the first.
        rate->Deserialize({});
        rate->Show("gallery");
    });
    auto* cleaning = FindWindow<CleanRewardPopup>("CleanRewardPopup");
    wire(cleaning);
    OnButton("OpenClean", [cleaning] {
        if (cleaning) cleaning->Show("gallery");
    });
    auto* checkpoint = FindWindow<SliderInfoWindow>("SliderInfoWindow");
    wire(checkpoint);
    // The popup is given the button's own rectangle, so the button node is looked up again at the
    // tap and both must be present.
    OnButton("OpenCheckpoint", [this, checkpoint] {
        engine::Node* button = GetNode().FindDeep("OpenCheckpoint");
        if (checkpoint && button)
            checkpoint->Open(button->GetComponent<engine::RectTransform>(), LootBoxType::Regular, 3, false);
    });
    auto* rename = FindWindow<RenameWindow>("RenameWindow");
    wire(rename);
    // The tooltip is found but not passed to wire, so it is opened without injection from this
    // container.
    auto* tooltip = FindWindow<UITooltip>("UITooltip");

    // SampleList implements both interfaces the event needs, so one object is both receiver and
    // target. It belongs to _samples and not to the handler, so the pointers stay valid after the
    // event has been raised.
    OnButton("OpenReward", [this] {
        EventsHolder<OnGetRewardThroughGenericWindow>::Invoke({.Sender = TypeIdentity("ToDoManager"),
                                                               .Receiver = &_samples->list,
                                                               .TargetObject = &_samples->list});
    });
    OnButton("OpenCustomReward", [] {
        auto reward = [](RewardType type, std::int64_t amount) {
            return RewardConfig(type, std::nullopt, std::nullopt, amount, 0, std::nullopt, false);
        };
        OnGetRewardThroughPopup request;
        // These are localization keys, not display text.
        request.TitleLocalizationTag = "GALLERY_REWARD_TITLE";
        request.DescriptionLocalizationTag = "GALLERY_REWARD_DESCRIPTION";
        request.RewardData.Rewards = {reward(RewardType::Soft, 2500), reward(RewardType::Experience, 40),
                                      reward(RewardType::Hard, 5)};
        EventsHolder<OnGetRewardThroughPopup>::Invoke(request);
    });
    OnButton("OpenNight", [night] {
        if (night) night->Open("gallery");
    });
    OnButton("OpenRename", [rename] {
        if (rename) rename->ShowSalonName();
    });
    OnButton("OpenMigration", [] { EventsHolder<OnMigrationRewarded>::Invoke({12500, 25, nullptr}); });
    // The handler is subscribed only if OnButton found a node named ShowTooltip below the page;
    // the same search at the tap gives the tooltip the node it opens on.
    OnButton("ShowTooltip", [this, tooltip] {
        if (tooltip) tooltip->Open(*GetNode().FindDeep("ShowTooltip"), "GALLERY_TOOLTIP");
    });
}

}  // namespace veloria
