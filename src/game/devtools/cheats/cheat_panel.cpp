/*
 * Runs the in-game developer panel: OnCreate binds the controls and hides the node, CheatButton
 * finds the panel and calls Open, and Open loads live values into the fields before sliding the
 * panel in. Some controls act at once, while the wallet and time scale texts wait for OnApply,
 * which writes the edited ones. That depends on _shown, where Open records each text as displayed.
 * _slide holds the current movement, and Open, Hide and OnDestroy kill it first so that two never
 * compete. Inject has to run before any of this reaches a service.
 */
#include "game/devtools/cheats/cheat_panel.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/devtools/cheats/cheat_slot.h"
#include "game/devtools/cheats/scene_search.h"
#include "game/devtools/development_functions.h"
#include "game/devtools/formulas/formulas_editor_popup.h"
#include "game/devtools/overlays/frame_counters.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/services/remote_config/remote_config.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/button_action.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"
#include "game/monetisation/simulated/advert_debugger_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/model/salon_parts.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/analytics/analytics_stat.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "platform/backend_services.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/web_client.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <limits>

namespace veloria {

using cheats::FindInScenes;

VELORIA_COMPONENT(CheatPanel);
VELORIA_COMPONENT(CheatButton);
VELORIA_COMPONENT(SystemPanel);

namespace {

/// The employee tips slider's range when the employee holds less: its value is only shown.
constexpr std::int64_t kTipsSliderRange = 1000;

// Reads the stamp as UTC. Flooring to whole seconds keeps a fraction out of %S: 1500 ms prints as
// 01.01.1970 00:00:01 with the pattern used here. The pattern is a run-time argument, so a
// malformed one throws when formatting instead of failing to compile.
std::string FormatUnixMilliseconds(std::int64_t milliseconds, const char* pattern) {
    const std::chrono::sys_time<std::chrono::milliseconds> at{std::chrono::milliseconds(milliseconds)};
    return fmt::format(fmt::runtime(pattern), std::chrono::floor<std::chrono::seconds>(at));
}

}  // namespace

// Keeps addresses, not copies, so each service must outlive the panel. The other methods use these
// pointers without a null check.
void CheatPanel::Inject(IApplicationStateMachine& applicationStateMachine, ModifiersService& modifiersService,
                        BaffsContainer& baffsContainer, ISalonContainer& salonContainer,
                        RuntimeManager& runtime, IDailyRewardsService& dailyRewardService,
                        IBillsData& billsData, IDayNightService& dayNightService,
                        IFormulasService& formulasService, RDBService& database, platform::Services& platform,
                        platform::IWebClient& web, platform::IDevice& device) {
    _applicationStateMachine = &applicationStateMachine;
    _modifiersService = &modifiersService;
    _baffsContainer = &baffsContainer;
    _salonContainer = &salonContainer;
    _runtime = &runtime;
    _dailyRewardService = &dailyRewardService;
    _billsData = &billsData;
    _dayNightService = &dayNightService;
    _formulasService = &formulasService;
    _database = &database;
    _platform = &platform;
    _web = &web;
    _device = &device;
}

void CheatPanel::OnCreate() {
    ButtonAction::Set(*_closeButton, [this] { Hide(); });
    ButtonAction::Set(*_apply, [this] { OnApply(); });
    ButtonAction::Set(*_maxExpButton, [this] { SetMaxExp(); });
    ButtonAction::Set(*_maxMoneyButton, [this] { SetMaxMoney(); });
    ButtonAction::Set(*_spawnVisitor, [this] { _runtime->SpawnImmediate(); });
    ButtonAction::Set(*_getToken, [this] { CopyToken(); });
    ButtonAction::Set(*_getRemoteValues, [this] { OpenAdvertDebugger(); });
    ButtonAction::Set(*_pushTestButton, [this] { StartTask(PushTest()); });
    ButtonAction::Set(*_showFPS, [this] { ToggleFPS(); });
    ButtonAction::Set(*_collectLogsButton, {});
    ButtonAction::Set(*_shareSave, [this] { _database->NativeShareSave(); });
    ButtonAction::Set(*_toggleMusicButton, [this] { ToggleMusicManager(); });
    ButtonAction::Set(*_changeDayTimeButton, [this] { ToggleDayTime(); });
    ButtonAction::Set(*_formulasButton, [this] { OpenFormulasEditor(); });
    // These three buttons may be absent from a scene. The controls bound without a test are
    // dereferenced directly and must be assigned.
    if (_ignoreLvlUpsButton) ButtonAction::Set(*_ignoreLvlUpsButton, [this] { IgnoreLvlUps(); });
    if (_abApplyButton) ButtonAction::Set(*_abApplyButton, [this] { OnApplyABTest(); });
    if (_abApplyToUIButton) ButtonAction::Set(*_abApplyToUIButton, [this] { OnApplyABToUIInRuntime(); });
    // Of the three sliders, the employee flow one writes to the game as it moves; the two tips
    // sliders just refresh their labels.
    _globalTipsChanceSlider->Value().SubscribeChanges(*this, [this](float v) { ChangeGlobalTipsChance(v); });
    _empSlider->Value().SubscribeChanges(*this, [this](float v) { ChangeFlow(v); });
    _empTipsSlider->Value().SubscribeChanges(*this, [this](float v) { ChangeEmployeeTipsValue(v); });
    // Picking another employee loads that employee's flow and tips into the sliders, so they do
    // not go on showing the previous one's.
    _employerDrop->Selected().SubscribeChanges(*this, [this](int) {
        ApplyFlowToSlider();
        ApplyTipsToSlider();
    });
    // The slots are collected once, here; one added later would get neither callback. Both
    // callbacks capture this panel, so a slot must not call them after the panel is gone.
    _slots = _verticalLayoutGroup->GetNode().GetComponentsInChildren<CheatSlot>(true);
    for (CheatSlot* slot : _slots) {
        slot->OnEnableSlot = [this] { RebuildLayout(); };
        slot->OnCloseCheats = [this] { Hide(); };
    }
    // The session timer counts from the creation of the panel, not from its opening.
    _sessionStart = std::chrono::system_clock::now();
    // The panel starts hidden; IsShown reads this same flag.
    GetNode().SetActive(false);
}

// The completion callback set in Hide captures this panel, so a slide still running must not
// outlive it.
void CheatPanel::OnDestroy() { _slide.Kill(); }

// A panel that is still sliding out counts as shown, because its node is switched off when the
// slide completes.
bool CheatPanel::IsShown() const { return GetNode().ActiveSelf(); }

// Reads the text back from the field instead of keeping the argument, so the baseline is what the
// field really holds. If the field altered the text, that difference would otherwise pass for an
// edit by the developer.
void CheatPanel::Show(engine::InputField& field, std::string text, std::string& shown) {
    field.SetText(text);
    shown = field.Text().Value();
}

void CheatPanel::Open() {
    // Without a loaded save the session text stays as it was.
    if (const auto& save = _database->CurrentlyLoadedSave())
        _sessionText->SetText(fmt::format("{}", AnalyticsStat::GetSessionCount(&*save)));
    FillEmployees();
    // A hide still in progress would switch the node off at its end, closing the panel just
    // opened.
    _slide.Kill();
    GetNode().SetActive(true);
    // Moves y to 0 and leaves x alone. The slide starts from wherever the panel is, so reopening
    // it halfway out causes no jump.
    _slide = engine::tween::MoveAnchored(GetRuntime().GetTweens(), *_rt, {_rt->AnchoredPosition().x, 0},
                                         engine::Seconds(kSlideSeconds));
    // The level is for display: OnApply does not read it, so it needs no baseline.
    _levelInput->SetText(fmt::format("{}", PlayerData::CurrentLevel()));
    // These four baselines decide what OnApply writes. If coins show 500 and 20 more are earned
    // while the panel is open, an untouched field still equals its baseline, and applying does not
    // put the balance back to 500.
    Show(*_expInput, fmt::format("{}", PlayerData::CurrentExperience()), _shown.experience.shown);
    Show(*_coinsInput, fmt::format("{}", PlayerData::SoftMoney()), _shown.coins.shown);
    Show(*_gemsInput, fmt::format("{}", PlayerData::HardMoney()), _shown.gems.shown);
    Show(*_time, fmt::format("{}", GetRuntime().GetTime().TimeScale()), _shown.timeScale.shown);
    _currentGroupText->SetText(RemoteConfig::GetGroup());
    _currentBalanceText->SetText(BalanceSnapshotsContainer::LastAppliedBalance());
    // The time arrives later through a coroutine; the rest of the panel is filled without waiting
    // for it.
    StartTask(ShowCurrentTime());
    // The chance is a fraction, and the cast drops decimals: 0.255 shows as 25%.
    const float chance = _formulasService->GetTipsChance();
    _globalTipsChanceSlider->SetValue(chance);
    _globalTipsText->SetText(fmt::format("{}%", static_cast<int>(chance * 100)));
    // There may be no music player; the label then reads "Play Music".
    IMusicManager* music = SoundManager::GetMusicManager();
    _toggleMusicText->SetText(music && music->IsPlaying() ? "Stop Music" : "Play Music");
    // The label names the state a press leads to, not the current one. ToggleDayTime keeps to the
    // same rule.
    _dayTimeButtonText->SetText(_dayNightService->IsDay().Value() ? "Set Night" : "Set Day");
    ShowABDropDown();
    ShowIgnoreButtonText();
    ShowABGroupsDropdown();
    _dailyRewardTimeStampText->SetText(
        FormatUnixMilliseconds(_dailyRewardService->CurrentRewardDateTime(), "{:%d.%m.%Y %H:%M:%S}"));
    static constexpr std::array kExp{BaffType::MultiplyExp};
    static constexpr std::array kCoins{BaffType::MultiplyCoins};
    _servicesCotsInfo->SetText(cheats::StatusText({
        .maxServiceExp = _modifiersService->GetMaxExpFromAllServices(),
        .maxServiceProfit = _modifiersService->GetMaxProfitFromServices(),
        .expMultiplier = _baffsContainer->GetBaffMultiplier(kExp),
        .coinsMultiplier = _baffsContainer->GetBaffMultiplier(kCoins),
        .specialVip = _baffsContainer->IsUnderSpecialBaff(BaffType::SpecialVIP),
        .boughtVip = _billsData->HasPremium(),
        .adsFree = _billsData->IsAdsFree(),
        .softMultiplier = _billsData->SoftMultiplier(),
        .experienceMultiplier = _billsData->ExperienceMultiplier(),
    }));
}

// Slides the panel out by its own height: one 800 high moves to y = 800. The node stays active
// until the slide completes, since switching it off earlier would make the panel vanish at once. A
// second call midway restarts the slide from the current position.
void CheatPanel::Hide() {
    _slide.Kill();
    if (!IsShown()) return;
    _slide = engine::tween::MoveAnchored(GetRuntime().GetTweens(), *_rt,
                                         {_rt->AnchoredPosition().x, _rt->LocalRect().height},
                                         engine::Seconds(kSlideSeconds))
                 .OnComplete([this] { GetNode().SetActive(false); });
}

void CheatPanel::OnUpdate() {
    // This is wall-clock time, which can be set back during a session; SessionTimerText shows a
    // negative length as zero.
    const auto elapsed = std::chrono::system_clock::now() - _sessionStart;
    _sessionTimeText->SetText(cheats::SessionTimerText(std::chrono::floor<std::chrono::seconds>(elapsed)));
}

// Refreshes the typed texts but leaves the baselines from Open in place, then lets ReadApply
// decide. An empty result field means no change, so nothing is written for it.
void CheatPanel::OnApply() {
    _shown.experience.text = _expInput->Text().Value();
    _shown.coins.text = _coinsInput->Text().Value();
    _shown.gems.text = _gemsInput->Text().Value();
    _shown.timeScale.text = _time->Text().Value();
    const cheats::ApplyResult result = cheats::ReadApply(_shown);
    if (result.experience) PlayerData::SetExp(*result.experience);
    if (result.coins) PlayerData::SetSoft(*result.coins);
    if (result.gems) PlayerData::SetHard(*result.gems);
    // Comes after the experience is written, so that any level-up popups queued by that write are
    // dropped as well. Pressing the ignore button alone clears nothing; the queue is emptied here,
    // on apply.
    if (_isIgnorantToLvlUps) {
        if (auto* popup = FindInScenes<LevelUpPopup>(GetRuntime())) popup->CheatClearQueue();
    }
    // By now the wallet changes are made, and a refused time scale does not undo them. Returning
    // before Hide leaves the panel open so the text can be corrected.
    if (result.timeScaleRefused) {
        engine::log::Error("CheatPanel: the time scale \"{}\" is not a number above 0",
                           _shown.timeScale.text);
        return;
    }
    if (result.timeScale) GetRuntime().GetTime().SetTimeScale(*result.timeScale);
    Hide();
}

void CheatPanel::SetMaxMoney() {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    PlayerData::SetSoft(kMax);
    // Renews the baseline along with the text, so a later apply does not take the new amount for
    // an edit and write it again.
    Show(*_coinsInput, fmt::format("{}", kMax), _shown.coins.shown);
}

void CheatPanel::SetMaxExp() {
    // The maximum belongs to the current level, so it has to be read afresh on each press.
    const std::int32_t max = PlayerData::MaxForCurrentLevel();
    PlayerData::SetExp(max);
    Show(*_expInput, fmt::format("{}", max), _shown.experience.shown);
    Hide();
}

void CheatPanel::ToggleDayTime() {
    // Read once, before the switch, because both the label and the branch need the state being
    // left. Leaving day passes the night's duration and false, and the label then offers "Set
    // Day".
    const bool day = _dayNightService->IsDay().Value();
    _dayTimeButtonText->SetText(day ? "Set Day" : "Set Night");
    if (day)
        _dayNightService->DebugCurrentState(_dayNightService->NightDurationInMin(), false);
    else
        _dayNightService->DebugCurrentState(_dayNightService->DayDurationInMin(), true);
    Hide();
}

void CheatPanel::ToggleMusicManager() {
    IMusicManager* music = SoundManager::GetMusicManager();
    if (!music) {
        engine::log::Error("CheatPanel: there is no music player to switch");
        return;
    }
    if (music->IsPlaying()) {
        music->ExternalStop();
        _toggleMusicText->SetText("Play Music");
    } else {
        music->ExternalResume();
        _toggleMusicText->SetText("Stop Music");
    }
}

void CheatPanel::ToggleFPS() {
    // With no counter in the scenes the press does nothing. ActiveSelf is read again after the
    // flip, so the label offers the opposite of the new state.
    auto* counter = FindInScenes<CurrentFPSCounter>(GetRuntime());
    if (!counter) return;
    engine::Node& node = counter->GetNode();
    node.SetActive(!node.ActiveSelf());
    _fpsText->SetText(node.ActiveSelf() ? "Hide FPS" : "Show FPS");
}

// Changes just the flag and the label; OnApply is where the flag takes effect.
void CheatPanel::IgnoreLvlUps() {
    _isIgnorantToLvlUps = !_isIgnorantToLvlUps;
    ShowIgnoreButtonText();
}

void CheatPanel::ShowIgnoreButtonText() {
    _ignoreLvlUpsText->SetText(_isIgnorantToLvlUps ? "Allow LvlUps" : "Ignore LvlUps");
}

void CheatPanel::RebuildLayout() { _verticalLayoutGroup->MarkDirty(); }

void CheatPanel::ShowABDropDown() {
    // With no forced group, the selection is left alone.
    if (!_abDropDown || RemoteConfig::ForcedGroup().empty()) return;
    const auto& options = _abDropDown->Options();
    // A forced group that is not among the options changes nothing. The loop does not stop at a
    // match, so among equal options the last one would win.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == RemoteConfig::ForcedGroup()) _abDropDown->SetSelected(static_cast<int>(i));
}

void CheatPanel::ShowABGroupsDropdown() {
    // Fills the list once. Options that are already there, from the scene or an earlier opening,
    // are kept together with their selection.
    if (!_abDropDown || !_abDropDown->Options().empty()) return;
    _abDropDown->SetOptions({"A", "B", "C", "D", "E", "F"});
    _abDropDown->SetSelected(0);
}

void CheatPanel::OnApplyABTest() {
    if (!_abDropDown) return;
    const int index = _abDropDown->Selected().Value();
    const auto& options = _abDropDown->Options();
    // The index is tested before it is used, as a dropdown without options has no valid entry. The
    // size is cast to int so that a negative index is not compared as a huge unsigned number.
    if (index < 0 || index >= static_cast<int>(options.size()) || options[index].empty()) return;
    // The group is forced before the reload, so it is already in place when the game starts again.
    RemoteConfig::ForceGroup(options[index]);
    _applicationStateMachine->ReloadGame();
}

void CheatPanel::OnApplyABToUIInRuntime() {
    // No view of this game takes an A/B group of its own: there is nothing to hand the group to.
}

void CheatPanel::OpenFormulasEditor() {
    auto* editor = FindInScenes<FormulasEditorPopup>(GetRuntime());
    // Tested before Hide, so that without an editor the panel stays open instead of closing onto
    // nothing.
    if (!editor) {
        engine::log::Error("CheatPanel: the scene has no formula editor");
        return;
    }
    Hide();
    editor->GetNode().SetActive(true);
}

void CheatPanel::OpenAdvertDebugger() {
    auto* debugger = FindInScenes<AdvertDebuggerWindow>(GetRuntime());
    if (!debugger) {
        engine::log::Error("CheatPanel: the scene has no advertising debugger");
        return;
    }
    // The panel is not hidden here, unlike when the formula editor opens.
    debugger->Open("cheats");
}

// The callback captures the device pointer and not the panel, so an answer that comes after the
// panel is destroyed touches none of its members.
void CheatPanel::CopyToken() {
    // The token is a credential: it goes to the clipboard only, never to the log.
    _platform->Authentication().GetIdToken(false, [device = _device](const platform::TokenResult& result) {
        // A failed request and an empty token both leave the clipboard's present contents alone.
        if (!result.result.Ok() || result.token.empty()) {
            engine::log::Warning("CheatPanel: no identity token to copy");
            return;
        }
        device->SetClipboard(result.token);
    });
}

// Until the answer arrives the label keeps its previous text. A failure is written to the label as
// well as the log, so an old time is not mistaken for the current one.
engine::Task<> CheatPanel::ShowCurrentTime() {
    const std::optional<std::int64_t> now = co_await _database->LoadCurrentTime();
    if (!now) {
        engine::log::Warning("Failed to load time.");
        _serverTime->SetText("Failed to load time");
        co_return;
    }
    _serverTime->SetText(FormatUnixMilliseconds(*now, "{:%d.%m.%Y %H:%M:%S}"));
}

engine::Task<> CheatPanel::PushTest() {
    // The coroutine and the callback share ownership of this slot, so a late answer still has
    // valid memory to write to if the coroutine has ended. The optional is empty until the answer
    // comes, and the loop below checks it once a frame, with no time limit.
    auto token = std::make_shared<std::optional<platform::TokenResult>>();
    _platform->Authentication().GetIdToken(true, [token](const platform::TokenResult& r) { *token = r; });
    while (!*token) co_await engine::NextFrame();
    if ((*token)->token.empty()) {
        // Without a token the request cannot name the player: nothing is sent.
        engine::log::Warning("Token is null");
        co_return;
    }
    // The token travels in the Authorization header as a bearer credential and is not logged. The
    // response callback captures nothing, so it does not depend on the panel still existing.
    _web->Get(_web->FunctionAddress(DevelopmentFunctions::kPushTest),
              {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + (*token)->token}},
              [](const platform::WebResponse& response) {
                  if (!response.delivered) {
                      engine::log::Error("The push test failed: {}", response.error);
                      return;
                  }
                  engine::log::Info("{}", response.body);
              });
}

// Lists the employees of all loaded scenes by name, since names are what TryGetSelectedEmployee
// looks up.
void CheatPanel::FillEmployees() {
    std::vector<std::string> names;
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
        for (Employee* employee : scene->FindComponents<Employee>())
            names.push_back(static_cast<const ISalonEmployee&>(*employee).Name());
    // Ends the list with a blank entry that stands for no employee. Two employees give three
    // options, and picking index 2 makes TryGetSelectedEmployee return null, so the sliders affect
    // nobody.
    if (!names.empty()) names.emplace_back();
    // Set even when no names were found, so that employees from an earlier opening do not stay in
    // the list.
    _employerDrop->SetOptions(names);
    if (names.empty()) return;
    _employerDrop->SetSelected(0);
    // Called directly, so the flow slider is loaded even if entry 0 was already selected.
    ApplyFlowToSlider();
}

// Finds the employee by name on each call instead of keeping a pointer, which could go stale while
// the panel is open. Returns null for an index out of range, a blank entry, or a found object that
// is not an Employee, so callers have to test the result. Two employees with the same name cannot
// be told apart here.
Employee* CheatPanel::TryGetSelectedEmployee() const {
    const int index = _employerDrop->Selected().Value();
    const auto& options = _employerDrop->Options();
    if (index < 0 || index >= static_cast<int>(options.size()) || options[index].empty()) return nullptr;
    return dynamic_cast<Employee*>(_salonContainer->FindEmployee(options[index]));
}

void CheatPanel::ApplyFlowToSlider() {
    Employee* employee = TryGetSelectedEmployee();
    if (!employee) return;
    _empSlider->SetValue(employee->CurrentFlow());
    // The label takes its number from the slider, so the two agree even if the slider adjusted the
    // value.
    _empZenText->SetText(fmt::format("{}%", _empSlider->Value().Value()));
}

// Writes to the employee immediately, without waiting for the apply button. The flow is already in
// percent, so 50 prints as "50%" with no scaling, unlike the global tips chance.
void CheatPanel::ChangeFlow(float value) {
    Employee* employee = TryGetSelectedEmployee();
    if (!employee) return;
    employee->ForceSetFlow(value);
    _empZenText->SetText(fmt::format("{}%", value));
}

void CheatPanel::ApplyTipsToSlider() {
    Employee* employee = TryGetSelectedEmployee();
    if (!employee) return;
    const auto tips = employee->CollectedTips().Value();
    // The range is widened before the value is set, so that large tips fit. Tips of 2500 give a
    // range of 0 to 2500, while tips of 300 keep it at 0 to 1000.
    _empTipsSlider->SetRange(0, static_cast<float>(std::max<std::int64_t>(tips, kTipsSliderRange)));
    _empTipsSlider->SetValue(static_cast<float>(tips));
    _empTipsText->SetText(GetShortNumber(static_cast<std::int64_t>(tips), 1000));
}

// Updates the label and leaves the employee's collected tips untouched. With no employee selected
// the label stays as it is.
void CheatPanel::ChangeEmployeeTipsValue(float value) {
    if (!TryGetSelectedEmployee()) return;
    _empTipsText->SetText(GetShortNumber(static_cast<std::int64_t>(value), 1000));
}

// Shows the slider's fraction as a whole percentage, 0.5 as "50%", without passing it to the
// formulas service.
void CheatPanel::ChangeGlobalTipsChance(float value) {
    _globalTipsText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

void SystemPanel::Show() { GetNode().SetActive(true); }

void SystemPanel::Hide() { GetNode().SetActive(false); }

// Both sliders here do no more than update their own labels with the value in seconds.
void SystemPanel::OnCreate() {
    ButtonAction::Set(*_closeButton, [this] { Hide(); });
    _eventsSlider->Value().SubscribeChanges(
        *this, [this](float value) { _eventsText->SetText(fmt::format("Events {} sec.", value)); });
    _visitorsSlider->Value().SubscribeChanges(
        *this, [this](float value) { _visitorsText->SetText(fmt::format("Visitors {} sec.", value)); });
}

void CheatButton::OnCreate() {
    // The button must sit on the same node as this component; otherwise the error names the node
    // and nothing is bound.
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::log::Error("CheatButton: {} has no button", GetNode().Name());
        return;
    }
    ButtonAction::Set(*button, [this] {
        // The panel is looked up at each press, so it may be created after this button, and no
        // pointer to a destroyed panel is kept.
        if (auto* panel = FindInScenes<CheatPanel>(GetRuntime())) {
            panel->Open();
            return;
        }
        engine::log::Error("CheatButton: the scene has no cheat panel");
    });
}

}  // namespace veloria
