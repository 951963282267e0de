/*
 * Puts a working buffs container into a test scene and gives the tests short ways to write buff
 * data and time spans. The BuffsTest constructor configures the buffs, injects the container and
 * initializes it last, so a test starts with a container ready to collect. One QuietSalon answers
 * for the services around the container with fixed, harmless replies. The game clock reads a
 * number held by the fixture, which Advance moves without playing a frame. Derived fixtures can
 * swap the configured buffs with SetBaffs afterwards.
 */
#pragma once

#include "engine/core/clock.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/buffs/baffs_hud_handler.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "support/flat_income.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace veloria::testing {

// The third field, the way's value, is left at 0; a test that needs one writes the entry out, as
// in {BaffCollectType::Ads, 10, 7}.
inline BaffCollectTypeConfig Way(BaffCollectType type, std::int32_t minutes) { return {type, minutes, 0}; }

/// A timed buff of `type` with the given cap and ways of obtaining it.
inline BaffData Timed(BaffType type, std::int32_t maxMinutes, std::vector<BaffCollectTypeConfig> ways,
                      BaffType next = BaffType::None, std::int32_t level = 0) {
    // Both HUD flags start on, so a test that wants a kind hidden, or reachable only as a
    // follow-up, turns one off afterwards. Fields not set here keep the defaults of BaffData.
    BaffData data;
    data.BaffType = type;
    data.ShowInHUD = true;
    data.CanBeOfferedInHUD = true;
    data.MaxDuration = maxMinutes;
    data.AvailableCollectTypes = std::move(ways);
    data.NextBaffToOffer = next;
    data.LevelRequired = level;
    return data;
}

// Converts to the tick of TimeSpan, so a result can be compared directly with the time left on a
// buff.
inline TimeSpan Minutes(int minutes) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(minutes));
}
inline TimeSpan Seconds(int seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}

/// The salon around the buffs: never paused, always by day, no customers to call and no free offer button.
class QuietSalon final : public IRuntimeManager,
                         public ICustomersFabric,
                         public INightSkip,
                         public IDayNightService,
                         public IBaffOfferButtons {
public:
    // Stays false even after PauseGame, which does nothing here, so no buff is held up by a pause.
    [[nodiscard]] bool IsPausedGame() const override { return false; }
    void PauseGame() override {}
    void ResumeGame() override {}
    void Initialize() override {}
    void SpawnInitialCustomers() override {}
    void Get() override {}
    void GetNearReception() override {}
    void RemoveAllCustomers() override {}
    void SettleServedCustomers() override {}
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override {
        return counter;
    }
    [[nodiscard]] int LeftStateTimeInSeconds() const override { return 0; }
    [[nodiscard]] std::int64_t GetSpeedupHardCost() const override { return 0; }
    bool TryForceStartDay() override { return false; }
    bool TryPurchaseDay() override { return false; }
    [[nodiscard]] float DayDurationInMin() const override { return 8; }
    [[nodiscard]] float NightDurationInMin() const override { return 8; }
    // Together with the refusal below, this keeps offers from ever showing on this salon; the
    // offer tests bring their own row of buttons.
    [[nodiscard]] bool HasFreeHUDButton() const override { return false; }
    bool TryAddBaffOfferToHUD(BaffType, std::function<void(BaffType)>) override { return false; }
    void RemoveBaffOfferFromHUD(BaffType) override {}
    engine::Property<bool> isDay{true};
    engine::Property<TimeSpan> counter{};
};

/// A buffs container in a running scene, on a game clock the test moves, with coins, experience, move speed
/// and clients buffs configured.
class BuffsTest : public WindowsTest {
protected:
    // The order matters: the clock and the buffs are in place before the container exists, Inject
    // hands it its services, and InitializeSystem comes only after a frame has run.
    BuffsTest() {
        GameClock::Use(clock);
        // MultiplyCoins is the only kind here with two ways, 10 minutes by advert and 30 by gems,
        // under a cap of 20. The gems way is thus longer than the cap.
        handler.SetBaffs({Timed(BaffType::MultiplyCoins, 20,
                                {Way(BaffCollectType::Ads, 10), Way(BaffCollectType::Gems, 30)}),
                          Timed(BaffType::MultiplyExp, 60, {Way(BaffCollectType::Ads, 10)}),
                          Timed(BaffType::IncreaseAllMoveSpeed, 30, {Way(BaffCollectType::Ads, 5)}),
                          Timed(BaffType::IncreaseClientsAmount, 30, {Way(BaffCollectType::Ads, 10)}),
                          Timed(BaffType::IncreaseEmployersWorkSpeed, 30, {Way(BaffCollectType::Ads, 10)})});
        formulas.Inject(formulasContainer, income);
        // The offer window the instant gifts fly from; asleep, as nothing here opens it.
        auto& popupNode = scene().CreateRoot("BonusPopup");
        popupNode.SetActive(false);
        auto& popup = popupNode.AddComponent<BonusPopupWindow>();
        auto& node = scene().CreateRoot("Buffs");
        container = &node.AddComponent<BaffsContainer>();
        // The same salon object fills five parameters, each taking it as the interface it asks
        // for, so a change such as nightfall is seen through all of them.
        container->Inject(handler, salon, formulas, salon, salon, salon, salon, popup);
        Frame();
        container->InitializeSystem();
    }

    // Moves the game clock only. Whatever runs on played frames needs a Play or Frame call as
    // well.
    void Advance(std::chrono::milliseconds span) { now += span.count(); }

    // In milliseconds, since Advance adds the count of a milliseconds span. The clock below reads
    // it afresh through `this` on each call.
    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    BaffsHandler handler;
    FormulasContainer formulasContainer;
    testing_support::FlatIncome income;
    FormulasService formulas;
    QuietSalon salon;
    // Points to the component on the "Buffs" node; the fixture doesn't delete it.
    BaffsContainer* container = nullptr;
    engine::Lifetime listener;
};

}  // namespace veloria::testing
