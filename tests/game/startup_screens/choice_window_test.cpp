/*
 * Checks which avatar and location the choice window preselects, what Continue stores, and when it
 * goes on to save and reload. Tests put the earlier choice into PlayerData, open the real window
 * built from its template, tap its slots, and then read PlayerData and the counters of the fake
 * host and state machine. The selector's rule for the default location is also tested directly,
 * without opening the window.
 */
#include "game/devtools/production_dev_config.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/startup/choice/choice_selectors.h"
#include "game/startup/choice/choice_slots.h"
#include "game/startup/choice/fake_choice_window.h"
#include "game/startup/choice/i_fake_choice_host.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

// Stands for a game that stays in its main state; `reloads` shows whether the window asked for a
// restart.
class FakeStates : public IApplicationStateMachine {
public:
    [[nodiscard]] bool IsLoading() const override { return false; }
    [[nodiscard]] bool IsRunningMainState() const override { return true; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return _state;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return _states;
    }
    void RunState(ApplicationState&, std::vector<std::any>) override {}
    void ReloadGame() override { ++reloads; }
    int reloads = 0;

protected:
    void ReportMissingState(const char*) const override {}
    void ReportWrongState(const char*) const override {}

private:
    engine::ReadOnlyProperty<ApplicationState*> _state{nullptr};
    engine::ReactiveCollection<ApplicationState*> _states;
};

class FakeHost : public IFakeChoiceHost {
public:
    engine::Task<bool> AsyncSerialize() override {
        // Counted before the answer is given, so a save that fails shows up here as well.
        ++saves;
        co_return saveWorks;
    }
    [[nodiscard]] bool HasActiveTutorialStep() const override { return tutorialStep; }
    void StopTutorialStep() override { tutorialStep = false; }
    int saves = 0;
    bool saveWorks = true;
    bool tutorialStep = false;
};

class SkippingConfig : public IDevConfig {
public:
    bool SkipTutorial() const override { return false; }
    bool SkipBalanceGroupApply() const override { return false; }
    bool SkipLootboxes() const override { return false; }
    bool SkipRewards() const override { return false; }
    bool SkipOffers() const override { return false; }
    bool SkipWelcomeScreen() const override { return false; }
    bool PrettyPrintSave() const override { return false; }
    bool SkipLevelUpPopup() const override { return false; }
    // The one switch that is on, so a window that stays closed can be put down to it.
    bool SkipFakeChooseWindow() const override { return true; }
    bool SkipCustomRewardWindow() const override { return false; }
    bool IsTabletAdaptation() const override { return false; }
};

using L = SalonLocation;
using S = LocationSlotState;

class ChoiceWindowTest : public testing::WindowsTest {
protected:
    ChoiceWindowTest() {
        engine::Node& built = Build("ui/fake_choice_window");
        window = built.GetComponent<FakeChoiceWindow>();
        window->Inject(states, engine::Optional<IFakeChoiceHost>(&host), production);
        avatars = built.GetComponentInChildren<CharacterAvatarSelector>(true);
        locations = built.GetComponentInChildren<LocationSelector>(true);
        EventsHolder<OnAnalyticsEvent>::Subscribe(
            listener,
            std::function<void(const OnAnalyticsEvent&)>([this](const auto& e) { events.push_back(e); }));
    }

    // The earlier choice is stored before Open because the preselected slots depend on it.
    void OpenWith(CharacterAvatar avatar, std::set<std::int32_t> completed) {
        PlayerData::SaveFakeChoiceData(static_cast<std::int32_t>(avatar), std::move(completed));
        window->Open("test");
        Play(0.4f);
    }
    // Listed in slot order: location number 1 is at index 0, number 2 at index 1.
    std::vector<S> LocationStates() const {
        std::vector<S> out;
        for (auto* slot : locations->Slots()) out.push_back(slot->State());
        return out;
    }
    void Continue() {
        Tap(*window->GetNode().FindDeep("Continue"));
        Play(0.3f);
    }

    FakeStates states;
    FakeHost host;
    ProductionDevConfig production;
    FakeChoiceWindow* window = nullptr;
    CharacterAvatarSelector* avatars = nullptr;
    LocationSelector* locations = nullptr;
    std::vector<OnAnalyticsEvent> events;
};

// With nothing finished, slot 0 is preselected for both avatar and location, so a plain Continue
// stores FemaleEuro and location 1. The save and the reload belong to later choices, as the next
// test shows.
TEST_F(ChoiceWindowTest, AFirstChoiceIsStoredWithoutSavingOrReloading) {
    OpenWith(CharacterAvatar::None, {});
    ASSERT_EQ(avatars->Slots().size(), 3u);
    EXPECT_EQ(avatars->Slots()[0]->State(), CharapterSlotState::Active);
    EXPECT_EQ(LocationStates(),
              (std::vector<S>{S::Active, S::Inactive, S::Inactive, S::Inactive, S::Inactive}));
    Continue();
    EXPECT_EQ(PlayerData::CurrCharacterAvatar(), static_cast<std::int32_t>(CharacterAvatar::FemaleEuro));
    EXPECT_EQ(PlayerData::CompletedLocations(), (std::set<std::int32_t>{1}));
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(states.reloads, 0);
    EXPECT_TRUE(window->IsHidden());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, "fake_choice");
}

// Location 1 is finished, so slot 0 is Completed, slot 1 is preselected, and Continue turns {1}
// into {1, 2}. Avatar slot 2 reflects the stored MaleEuro until the tap on slot 1 changes it to
// FemaleAfro.
TEST_F(ChoiceWindowTest, ASecondLocationSavesAndReloads) {
    host.tutorialStep = true;
    OpenWith(CharacterAvatar::MaleEuro, {1});
    EXPECT_EQ(LocationStates(),
              (std::vector<S>{S::Completed, S::Active, S::Inactive, S::Inactive, S::Inactive}));
    EXPECT_EQ(avatars->Slots()[2]->State(), CharapterSlotState::Active);
    Tap(locations->Slots()[0]->GetNode());
    EXPECT_EQ(window->CurrentLocation(), L::Pasadena) << "a finished slot ignores taps";
    Tap(avatars->Slots()[1]->GetNode());
    Continue();
    EXPECT_EQ(PlayerData::CompletedLocations(), (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(PlayerData::CurrCharacterAvatar(), static_cast<std::int32_t>(CharacterAvatar::FemaleAfro));
    EXPECT_EQ(host.saves, 1);
    EXPECT_FALSE(host.tutorialStep) << "the running tutorial step is stopped first";
    EXPECT_EQ(states.reloads, 1);
}

// The reload depends on the answer of the save: one attempt that returns false gives no reload.
// Saving() must also fall back to false, so that the window is not left in the middle of a save.
TEST_F(ChoiceWindowTest, AFailedSaveIsNotReloadedOver) {
    host.saveWorks = false;
    OpenWith(CharacterAvatar::FemaleEuro, {1});
    Continue();
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(states.reloads, 0);
    EXPECT_FALSE(window->Saving());
}

// All five locations are finished, so no slot is Active and CurrentLocation is None. Continue has
// to cope with having no location to add and still reach the reload.
TEST_F(ChoiceWindowTest, WithEveryLocationFinishedNothingIsChosenButTheGameStillReloads) {
    OpenWith(CharacterAvatar::FemaleEuro, {1, 2, 3, 4, 5});
    EXPECT_EQ(LocationStates(), std::vector<S>(5, S::Completed));
    EXPECT_EQ(window->CurrentLocation(), L::None);
    Continue();
    EXPECT_EQ(states.reloads, 1);
}

// The end of the list decides, not the highest slot. In the fourth case the last entry is
// Quenhaven at slot 0, and slot 1 after it is finished; going by the highest slot, 2, would have
// chosen 3. The step wraps around, so SantaMonica at slot 4 leads to slot 0. Just that one slot is
// tried, with no search for another free one.
TEST_F(ChoiceWindowTest, TheDefaultLocationFollowsTheLastFinishedOne) {
    const struct {
        std::vector<L> completed;
        // A slot index, not a location number; -1 stands for no Active slot.
        int chosen;
    } cases[] = {
        {{L::Quenhaven, L::Pasadena}, 2},
        {{L::Pasadena, L::Malibu}, 4},
        {{L::Pasadena, L::SantaMonica}, 0},
        // The slot after the last finished one is finished too: nothing is chosen.
        {{L::Pasadena, L::BeverlyHills, L::Quenhaven}, -1},
    };
    for (const auto& c : cases) {
        locations->Initialize(c.completed, {});
        int chosen = -1;
        for (std::size_t i = 0; i < locations->Slots().size(); ++i)
            if (locations->Slots()[i]->State() == S::Active) chosen = static_cast<int>(i);
        EXPECT_EQ(chosen, c.chosen);
        // Clears the slots, so that a state left by one case is not taken for a result of the
        // next.
        for (auto* slot : locations->Slots()) slot->UpdateView(S::Inactive);
    }
}

TEST_F(ChoiceWindowTest, TheDeveloperSwitchKeepsItClosed) {
    SkippingConfig skip;
    // Replaces the production configuration that the fixture's constructor injected, and must do
    // so before Open.
    window->Inject(states, engine::Optional<IFakeChoiceHost>(&host), skip);
    EXPECT_EQ(window->Open("test"), nullptr);
    EXPECT_TRUE(window->IsHidden());
}

}  // namespace
}  // namespace veloria
