/*
 * Gives the HUD tests one fixture with fakes for the services that HUD components ask for. The
 * fakes keep their state in public members: a test writes a property or raises a subject, the
 * component under test reacts, and the test reads back what was recorded. HudTest binds them in
 * its container, hands that container to the template context and starts a PlayerData over the
 * fake bills. Grants go through the event bus, as they would in play, rather than straight into
 * the wallet.
 */
#pragma once

#include "engine/inject/container.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/seams/i_salon_tips.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework/widgets/identified_objects_container.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "support/fake_bills.h"
#include "support/fake_features.h"
#include "support/fake_offers.h"
#include "support/fake_shop_navigation.h"

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace veloria::testing {

class FakeDayNight final : public IDayNightService {
public:
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override { return counter; }
    float DayDurationInMin() const override { return 5; }
    float NightDurationInMin() const override { return 2; }
    engine::Property<bool> isDay{true};
    // 300 s is the whole of the five-minute day given by DayDurationInMin().
    engine::Property<TimeSpan> counter{std::chrono::seconds(300)};
};

// Records the latest Open() and drops its callback and duration, so neither has an effect in
// tests. `lastTarget` does not own its node and must not be followed once that node is destroyed.
class FakeTooltip final : public IUITooltip {
public:
    void Open(engine::Node& target, const std::string& info, std::function<void()>,
              std::optional<float>) override {
        ++opened;
        lastTarget = &target;
        lastText = info;
    }
    void Close() override {}
    int opened = 0;
    engine::Node* lastTarget = nullptr;
    std::string lastText;
};

// The three members are independent: raising `placed` does not add to `gained`, so a test that
// needs both sets both.
class FakeSalonTips final : public ISalonTips {
public:
    const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const override { return hasTips; }
    bool HasGainedEquipment(std::string_view id) const override { return gained.contains(std::string(id)); }
    engine::Subject<std::string>& OnWorkplacePlaced() override { return placed; }
    engine::Property<bool> hasTips{false};
    std::set<std::string> gained;
    engine::Subject<std::string> placed;
};

/// The badges' bookkeeping: the ids still unseen.
class FakeObserver final : public INotificationsObserver {
public:
    // Seen is the default: an id that was never marked counts as seen.
    bool IsSeen(const std::string& id) const override { return !unseen.contains(id); }
    bool IsAnyUnseen(std::span<const std::string> ids) const override {
        return std::any_of(ids.begin(), ids.end(),
                           [&](const std::string& id) { return unseen.contains(id); });
    }
    engine::Subscription OnCountChanged(engine::Lifetime& owner, NotificationType,
                                        std::function<void(int)> onCount) override {
        // Reports the current count before subscribing, so a new listener starts from the present
        // state; the callback may be moved away only after this call. The type is ignored, so the
        // count covers ids of every type.
        onCount(static_cast<int>(unseen.size()));
        return changed.Subscribe(owner, std::move(onCount));
    }
    bool IsUnseen(const std::string& id) const override { return unseen.contains(id); }
    void MarkAsUnseen(NotificationType, std::span<const std::string> ids) override {
        // Raises one change per id: marking two new ids on an empty set reports 1, then 2.
        for (const auto& id : ids) MarkAsUnseen(id);
    }
    void MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) override {
        MarkAsUnseen(type, ids);
    }
    void ForceRemoveFromSeen(std::span<const std::string>) override {}
    void Remove(std::span<const std::string>) override {}
    [[nodiscard]] const std::vector<std::string>& GetUnseen(NotificationType) const override { return _none; }
    // The callback is dropped and never runs.
    engine::Subscription OnSeen(engine::Lifetime&, const std::string&, std::function<void()>) override {
        return {};
    }
    // Leaves `changed` alone: listeners hear of newly marked ids but not of this removal.
    void MarkAsSeen(const std::string& id, bool) override { unseen.erase(id); }
    void MarkAsSeenAll(const std::string&) override {}
    bool AreSkinNotificationsEnabled() const override { return false; }
    void MarkAsUnseen(std::string id) {
        // Inserted first, so the reported count includes the id. A duplicate leaves the set as it
        // was but still raises the event, with the same count.
        unseen.insert(std::move(id));
        changed.Raise(static_cast<int>(unseen.size()));
    }
    std::set<std::string> unseen;
    engine::Subject<int> changed;

private:
    // Exists so that GetUnseen() can return a reference; it stays empty whatever `unseen` holds.
    std::vector<std::string> _none;
};

/// The HUD's templates built as the main scene builds them, with the services it meets there faked, on the
/// real wallet with a short levels table.
class HudTest : public WindowsTest {
protected:
    // A derived fixture may bind more and call Build() again, but has to do so before it builds a
    // template that needs the addition.
    HudTest() {
        container.Bind<FakeFeatures>().As<IFeaturesAvailabilityService>().FromInstance(features);
        container.Bind<FakeBills>().As<IBillsData>().FromInstance(bills);
        container.Bind<FakeDayNight>().As<IDayNightService>().FromInstance(dayNight);
        container.Bind<FakeTooltip>().As<IUITooltip>().FromInstance(tooltip);
        container.Bind<FakeSalonTips>().As<ISalonTips>().FromInstance(salon);
        container.Bind<FakeObserver>().As<INotificationsObserver>().FromInstance(observer);
        container.Bind<ColorsHolder>().FromInstance(colors);
        container.Bind<FakeShopNavigation>().As<IShopNavigation>().FromInstance(shop);
        container.Bind<FakeOffers>().As<IOffersService>().FromInstance(offers);
        container.Bind<FakePopup>().As<IOfferPopup>().FromInstance(offerPopup);
        container.Bind<IdentifiedObjectsContainer>().As<IIdentifiedObjectsContainer>().FromInstance(
            identified);
        container.Build();
        // Templates are built through `context`, so it gets the container before a derived fixture
        // builds one.
        context.container = &container;
        player.Inject(bills, levels, {}, {});
        player.Initialize();
    }

    IdentifiedObjectsContainer identified;

    // Static, because the grant travels as an event and needs no fixture state. The amount goes in
    // twice, as an integer and as a floating value.
    static void Grant(RewardType type, std::int64_t amount) {
        OnGetReward reward;
        reward.Rewards.emplace_back(type, std::nullopt, std::nullopt, amount, static_cast<double>(amount),
                                    std::nullopt, false);
        reward.IgnoreMultipliers = true;
        reward.QuiteForAnalytics = true;
        EventsHolder<OnGetReward>::Invoke(reward);
    }

    template <class T>
    static T& Find(engine::Node& root, std::string_view name) {
        // ASSERT macros cannot be used in a function that returns a value, so EXPECT reports the
        // missing name; the null test keeps the component lookup off a missing node.
        engine::Node* node = root.FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        T* found = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Declared before the container and the player, which refer to these objects, so they are
    // destroyed after both.
    FakeFeatures features;
    FakeBills bills;
    FakeShopNavigation shop;
    FakeOffers offers;
    FakePopup offerPopup;
    FakeDayNight dayNight;
    FakeTooltip tooltip;
    FakeSalonTips salon;
    FakeObserver observer;
    ColorsHolder colors = ColorsHolder::Default();
    engine::Container container;
    // The first entry is 5, and a grant of 6 experience is enough to leave level 1.
    LevelsHandler levels{{5, 20, 50, 100}};
    PlayerData player;
};

}  // namespace veloria::testing
