/*
 * Builds the shared ground for the idle tests: small hand-written services, a level 1 player, a
 * clock that moves only when a test changes `now`, and the real service, window and popup wired to
 * them. The idle service and the window file windows into Queue, ShowFiled opens them the way the
 * queue would, and the rewards that follow arrive as OnGetReward events collected in `grants`. The
 * fakes expose plain members such as `vip`, `onAdd` and `focused`, so a test steers them by
 * assignment. Construction order matters: the clock and the player come first, and the recorder is
 * subscribed last.
 */
#pragma once

#include "../framework_windows/windows_fixture.h"
#include "engine/core/clock.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/boosts/idle/idle_service.h"
#include "game/boosts/idle/welcome_back_popup.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/services/analytics/application_state_observer.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/icons/small_lootbox_icon.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/player/player_data.h"
#include "support/fake_features.h"

#include <cstdint>
#include <vector>

namespace idle_test {

// Times in these tests are in milliseconds, so durations are written as multiples of this.
constexpr std::int64_t kMinute = 60'000;
// A fixed start makes the tests independent of the device clock. It has to stay above zero,
// because a saved stamp of 0 is read as no stamp.
constexpr std::int64_t kStart = 1'800'000'000'000;

/// Files windows without showing them; the test shows them as the queue would.
class Queue : public veloria::IDeferredWindowsService {
public:
    // Filing a window changes this answer at once, and ShowFiled changes it back by emptying the
    // list.
    bool HasIntroWindowsInQueue() const override { return !filed.empty(); }
    void AddToQueue(veloria::DeferredWindow& window) override { filed.push_back(&window); }
    // Kept in filing order, which tests rely on to tell the income window from the popup. The
    // pointers do not own the windows.
    std::vector<veloria::DeferredWindow*> filed;
};

// Records the boxes handed over and answers everything else as an empty inventory.
class Lootboxes : public veloria::ILootboxService {
public:
    void Add(const veloria::TypeIdentity&, std::span<const veloria::LootBoxType> types) override {
        added.insert(added.end(), types.begin(), types.end());
        // Called after the types are stored, so a hook can look at the caller's state in the
        // middle of a grant.
        if (onAdd) onAdd();
    }
    std::span<const veloria::QueuedLootBox> LootboxesQueue() const override { return {}; }
    veloria::IInfluencer* TutorialInfluencer() const override { return nullptr; }
    std::int32_t AllRarityLootboxesNum() const override { return 0; }
    std::int32_t GetUnobtainedLootboxNumByType(veloria::LootBoxType) const override { return 0; }
    bool HasLootboxInQueue() const override { return false; }
    bool HasLootboxInQueue(veloria::LootBoxType) const override { return false; }
    std::int32_t GetLootBoxAmountByRarity(veloria::LootBoxType) const override { return 0; }
    bool TryOpenLootboxFromQueue(std::vector<veloria::RewardConfig>&, veloria::LootBoxType&) override {
        return false;
    }
    bool TryOpenLootboxFromQueue(veloria::LootBoxType) override { return false; }
    std::string GetRewardRangeAsString(const veloria::LootBoxReward&) override { return {}; }
    veloria::SerializedLootboxService Serialize() const override { return {}; }
    void Deserialize(const veloria::SerializedLootboxService*) override {}
    std::vector<veloria::LootBoxType> added;
    std::function<void()> onAdd;
};

// Multiplies by 1 so the expected coins follow from the formula alone. The VIP buff is the only
// one that can be switched on.
class Baffs : public veloria::IBaffMultipliers {
public:
    float GetBaffMultiplier(std::span<const veloria::BaffType>) const override { return 1; }
    bool IsUnderSpecialBaff(veloria::BaffType kind) const override {
        return vip && kind == veloria::baff_kinds::SpecialVIP;
    }
    bool vip = false;
};

// Stands for the application's state. A test leaves and returns by setting `focused` to false and
// then to true, and whoever watches the property reacts as to a real change.
class Focus : public veloria::IApplicationStateObserver {
public:
    const engine::ReadOnlyProperty<bool>& IsPaused() const override { return paused; }
    const engine::ReadOnlyProperty<bool>& IsFocused() const override { return focused; }
    engine::Property<bool> paused{false};
    engine::Property<bool> focused{true};
};

// With 10 a minute the coin formula gives 5 for each minute away: 60 minutes are 10 * 60 * 0.5 =
// 300.
class Income : public veloria::ISalonIncome {
public:
    float IncomePerMinute() const override { return 10; }
    float BaseIncome() const override { return 1; }
    float BaseIncomeMultiplier() const override { return 1; }
    float BaseIncomeGapModifier() const override { return 0; }
};

/// The offline-income window and the welcome-back popup from their templates, over a player at level 1 (lvl 2
/// in formulas) with an income of 10 coins a minute ("OfflineReward" b*t*0.5, "OfflineRewardExp" t + lvl), a
/// game clock the test moves, and every grant recorded.
class IdleTest : public veloria::testing::WindowsTest {
protected:
    IdleTest()
        : clock([this] { return now; }),
          formulasContainer({{"OfflineReward", "", "b * t * 0.5"}, {"OfflineRewardExp", "", "t + lvl"}}) {
        // Installed before the player and the service are set up, so they read the test's time
        // from the start.
        veloria::GameClock::Use(clock);
        player.Inject(bills, levels, {}, {});
        player.Initialize();
        // Six experience pass the first threshold of 5 but not the second of 13, which puts the
        // player at level 1. At level 0 the idle service offers nothing. The player is initialized
        // first so that it can receive this grant.
        veloria::EventsHolder<veloria::OnGetReward>::Invoke(
            {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0,
                                               6, std::nullopt, false)}});
        formulas.Inject(formulasContainer, income);
        UseBakedSkeletons();
        window = Build("ui/boosts/idle_reward_window").GetComponent<veloria::IdleRewardWindow>();
        window->Inject(queue, formulas, baffs, bills, lootboxes, features, salon);
        window->GetNode().GetComponentInChildren<veloria::SmallLootBoxIcon>(true)->Inject(features);
        popup = Build("ui/boosts/welcome_back_popup").GetComponent<veloria::WelcomeBackPopup>();
        popup->Inject(queue, service);
        // The service gets the same window and popup instances the tests hold, so what it files
        // can be compared with `window` and `popup` directly.
        service.Inject(*window, *popup, devConfig, baffs, bills, focus,
                       engine::Optional<veloria::ILootboxService>(&lootboxes));
        service.Initialize();
        // Subscribed after the starting experience was granted, so `grants` begins empty for each
        // test.
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) { grants.push_back(grant); });
        Play(0.1f);
    }
    // The body runs before the members are destroyed, so the service lets go while the focus,
    // clock and window it was given still exist.
    ~IdleTest() override { service.Dispose(); }

    /// Shows what the queue holds, as the queue would, and lets the window spring in.
    void ShowFiled() {
        // Taking the list out first leaves the queue empty. A window filed while these open waits
        // for the next call and does not disturb the loop.
        auto filed = std::move(queue.filed);
        for (auto* window : filed) window->OnOpenFromQueue("");
        Play(0.5f);
    }
    [[nodiscard]] std::int64_t CoinsGranted() const {
        std::int64_t coins = 0;
        // Adds up the soft currency over all the grants and skips other rewards such as
        // experience. Without grants the sum is 0.
        for (const auto& grant : grants)
            for (const auto& reward : grant.Rewards)
                if (reward.GetRewardType() == veloria::RewardType::Soft) coins += reward.NumData();
        return coins;
    }

    // The clock reads this through `this` each time it is asked, so assigning to it moves the
    // game's time at once.
    std::int64_t now = kStart;
    engine::Clock clock;
    engine::Lifetime listener;
    veloria::LevelsHandler levels{{5, 13, 25, 41}};
    veloria::BillsData bills;
    veloria::PlayerData player;
    veloria::FormulasContainer formulasContainer;
    Income income;
    veloria::FormulasService formulas;
    Queue queue;
    Lootboxes lootboxes;
    Baffs baffs;
    Focus focus;
    veloria::testing::FakeFeatures features;
    veloria::SalonContainer salon;
    veloria::ProductionDevConfig devConfig;
    veloria::IdleService service;
    veloria::IdleRewardWindow* window = nullptr;
    veloria::WelcomeBackPopup* popup = nullptr;
    std::vector<veloria::OnGetReward> grants;
};

}  // namespace idle_test
