/*
 * Declares cheat-panel rows for customers, floor dirt, features, quests, rewards and test saves,
 * plus three free helpers that work on typed or stored text. Each row derives from CheatSlot and
 * reports its own type name; the rows with behaviour of their own override OnCreate, and most of
 * those override OnRefresh too. Where a row has Inject, it takes the services as references, while
 * the row keeps them as raw pointers that start null and are not released by it. Widget pointers
 * are listed in each row's Boost.Describe block, and services and working state are left out of
 * it.
 */
#pragma once

#include "game/devtools/cheats/cheat_slot.h"
#include "game/startup/features/feature_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here because the rows hold only pointers to these types or take
// references to them. Code that calls into one of them needs its full header.
class Image;
class InputField;
class Slider;
}  // namespace engine

namespace veloria {

class BaffsContainer;
class BillsData;
class CleanManager;
class CustomersFabric;
class DailyQuestsHandler;
class DailyQuestsService;
class DailyRewardsService;
class IFeaturesAvailabilityService;
class IdleRewardWindow;
class ISalonContainer;
class ITutorialService;
class RDBService;
class RuntimeManager;
class SocialCompaniesWindow;
class ToDoListsCollection;
class ToDoManager;

namespace cheats {

/// A top or bottom cloth id in its new-year look: its last character replaced by "NY_{n}".
[[nodiscard]] std::string EventSkin(const std::string& id, int n);

/// What checking a typed date says ({0} being the row's name): an error, or the date made.
struct StampCheck {
    // Starts false, so a result that is returned without being filled in counts as a failed check.
    bool ok = false;
    // Carries text for both outcomes, so a caller has to look at ok to tell an error from a date;
    // a message that is not empty proves nothing.
    std::string message;
};
// All six arguments have the same type, so swapping day and month compiles without complaint. Keep
// the order row, day, month, year, hour, minute, which is also the order in which
// IdleRewardCheatSlot declares its input fields.
[[nodiscard]] StampCheck CheckStampDate(std::string_view row, std::string_view day, std::string_view month,
                                        std::string_view year, std::string_view hour,
                                        std::string_view minute);

/// The idle-income window's minutes from the typed text: 10 when it is no number, at least 10.
[[nodiscard]] std::int32_t WelcomeMinutes(std::string_view text);

}  // namespace cheats

/// Pauses and resumes the customers, and spawns one customer in a chosen look.
class CustomerCheatSlot final : public CheatSlot {
public:
    // The literal is independent of the class identifier: renaming the class leaves this text as
    // it was.
    [[nodiscard]] const char* TypeName() const override { return "CustomerCheatSlot"; }
    // Stores only the address, so the RuntimeManager has to outlive this row. Taking a reference
    // means a caller cannot hand over null on purpose; calling it again simply replaces the
    // pointer.
    void Inject(RuntimeManager& runtimeManager) { _runtimeManager = &runtimeManager; }

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ShowSpawnStatus();
    void SpawnSpecialCustomer();

    RuntimeManager* _runtimeManager = nullptr;
    // Inject does not set this one. It is private and absent from the described list, so it stays
    // null until this class's own code assigns it.
    CustomersFabric* _fabric = nullptr;
    engine::Button* _toggleSpawningButton = nullptr;
    engine::Label* _toggleSpawningText = nullptr;
    engine::Button* _spawnCustomerButton = nullptr;
    engine::Dropdown* _raceDropDown = nullptr;
    engine::Button* _toggleEventSkinButton = nullptr;
    engine::Label* _toggleEventSkinButtonText = nullptr;
    // Working state of the row, not a widget: it is left out of the described members, and a new
    // row starts with the event look off.
    bool _isEventSkin = false;
    // The four lists after the class name are bases, public, protected and private members. The
    // widgets are private, hence the last list. Code that walks the description sees exactly these
    // names, so a new widget pointer must be added here to be found that way, and renaming a field
    // also renames its described entry.
    BOOST_DESCRIBE_CLASS(CustomerCheatSlot, (CheatSlot), (), (),
                         (_toggleSpawningButton, _toggleSpawningText, _spawnCustomerButton, _raceDropDown,
                          _toggleEventSkinButton, _toggleEventSkinButtonText))
};

/// Makes a chosen area of the floor dirty.
class DirtyAreaCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "DirtyAreaCheatSlot"; }

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    // This row has no Inject, so the pointer has to be obtained by the row itself and is null
    // until then.
    CleanManager* _cleanManager = nullptr;
    engine::Dropdown* _dirtyDropDown = nullptr;
    engine::Button* _setDirtyButton = nullptr;
    BOOST_DESCRIBE_CLASS(DirtyAreaCheatSlot, (CheatSlot), (), (), (_dirtyDropDown, _setDirtyButton))
};

/// Switches a feature on or off, and names the to-do list that opens it.
class FeatureSwitcherCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "FeatureSwitcherCheatSlot"; }
    void Inject(ToDoManager& toDoManager, IFeaturesAvailabilityService& featuresAvailabilityService);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    ToDoManager* _toDoManager = nullptr;
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    engine::Dropdown* _featureDropdown = nullptr;
    engine::Button* _affectButton = nullptr;
    engine::Label* _affectButtonText = nullptr;
    engine::Button* _getToDoListBeforeEnablingFeatureButton = nullptr;
    engine::Label* _todoListName = nullptr;
    // None stands for no feature chosen yet. Using an enumerator as the default needs the full
    // enum, which is why feature_type.h is included while the services are only forward declared.
    FeatureType _currentType = FeatureType::None;
    BOOST_DESCRIBE_CLASS(FeatureSwitcherCheatSlot, (CheatSlot), (), (),
                         (_featureDropdown, _affectButton, _affectButtonText,
                          _getToDoListBeforeEnablingFeatureButton, _todoListName))
};

/// The premium bundle, the services overlay, the buffs, the social campaign and the rate-us popup.
class MiscCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "MiscCheatSlot"; }
    // Five services arrive together, so the row never has only some of them supplied by the
    // caller. Each parameter has a distinct type, so passing them in the wrong order is normally
    // caught by the compiler.
    void Inject(ISalonContainer& salonContainer, BaffsContainer& baffsContainer,
                SocialCompaniesWindow& socialCompaniesWindow, IFeaturesAvailabilityService& featureService,
                BillsData& billsData);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ToggleVip();

    ISalonContainer* _salonContainer = nullptr;
    BaffsContainer* _baffsContainer = nullptr;
    SocialCompaniesWindow* _socialCompaniesWindow = nullptr;
    IFeaturesAvailabilityService* _featureService = nullptr;
    BillsData* _billsData = nullptr;
    engine::Button* _toggleIsPayerButton = nullptr;
    engine::Label* _toggleIsPayerText = nullptr;
    engine::Button* _resetRateUsButton = nullptr;
    engine::Button* _totalDebaffButton = nullptr;
    engine::Button* _endSocCampButton = nullptr;
    engine::Button* _openSocCampButton = nullptr;
    engine::Button* _vipButton = nullptr;
    engine::Label* _vipText = nullptr;
    engine::Button* _resetAllButton = nullptr;
    engine::Button* _debugVisabilityButton = nullptr;
    engine::Label* _debugButtonText = nullptr;
    BOOST_DESCRIBE_CLASS(MiscCheatSlot, (CheatSlot), (), (),
                         (_toggleIsPayerButton, _toggleIsPayerText, _resetRateUsButton, _totalDebaffButton,
                          _endSocCampButton, _openSocCampButton, _vipButton, _vipText, _resetAllButton,
                          _debugVisabilityButton, _debugButtonText))
};

/// Adds daily quests, finishes the current to-do list and makes another list current.
class QuestCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "QuestCheatSlot"; }
    // The handler and the list collection come in as const and the other three do not: this row
    // can change quests and lists only through the services, while the two const objects serve as
    // sources to read from.
    void Inject(ITutorialService& tutorialService, DailyQuestsService& manager,
                const DailyQuestsHandler& tasksHandler, ToDoManager& todoManager,
                const ToDoListsCollection& todoListCollection);

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    void FillQuests();

    ITutorialService* _tutorialService = nullptr;
    DailyQuestsService* _manager = nullptr;
    // Pointer to const: only const methods can be called through it, so an attempt to alter the
    // handler from this row does not compile.
    const DailyQuestsHandler* _tasksHandler = nullptr;
    ToDoManager* _todoManager = nullptr;
    const ToDoListsCollection* _todoListCollection = nullptr;
    engine::Dropdown* _finishQuestDropdown = nullptr;
    engine::Dropdown* _addQuestDropdown = nullptr;
    engine::Dropdown* _todoListDropdown = nullptr;
    engine::Button* _addQuestButton = nullptr;
    engine::Button* _finishQuestButton = nullptr;
    engine::Button* _finishTodoListButton = nullptr;
    engine::Button* _activateTodoListButton = nullptr;
    BOOST_DESCRIBE_CLASS(QuestCheatSlot, (CheatSlot), (), (),
                         (_finishQuestDropdown, _addQuestDropdown, _todoListDropdown, _addQuestButton,
                          _finishQuestButton, _finishTodoListButton, _activateTodoListButton))
};

/// Shows the save's idle and daily-reward stamps and checks a typed idle stamp.
class IdleRewardCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "IdleRewardCheatSlot"; }
    // The database is taken as const, so the row can read stamps through this pointer but cannot
    // call anything that modifies the service. An edit that needs to write has to change both this
    // signature and the field.
    void Inject(const RDBService& database) { _database = &database; }

protected:
    void OnCreate() override;
    void OnRefresh() override;

private:
    const RDBService* _database = nullptr;
    // The first of two groups of five fields, one for the save stamp and one for the daily-reward
    // stamp. Both run day, month, year, hour, minutes, matching the parameters of CheckStampDate
    // after the row name.
    engine::InputField* _saveDayInput = nullptr;
    engine::InputField* _saveMonthInput = nullptr;
    engine::InputField* _saveYearInput = nullptr;
    engine::InputField* _saveHourInput = nullptr;
    engine::InputField* _saveMinutesInput = nullptr;
    engine::Button* _saveApplyButton = nullptr;
    engine::InputField* _dailyDayInput = nullptr;
    engine::InputField* _dailyMonthInput = nullptr;
    engine::InputField* _dailyYearInput = nullptr;
    engine::InputField* _dailyHourInput = nullptr;
    engine::InputField* _dailyMinutesInput = nullptr;
    engine::Button* _applyPrevReward = nullptr;
    BOOST_DESCRIBE_CLASS(IdleRewardCheatSlot, (CheatSlot), (), (),
                         (_saveDayInput, _saveMonthInput, _saveYearInput, _saveHourInput, _saveMinutesInput,
                          _saveApplyButton, _dailyDayInput, _dailyMonthInput, _dailyYearInput,
                          _dailyHourInput, _dailyMinutesInput, _applyPrevReward))
};

/// Opens the start windows: a chosen day's daily reward, or the idle income of some minutes.
class StartWindowsCheatSlot final : public CheatSlot {
public:
    // Unlike most rows here, this one does not override OnRefresh, so a refresh runs whatever
    // CheatSlot does by itself.
    [[nodiscard]] const char* TypeName() const override { return "StartWindowsCheatSlot"; }
    void Inject(DailyRewardsService& dailyRewardsService) { _dailyRewardsService = &dailyRewardsService; }

protected:
    void OnCreate() override;

private:
    DailyRewardsService* _dailyRewardsService = nullptr;
    // Separate from the injected service: Inject leaves it null, and only this class can fill it
    // in.
    IdleRewardWindow* _welcomeWindow = nullptr;
    engine::Dropdown* _dailyRewardDropDown = nullptr;
    engine::Button* _dailyRewardButton = nullptr;
    engine::Button* _welcomeScreenButton = nullptr;
    engine::InputField* _dailyRewardInput = nullptr;
    BOOST_DESCRIBE_CLASS(StartWindowsCheatSlot, (CheatSlot), (), (),
                         (_dailyRewardDropDown, _dailyRewardButton, _welcomeScreenButton, _dailyRewardInput))
};

/// The test saves offered to load; the game ships none, so the list stays as the scene gives it.
class TestSavesCheatSlot final : public CheatSlot {
public:
    /// One test save.
    struct RemoteSaveWrapper {
        // Owned strings, so each entry keeps its own copy of the save text and does not depend on
        // where that text was read from.
        std::string Id, Description, RawSaveData;
    };
    [[nodiscard]] const char* TypeName() const override { return "TestSavesCheatSlot"; }

protected:
    void OnCreate() override;

private:
    engine::Dropdown* _savesDropdown = nullptr;
    engine::Label* _descriptionText = nullptr;
    // Starts empty and owns its entries; clearing it destroys their strings as well.
    std::vector<RemoteSaveWrapper> _wrappers;
    // Null means that no save is selected. When it points at an element of _wrappers, adding to
    // that vector can move the elements and leave the pointer dangling, so set it again after any
    // change to the list.
    const RemoteSaveWrapper* _selectedWrapper = nullptr;
    BOOST_DESCRIBE_CLASS(TestSavesCheatSlot, (CheatSlot), (), (), (_savesDropdown, _descriptionText))
};

/// Rows that only expand and collapse.
class AnalyticsCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "AnalyticsCheatSlot"; }
    // The member lists are empty, but the base is still named, so code that walks the description
    // can go on to CheatSlot.
    BOOST_DESCRIBE_CLASS(AnalyticsCheatSlot, (CheatSlot), (), (), ())
};
class AdMediationCheatSlot final : public CheatSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "AdMediationCheatSlot"; }
    BOOST_DESCRIBE_CLASS(AdMediationCheatSlot, (CheatSlot), (), (), ())
};

}  // namespace veloria
