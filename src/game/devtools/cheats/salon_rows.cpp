/*
 * Builds the cheat panel rows for customers, dirty areas, features, quests, reward stamps, start
 * windows and test saves. OnCreate looks up scene objects and wires buttons to handlers, while
 * OnRefresh copies the live game state into texts, colours and dropdowns. A handler that changes
 * what its row shows acts on the game first and refreshes afterwards. Dropdowns mostly hold ids or
 * enum names as text, which a handler turns back into an object or a value at the press. The
 * helpers in the cheats namespace parse and check input without touching the scene, so they work
 * apart from a row.
 */
#include "game/devtools/cheats/salon_rows.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/boosts/campaigns/social_companies_window.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/cleaning/cleanable_area.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/devtools/cheats/cheat_apply.h"
#include "game/devtools/cheats/enum_names.h"
#include "game/devtools/cheats/scene_search.h"
#include "game/devtools/overlays/services_visualizer.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/windows/button_action.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/daily_quests_handler.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/daily/daily_rewards_service.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/popups/rate/rate_us_popup.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_cloth_data.h"
#include "game/simulation/customers/customer_data.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/persistence/rdb_service.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

namespace veloria {

using cheats::FindInScenes;

VELORIA_COMPONENT(CustomerCheatSlot);
VELORIA_COMPONENT(DirtyAreaCheatSlot);
VELORIA_COMPONENT(FeatureSwitcherCheatSlot);
VELORIA_COMPONENT(MiscCheatSlot);
VELORIA_COMPONENT(QuestCheatSlot);
VELORIA_COMPONENT(IdleRewardCheatSlot);
VELORIA_COMPONENT(StartWindowsCheatSlot);
VELORIA_COMPONENT(TestSavesCheatSlot);
VELORIA_COMPONENT(AnalyticsCheatSlot);
VELORIA_COMPONENT(AdMediationCheatSlot);

namespace cheats {

// Swaps the last character of an id for an event ending, so "top_3" with n = 2 becomes "top_NY_2".
// The id is expected to end in a one-character variant.
std::string EventSkin(const std::string& id, int n) {
    std::string skin = id;
    // pop_back on an empty string is undefined behaviour, and SpawnSpecialCustomer can pass an
    // empty id when a list of looks has no entries.
    if (!skin.empty()) skin.pop_back();
    return skin + fmt::format("NY_{}", n);
}

// Checks the typed numbers in three stages: they parse, they lie in range, and the day exists in
// that month. The first stage that fails decides the message. For day 30, month 2, year 2024 the
// ranges pass, but date.ok() is false because that February ends on the 29th.
StampCheck CheckStampDate(std::string_view row, std::string_view day, std::string_view month,
                          std::string_view year, std::string_view hour, std::string_view minute) {
    const auto d = ParseInteger(day), mo = ParseInteger(month), y = ParseInteger(year),
               h = ParseInteger(hour), mi = ParseInteger(minute);
    if (!d || !mo || !y || !h || !mi) return {false, fmt::format("{}: Set correct values for date.", row)};
    // The ranges are tested before the casts below. A month of -1 cast to unsigned would wrap to a
    // huge number, and chrono's month and day types hold only small values.
    if (*mi < 0 || *mi > 59 || *h < 0 || *h > 23 || *y < 1 || *y > 9999 || *d < 1 || *d > 31 || *mo < 1 ||
        *mo > 12)
        return {false, fmt::format("{}: Incorrect date values.", row)};
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)),
                                           std::chrono::month(static_cast<unsigned>(*mo)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    if (!date.ok())
        return {false,
                fmt::format("{}: Can't create a date: day {} is not in month {} of {}", row, *d, *mo, *y)};
    // The parts are padded with zeros, so day 5, month 3, year 2024 at 7:09 reads
    // 05.03.2024.07.09.
    return {true, fmt::format("{}: Date has been created: {:02}.{:02}.{:04}.{:02}.{:02}", row, *d, *mo, *y,
                              *h, *mi)};
}

// Text that does not parse gives 10, and a parsed number is held between 10 and 525600, the
// minutes in 365 days. So 3 becomes 10, 45 stays 45 and 600000 becomes 525600.
std::int32_t WelcomeMinutes(std::string_view text) {
    const auto minutes = ParseInteger(text);
    if (!minutes) return 10;
    // The clamp works in 64 bits and comes before the cast, so a very large number ends at the
    // upper limit instead of being cut down to 32 bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*minutes, 10, 60 * 24 * 365));
}

}  // namespace cheats

void CustomerCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    // This can stay null when the scene has no fabric, so OnRefresh and SpawnSpecialCustomer test
    // it before use.
    _fabric = FindInScenes<CustomersFabric>(GetRuntime(), false);
    ButtonAction::Set(*_toggleSpawningButton, [this] {
        // The pause state is read at the press and not remembered in the row, so the button still
        // does the right thing after something else has paused or resumed the game.
        if (RuntimeManager::IsPaused().Value())
            _runtimeManager->UnpauseRuntimeCounters();
        else
            _runtimeManager->PauseRuntimeCounters();
        ShowSpawnStatus();
    });
    ButtonAction::Set(*_spawnCustomerButton, [this] { SpawnSpecialCustomer(); });
    ButtonAction::Set(*_toggleEventSkinButton, [this] {
        _isEventSkin = !_isEventSkin;
        _toggleEventSkinButtonText->SetText(_isEventSkin ? "Event skin" : "Regular skin");
    });
}

void CustomerCheatSlot::OnRefresh() {
    ShowSpawnStatus();
    // The race names are fixed at build time, so they are filled in only while the dropdown is
    // empty. Later refreshes leave the list and its selection alone.
    if (_fabric && _raceDropDown->Options().empty())
        RefreshDropDown(*_raceDropDown, cheats::EnumNames<CustomerData::Race>());
}

void CustomerCheatSlot::ShowSpawnStatus() {
    const bool paused = RuntimeManager::IsPaused().Value();
    if (auto* image = _toggleSpawningButton->GetNode().GetComponent<engine::Image>())
        image->SetColor(paused ? engine::Color{1, 0, 1, 1} : engine::Color{0, 1, 0, 1});
    _toggleSpawningText->SetText(paused ? "Not spawning" : "Is spawning");
}

// Takes a customer from the fabric, puts together its looks for the chosen race and hands them
// over as CustomerData. Body and face are looked up by race, while top, bottom and hair are drawn
// at random from the lists for the customer's sex.
void CustomerCheatSlot::SpawnSpecialCustomer() {
    if (!_fabric) {
        engine::log::Error("{}: the scene has no customers to spawn", TypeName());
        return;
    }
    Customer* customer = _fabric->Get();
    if (!customer) {
        engine::log::Warning("{}: every customer is out in the salon", TypeName());
        return;
    }
    const CustomerClothData& cloth = _fabric->ClothData(customer->IsMale());
    // An index below 0 is raised to 0, the first race. The same number is then cast to Race, so
    // the order of the options has to follow enumerator values that count up from 0.
    const int index = std::max(0, _raceDropDown->Selected().Value());
    const auto race = static_cast<CustomerData::Race>(index);
    // Both lists are indexed by race further down without another check, so a race beyond either
    // of them has to stop here. With 3 bodies and 4 faces, index 3 is refused.
    if (cloth.BodySkins.size() <= std::size_t(index) || cloth.FaceSkins.size() <= std::size_t(index)) {
        engine::log::Error("{}: the looks have no body or face for race {}", TypeName(), index);
        return;
    }
    auto& random = GetRuntime().GetRandom();
    auto pick = [&random](const std::vector<std::string>& skins) {
        // An empty list has no last index, as size() - 1 would come out as -1. It yields an empty
        // name without drawing a number.
        return skins.empty() ? std::string()
                             : skins[static_cast<std::size_t>(
                                   random.Range(std::int64_t{0}, std::int64_t(skins.size()) - 1))];
    };
    // The order is body, top, bottom, face, hair. The event branch below relies on top and bottom
    // being at positions 1 and 2.
    std::vector<std::string> skins{cloth.BodySkins[index], pick(cloth.TopClothSkins),
                                   pick(cloth.BotClothSkins), cloth.FaceSkins[index], pick(cloth.HairSkins)};
    if (_isEventSkin) {
        // One number serves both pieces, so top and bottom carry the same event ending.
        const int n = static_cast<int>(random.Range(std::int64_t{1}, std::int64_t{3}));
        skins[1] = cheats::EventSkin(skins[1], n);
        skins[2] = cheats::EventSkin(skins[2], n);
    }
    CustomerData data;
    data.SkinsToCombine = std::move(skins);
    data.VisitorRace = race;
    data.Fabric = _fabric;
    data.TimeToAwait = 30;
    data.SpecialSkins = cloth.GenerateSpecialSkin(random, race);
    // The looks are passed by address and not copied, so they have to stay alive while the
    // customer uses this data.
    data.ClothData = &cloth;
    engine::log::Info("_________SkinsToCombine is {}", true);
    customer->UpdateCustomerData(data);
    customer->SetAsTutorialCustomer(1, 1);
}

void DirtyAreaCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    _cleanManager = FindInScenes<CleanManager>(GetRuntime(), true);
    ButtonAction::Set(*_setDirtyButton, [this] {
        // The area is looked up by id at the press instead of being remembered, so a change in the
        // manager's list since the last refresh does no harm. Only the first area with that id is
        // touched.
        const std::string id = SelectedText(*_dirtyDropDown);
        if (id.empty() || !_cleanManager) return;
        for (CleanableArea* area : _cleanManager->CleanableAreas()) {
            if (area->Id() != id) continue;
            area->SetDirty(false);
            return;
        }
    });
}

void DirtyAreaCheatSlot::OnRefresh() {
    // Without a manager the dropdown keeps what it holds, and the button's handler returns early
    // for the same reason.
    if (!_cleanManager) return;
    std::vector<std::string> ids;
    for (CleanableArea* area : _cleanManager->CleanableAreas()) ids.push_back(area->Id());
    RefreshDropDown(*_dirtyDropDown, std::move(ids));
}

void FeatureSwitcherCheatSlot::Inject(ToDoManager& toDoManager,
                                      IFeaturesAvailabilityService& featuresAvailabilityService) {
    _toDoManager = &toDoManager;
    _featuresAvailabilityService = &featuresAvailabilityService;
}

void FeatureSwitcherCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    RefreshDropDown(*_featureDropdown, cheats::EnumNames<FeatureType>());
    _featureDropdown->Selected().SubscribeChanges(*this, [this](int) {
        // Text that matches no FeatureType leaves _currentType as it was, so the buttons go on
        // acting on the last valid choice.
        if (const auto type = cheats::EnumByName<FeatureType>(SelectedText(*_featureDropdown)))
            _currentType = *type;
        OnRefresh();
    });
    ButtonAction::Set(*_affectButton, [this] {
        // The live availability is read and its opposite requested, so the press flips the feature
        // whoever changed it last.
        const bool available = _featuresAvailabilityService->IsAvailable(_currentType).Value();
        _featuresAvailabilityService->AffectAvailability(_currentType, !available);
        OnRefresh();
    });
    ButtonAction::Set(*_getToDoListBeforeEnablingFeatureButton, [this] {
        const ToDoList* list = _toDoManager->GetToDoListBeforeOpeningFeature(_currentType);
        // The search may find no list, so the pointer is tested before its ID is read.
        _todoListName->SetText(list ? list->ID : "No todo list found");
    });
}

// The button text names what the next press will do, not the present state: an available feature
// shows "Disable".
void FeatureSwitcherCheatSlot::OnRefresh() {
    _affectButtonText->SetText(_featuresAvailabilityService->IsAvailable(_currentType).Value() ? "Disable"
                                                                                               : "Enable");
}

void MiscCheatSlot::Inject(ISalonContainer& salonContainer, BaffsContainer& baffsContainer,
                           SocialCompaniesWindow& socialCompaniesWindow,
                           IFeaturesAvailabilityService& featureService, BillsData& billsData) {
    _salonContainer = &salonContainer;
    _baffsContainer = &baffsContainer;
    _socialCompaniesWindow = &socialCompaniesWindow;
    _featureService = &featureService;
    _billsData = &billsData;
}

void MiscCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_toggleIsPayerButton, [this] { OnRefresh(); });
    ButtonAction::Set(*_resetRateUsButton, [this] {
        // The popup is searched for at the press, and nothing happens when no scene holds one.
        if (auto* popup = FindInScenes<RateUsPopup>(GetRuntime(), true)) popup->Open("");
    });
    ButtonAction::Set(*_totalDebaffButton, [this] { _baffsContainer->DebaffAll(); });
    ButtonAction::Set(*_endSocCampButton, [] {
        // The running campaign ends at its next second, as when its time runs out.
        if (SocialCampaign::IsRunning()) SocialCampaign::SetDurationForDebug(TimeSpan::zero());
    });
    ButtonAction::Set(*_openSocCampButton, [this] {
        CloseCheats();
        _socialCompaniesWindow->Open("");
    });
    ButtonAction::Set(*_resetAllButton, [this] {
        for (IEquipment* workplace : _salonContainer->PlacedWorkPlaces()) workplace->ResetProgress();
    });
    ButtonAction::Set(*_vipButton, [this] { ToggleVip(); });
    ButtonAction::Set(*_debugVisabilityButton, [this] {
        auto* overlay = FindInScenes<ServicesVisualizer>(GetRuntime(), true);
        if (!overlay) return;
        overlay->Visability = !overlay->Visability;
        _debugButtonText->SetText(overlay->Visability ? "Hide debug panel" : "Show debug panel");
    });
}

// The premium flag is read once, before the entitlements change, and steers both calls. Without
// premium, the press grants it and makes AdTickets unavailable; with premium, it does the reverse.
// Reading the flag again after the first call could give the new value and switch AdTickets the
// wrong way.
void MiscCheatSlot::ToggleVip() {
    const bool premium = _billsData->HasPremium();
    if (premium)
        _billsData->CheatSetEntitlements(false, 360, 1, 1);
    else
        _billsData->CheatSetEntitlements(true, 720, 2, 2);
    _featureService->AffectAvailability(FeatureType::AdTickets, premium);
    OnRefresh();
}

void MiscCheatSlot::OnRefresh() {
    _vipText->SetText(_billsData->HasPremium() ? "VIP enabled" : "VIP disabled");
    // Payer and premium are separate states, so the row can show "VIP enabled" next to "Is not
    // payer".
    const bool payer = _billsData->IsPayer().Value();
    if (auto* image = _toggleIsPayerButton->GetNode().GetComponent<engine::Image>())
        image->SetColor(payer ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    _toggleIsPayerText->SetText(payer ? "Is payer" : "Is not payer");
}

void QuestCheatSlot::Inject(ITutorialService& tutorialService, DailyQuestsService& manager,
                            const DailyQuestsHandler& tasksHandler, ToDoManager& todoManager,
                            const ToDoListsCollection& todoListCollection) {
    _tutorialService = &tutorialService;
    _manager = &manager;
    _tasksHandler = &tasksHandler;
    _todoManager = &todoManager;
    _todoListCollection = &todoListCollection;
}

void QuestCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_finishQuestButton, [this] {
        if (_finishQuestDropdown->Options().empty()) {
            engine::log::Info("_______ChPanel: dropdown is empty");
            return;
        }
        // Whatever registers the named function completes the quest; this game registers none, so the quest
        // stays as it is.
        ExpressionsHolder::InvokeFunction("ForceQuestComplete",
                                          {ScriptValue(SelectedText(*_finishQuestDropdown))});
        // The old options are dropped first because FillQuests leaves the dropdown alone when no
        // quest is assigned. Without this line, a quest list that had become empty would still
        // show its old ids.
        _finishQuestDropdown->SetOptions({});
        FillQuests();
    });
    ButtonAction::Set(*_addQuestButton, [this] {
        if (_addQuestDropdown->Options().empty()) {
            engine::log::Info("_______ChPanel: dropdown for adding quest is empty");
            return;
        }
        _manager->ForceAddQuest(SelectedText(*_addQuestDropdown));
        // A full refresh, so that an added quest also turns up in the dropdown for finishing
        // quests.
        OnRefresh();
    });
    ButtonAction::Set(*_finishTodoListButton, [this] {
        // The pointer is taken once, so both loops below work on the same list even if completing
        // an entry makes another list current.
        ToDoList* list = _todoManager->CurrentList().Value();
        if (!list) {
            engine::log::Info("_______ChPanel: No current to do list been set");
            return;
        }
        // The tutorial is stopped before the entries complete, so that no step is active while the
        // list changes under it.
        if (_tutorialService->HasActiveStep()) _tutorialService->StopTutorial();
        for (const auto& entry : list->MandatoryEntries()) entry->OnComplete();
        for (const auto& entry : list->AdditionalEntries()) entry->OnComplete();
        if (auto* quests = FindInScenes<QuestWindow>(GetRuntime(), true)) {
            CloseCheats();
            quests->Open("");
        }
    });
    ButtonAction::Set(*_activateTodoListButton, [this] {
        const std::string id = SelectedText(*_todoListDropdown);
        // With nothing chosen the handler ends here, before the tutorial is touched.
        if (id.empty()) {
            engine::log::Info("_______ChPanel: No such ID for todoList");
            return;
        }
        if (_tutorialService->HasActiveStep()) _tutorialService->StopTutorial();
        ToDoList* list = _todoListCollection->FindList(id);
        if (!list) {
            engine::log::Info("_______ChPanel: No such todolist with ID {}", id);
            return;
        }
        _todoManager->ForceActivateToDoList(*list);
    });
}

void QuestCheatSlot::FillQuests() {
    std::vector<std::string> current;
    for (DailyQuestBase* quest : _manager->CurrentQuests()) current.push_back(quest->Id);
    if (current.empty())
        engine::log::Info("_______ChPanel: No quests assigned");
    else
        RefreshDropDown(*_finishQuestDropdown, std::move(current));
}

// Fills each dropdown from its own source: the quests assigned now, the templates that can be
// added, and the known to-do lists. An empty source logs a line and leaves its dropdown as it is,
// without holding up the others.
void QuestCheatSlot::OnRefresh() {
    FillQuests();
    std::vector<std::string> titles;
    for (const auto& quest : _tasksHandler->Templates()) titles.push_back(quest->Id);
    if (titles.empty())
        engine::log::Info("_______ChPanel: No quests in SO");
    else
        RefreshDropDown(*_addQuestDropdown, std::move(titles));
    std::vector<std::string> lists;
    for (const auto& list : _todoListCollection->Lists()) lists.push_back(list->ID);
    if (lists.empty())
        engine::log::Info("_______ChPanel: No todoList assigned");
    else
        RefreshDropDown(*_todoListDropdown, std::move(lists));
}

void IdleRewardCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_saveApplyButton, [this] {
        const auto check =
            cheats::CheckStampDate(TypeName(), _saveDayInput->Text().Value(), _saveMonthInput->Text().Value(),
                                   _saveYearInput->Text().Value(), _saveHourInput->Text().Value(),
                                   _saveMinutesInput->Text().Value());
        if (check.ok)
            engine::log::Info("{}", check.message);
        else
            engine::log::Warning("{}", check.message);
        OnRefresh();
    });
    ButtonAction::Set(*_applyPrevReward, [this] { OnRefresh(); });
}

// Splits two stamps, counted in milliseconds since 1970 in UTC, into day, month, year, hour and
// minute fields. A stamp of 90061000 is one day, one hour, one minute and one second, so the
// fields read 2, 1, 1970, 1 and 1; the seconds are dropped.
void IdleRewardCheatSlot::OnRefresh() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const auto& save = _database->CurrentlyLoadedSave();
    // Without a loaded save both stamps fall back to the present time, so the fields still show a
    // sensible date and no null save is read.
    const std::int64_t idle = save ? save->IdleServiceData.LastActionStamp : now;
    const std::int64_t daily = save ? save->DailyRewardsData.timestamp : now;
    auto show = [](std::int64_t stamp, engine::InputField& day, engine::InputField& month,
                   engine::InputField& year, engine::InputField& hour, engine::InputField& minute) {
        const std::chrono::sys_time<std::chrono::milliseconds> at{std::chrono::milliseconds(stamp)};
        // floor rounds towards the past, so the time left over after the days is not negative even
        // for a stamp before 1970. A plain duration_cast rounds towards zero and would give such a
        // stamp a negative time of day.
        const auto days = std::chrono::floor<std::chrono::days>(at);
        const std::chrono::year_month_day date{days};
        const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(at - days)};
        // The cast turns the chrono type into a plain number, which prints without padding, as 7
        // and not 07.
        day.SetText(fmt::format("{}", static_cast<unsigned>(date.day())));
        month.SetText(fmt::format("{}", static_cast<unsigned>(date.month())));
        year.SetText(fmt::format("{}", static_cast<int>(date.year())));
        hour.SetText(fmt::format("{}", time.hours().count()));
        minute.SetText(fmt::format("{}", time.minutes().count()));
    };
    show(idle, *_saveDayInput, *_saveMonthInput, *_saveYearInput, *_saveHourInput, *_saveMinutesInput);
    show(daily, *_dailyDayInput, *_dailyMonthInput, *_dailyYearInput, *_dailyHourInput, *_dailyMinutesInput);
}

void StartWindowsCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    _welcomeWindow = FindInScenes<IdleRewardWindow>(GetRuntime(), true);
    ButtonAction::Set(*_dailyRewardButton, [this] {
        // The dropdown counts from 0 and the rewards from 1, so option 2 sets reward 3, and an
        // index below 0 sets reward 1. The reward is set before the window is initialised, so that
        // the window can be built from it.
        _dailyRewardsService->CheatSetCurrentReward(std::max(0, _dailyRewardDropDown->Selected().Value()) +
                                                    1);
        _dailyRewardsService->InitializeRewardWindow();
        CloseCheats();
    });
    ButtonAction::Set(*_welcomeScreenButton, [this] {
        if (_welcomeWindow) {
            // The minutes are read from _dailyRewardInput and pass through WelcomeMinutes, so the
            // window opens with at least 10 whatever was typed.
            const std::int32_t minutes = cheats::WelcomeMinutes(_dailyRewardInput->Text().Value());
            _welcomeWindow->Open(minutes);
        }
        CloseCheats();
    });
}

void TestSavesCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    _savesDropdown->Selected().SubscribeChanges(*this, [this](int index) {
        // An index outside the wrappers is logged and dropped, so the earlier selection and its
        // description stay in place.
        if (index < 0 || index >= static_cast<int>(_wrappers.size())) {
            engine::log::Warning("______! {} Incorrect index of element", TypeName());
            return;
        }
        // This points into _wrappers itself, so that container must not be resized or replaced
        // while the selection is in use.
        _selectedWrapper = &_wrappers[index];
        _descriptionText->SetText(_selectedWrapper->Description);
    });
}

}  // namespace veloria
