/*
 * Declares two developer panels and the button that leads to the larger one. That panel keeps its
 * injected services as pointers next to pointers to its widgets, and the CheatSlot rows call back
 * into it to rebuild the layout or to close it. What its inputs showed at opening is held in one
 * cheats::ApplyInputs value. The smaller panel and the button are plain components that take no
 * injected services.
 */
#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/devtools/cheats/cheat_apply.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class InputField;
class LayoutGroup;
class Label;
class Node;
class RectTransform;
class Slider;
}  // namespace engine

namespace platform {
class IDevice;
class IWebClient;
class Services;
}  // namespace platform

namespace veloria {

class BaffsContainer;
class CheatSlot;
class Employee;
class IApplicationStateMachine;
class IBillsData;
class IDayNightService;
class IDailyRewardsService;
class IFormulasService;
class ISalonContainer;
class ModifiersService;
class RDBService;
class RuntimeManager;

/// The developer screen: the wallet, the time scale and the A/B group to overwrite, the game's figures to
/// read, a few switches, and the list of expandable rows that each work on one feature. The HUD's cheat
/// button opens it; only a developer run has that button.
class CheatPanel final : public engine::Component, public engine::Updatable {
public:
    static constexpr float kSlideSeconds = 0.3f;

    // The sender type in reward_rows.cpp that stands for this panel repeats this text. Nothing
    // ties the two together, so a rename has to be made in both places.
    [[nodiscard]] const char* TypeName() const override { return "CheatPanel"; }
    // Each service comes in by reference, so a caller can't leave one out, while the fields that
    // hold them are pointers that start as null. Nothing that reads those fields may run before
    // this call. The panel owns none of the services, so they have to outlive it.
    void Inject(IApplicationStateMachine& applicationStateMachine, ModifiersService& modifiersService,
                BaffsContainer& baffsContainer, ISalonContainer& salonContainer, RuntimeManager& runtime,
                IDailyRewardsService& dailyRewardService, IBillsData& billsData,
                IDayNightService& dayNightService, IFormulasService& formulasService, RDBService& database,
                platform::Services& platform, platform::IWebClient& web, platform::IDevice& device);

    void Open();
    void Hide();
    [[nodiscard]] bool IsShown() const;
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnApply();
    void SetMaxMoney();
    void SetMaxExp();
    void ToggleDayTime();
    void ToggleMusicManager();
    void ToggleFPS();
    void IgnoreLvlUps();
    void ShowIgnoreButtonText();
    void RebuildLayout();
    void ShowABDropDown();
    void ShowABGroupsDropdown();
    void OnApplyABTest();
    void OnApplyABToUIInRuntime();
    void OpenFormulasEditor();
    void OpenAdvertDebugger();
    void CopyToken();
    // This method and PushTest return a task, so their work can go on after the call has returned,
    // when the panel may already be hidden.
    engine::Task<> ShowCurrentTime();
    engine::Task<> PushTest();

    Employee* TryGetSelectedEmployee() const;
    void FillEmployees();
    void ApplyFlowToSlider();
    // The float matches what engine::Slider reports to its subscribers, as PiggieCheatSlot shows,
    // so a method of this shape can serve as a change handler.
    void ChangeFlow(float value);
    void ApplyTipsToSlider();
    void ChangeEmployeeTipsValue(float value);
    void ChangeGlobalTipsChance(float value);
    // The last parameter is a non-const reference, so one call can both fill the field and record
    // the same text in a member of _shown.
    void Show(engine::InputField& field, std::string text, std::string& shown);

    IApplicationStateMachine* _applicationStateMachine = nullptr;
    ModifiersService* _modifiersService = nullptr;
    BaffsContainer* _baffsContainer = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    RuntimeManager* _runtime = nullptr;
    IDailyRewardsService* _dailyRewardService = nullptr;
    IBillsData* _billsData = nullptr;
    IDayNightService* _dayNightService = nullptr;
    IFormulasService* _formulasService = nullptr;
    RDBService* _database = nullptr;
    platform::Services* _platform = nullptr;
    platform::IWebClient* _web = nullptr;
    platform::IDevice* _device = nullptr;

    // These widget pointers are null by default. Those marked optional may stay null in a scene
    // that lacks the widget, so each use of one needs a check. Their names are repeated in the
    // description at the end of the class, and the two lists have to be kept in step.
    engine::LayoutGroup* _verticalLayoutGroup = nullptr;
    engine::RectTransform* _rt = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Button* _apply = nullptr;
    engine::Button* _maxExpButton = nullptr;
    engine::Button* _maxMoneyButton = nullptr;
    engine::Button* _pushTestButton = nullptr;
    engine::Button* _spawnVisitor = nullptr;
    engine::Button* _getToken = nullptr;
    engine::Button* _getRemoteValues = nullptr;
    engine::Button* _showFPS = nullptr;
    engine::Button* _shareSave = nullptr;
    engine::Button* _collectLogsButton = nullptr;
    engine::Button* _toggleMusicButton = nullptr;
    engine::Button* _changeDayTimeButton = nullptr;
    engine::Button* _formulasButton = nullptr;
    engine::Button* _ignoreLvlUpsButton = nullptr;  // optional
    engine::Button* _abApplyButton = nullptr;       // optional
    engine::Button* _abApplyToUIButton = nullptr;   // optional
    engine::InputField* _levelInput = nullptr;
    engine::InputField* _expInput = nullptr;
    engine::InputField* _coinsInput = nullptr;
    engine::InputField* _gemsInput = nullptr;
    engine::InputField* _time = nullptr;
    engine::Dropdown* _employerDrop = nullptr;
    engine::Dropdown* _abDropDown = nullptr;  // optional
    engine::Slider* _globalTipsChanceSlider = nullptr;
    engine::Slider* _empSlider = nullptr;
    engine::Slider* _empTipsSlider = nullptr;
    engine::Label* _serverTime = nullptr;
    engine::Label* _ignoreLvlUpsText = nullptr;
    engine::Label* _globalTipsText = nullptr;
    engine::Label* _empZenText = nullptr;
    engine::Label* _empTipsText = nullptr;
    engine::Label* _servicesCotsInfo = nullptr;
    engine::Label* _collectLogsText = nullptr;
    engine::Label* _currentGroupText = nullptr;
    engine::Label* _currentBalanceText = nullptr;
    engine::Label* _fpsText = nullptr;
    engine::Label* _sessionText = nullptr;
    engine::Label* _sessionTimeText = nullptr;
    engine::Label* _dailyRewardTimeStampText = nullptr;
    engine::Label* _toggleMusicText = nullptr;
    engine::Label* _dayTimeButtonText = nullptr;

    // Plain pointers, so clearing the vector destroys no row. The callbacks set on a row reach
    // back into this panel and must not be called after it is gone.
    std::vector<CheatSlot*> _slots;
    // A default-constructed value is the clock's epoch, not the present, so it has to be assigned
    // before a duration is taken from it. The system clock can be adjusted during a run, which
    // shifts such a duration.
    std::chrono::system_clock::time_point _sessionStart;
    bool _isIgnorantToLvlUps = false;
    cheats::ApplyInputs _shown;  ///< what the inputs showed at opening
    engine::Tween _slide;
    engine::Subscription _employeeChoice;

    // The four lists are the bases and the public, protected and private members, and only the
    // last is filled. Code that walks the description sees just the widgets: the services, the
    // rows and the session state are left out. A new widget field has to be added here to be
    // visible to it.
    BOOST_DESCRIBE_CLASS(CheatPanel, (), (), (),
                         (_verticalLayoutGroup, _rt, _closeButton, _apply, _maxExpButton, _maxMoneyButton,
                          _pushTestButton, _spawnVisitor, _getToken, _getRemoteValues, _showFPS, _shareSave,
                          _collectLogsButton, _toggleMusicButton, _changeDayTimeButton, _formulasButton,
                          _ignoreLvlUpsButton, _abApplyButton, _abApplyToUIButton, _levelInput, _expInput,
                          _coinsInput, _gemsInput, _time, _employerDrop, _abDropDown, _globalTipsChanceSlider,
                          _empSlider, _empTipsSlider, _serverTime, _ignoreLvlUpsText, _globalTipsText,
                          _empZenText, _empTipsText, _servicesCotsInfo, _collectLogsText, _currentGroupText,
                          _currentBalanceText, _fpsText, _sessionText, _sessionTimeText,
                          _dailyRewardTimeStampText, _toggleMusicText, _dayTimeButtonText))
};

/// A small developer panel whose sliders show the customers' and events' intervals they are set to; a scene
/// may give it a button that shows it.
class SystemPanel final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SystemPanel"; }
    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    engine::Button* _closeButton = nullptr;
    engine::Slider* _visitorsSlider = nullptr;
    engine::Slider* _eventsSlider = nullptr;
    engine::Label* _visitorsText = nullptr;
    engine::Label* _eventsText = nullptr;
    BOOST_DESCRIBE_CLASS(SystemPanel, (), (), (),
                         (_closeButton, _visitorsSlider, _eventsSlider, _visitorsText, _eventsText))
};

/// The HUD's cheat button: it opens the cheat panel of its scene.
class CheatButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CheatButton"; }

protected:
    // The class has no fields of its own, so what it needs has to be reached from its node and
    // scene.
    void OnCreate() override;
};

}  // namespace veloria
