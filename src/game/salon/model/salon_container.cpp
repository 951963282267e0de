/*
 * Holds the salon's areas, equipment models, slots and working employees, and carries out buying,
 * placing, saving and restoring them. Inject must come first, then InitializeSystem, which builds
 * areas, models and slots, and only then Deserialize, which fills them from the save. Purchases go
 * from Buy through BuyEquipment to PlaceEquipmentInternal, which keeps the placed workplaces, the
 * current employees and the tiredness flags in step and tells the rest of the game through
 * EventsHolder. Two loops run beside this: one moves construction timers each frame, the other
 * recomputes income every five seconds.
 */
#include "game/salon/model/salon_container.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>

namespace veloria {

namespace {

constexpr std::string_view kUpgradeSuffix = "Upgrade";
constexpr std::string_view kReception = "Reception";
constexpr std::string_view kCashRegister = "CashRegister";
constexpr std::string_view kRestSofa = "RestSofa";
/// Closed areas further than this many levels ahead are not offered as the next thing to open.
constexpr std::int32_t kAreaLevelMargin = 125;

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Gives null for equipment that is no workplace, and that null is how the container tells the two
// apart. Entries of _placedWorkplaces are used without a check, because PlaceEquipmentInternal
// adds only equipment that passes this cast.
IWorkplace* AsWorkplace(IEquipment* equipment) { return dynamic_cast<IWorkplace*>(equipment); }

// Null both when nobody is assigned and when the assigned employee is not an ISalonEmployee, since
// dynamic_cast of a null pointer gives null.
ISalonEmployee* EmployeeOf(const IWorkplace& workplace) {
    return dynamic_cast<ISalonEmployee*>(workplace.AssignedEmployee().Value());
}

/// Owns the look and wears it; a look the item does not have is only reported.
void Own(ISkinsController& skins, const std::string& skinId) {
    if (!skins.GetSkinById(skinId)) {
        engine::log::Warning("There is no skin {}", skinId);
        return;
    }
    skins.SetSkinAsAvailable(skinId);
    skins.SetCurrentSkin(skinId);
}

}  // namespace

SalonContainer::SalonContainer() = default;

SalonContainer::~SalonContainer() {
    // Listeners and loops end before the models they read are freed.
    GetLifetime().End();
}

void SalonContainer::Inject(IEquipmentsConfigs& configs, IEquipmentFactory& factory,
                            const SalonLayout& layout, engine::Scheduler& scheduler, const ITimeService& time,
                            const IConstructionConfig* constructionConfig,
                            IEquipmentPrefabsContainer* prefabs, IApplicationStateMachine* stateMachine,
                            IFormulasService* formulas, std::vector<ISalonEmployee*> employees,
                            engine::Random* random) {
    // Only pointers are kept, so what is passed here must outlive the container. The references
    // are required, while the container checks the later pointers before it uses them: without
    // formulas a speedup costs 0, and without prefabs nothing can be placed.
    _configs = &configs;
    _factory = &factory;
    _layout = &layout;
    _scheduler = &scheduler;
    _time = &time;
    _constructionConfig = constructionConfig;
    _prefabs = prefabs;
    _stateMachine = stateMachine;
    _formulas = formulas;
    _employees = std::move(employees);
    _random = random;
}

// ---- start-up
// -----------------------------------------------------------------------------------------------

bool SalonContainer::InitializeSystem() {
    if (_formulas) {
        _baseIncome = _formulas->GetBaseIncome();
        _baseIncomeMultiplier = _formulas->GetBaseIncomeMultiplier();
        _baseIncomeGapModifier = _formulas->GetBaseIncomeGapModifier();
    }
    CreateAreas();
    CreateModels();
    for (ISalonEmployee* employee : _employees) {
        employee->CollectedTips().SubscribeChanges(*this, [this](const std::int32_t&) { UpdateTips(); });
    }
    UpdateCommonWorkPlaceLevel();
    // A moved workplace leaves the list and enters it again, so Added can fire several times for
    // one item. _levelObserved remembers which items already have a level listener, so that one
    // upgrade does not run the sum once per move.
    _placedWorkplaces.Added.Subscribe(*this, [this](const auto& change) {
        IEquipment* workplace = change.item;
        if (std::find(_levelObserved.begin(), _levelObserved.end(), workplace) != _levelObserved.end())
            return;
        _levelObserved.push_back(workplace);
        workplace->Level().Subscribe(*this, [this](const std::int32_t&) { UpdateCommonWorkPlaceLevel(); });
    });
    // Every slot exists, closed areas' too, before the save is read: restored items find their places.
    CreateSlots();
    _isInitialized.Set(true);
    _cts.Reset();
    if (_scheduler) {
        // TimersLoop takes no token and runs until the owner's lifetime ends, while
        // RecalculateLoop also watches the token that Dispose cancels.
        _scheduler->Start(*this, TimersLoop());
        _scheduler->Start(*this, RecalculateLoop(_cts.Token()));
    }
    return true;
}

void SalonContainer::CreateAreas() {
    _areas.clear();
    _areaList.clear();
    if (!_layout) return;
    const AreaServices services{this, _time, _stateMachine, _constructionConfig};
    for (const AreaSettings& settings : _layout->areas) {
        // FindArea sees the areas made so far in this pass, so the second of two equal ids is the
        // one dropped. Ids must be unique because slots, saves and purchases find an area by its
        // id alone.
        if (FindArea(settings.id)) {
            engine::log::Error("Area {} is designed twice; the first one is kept", settings.id);
            continue;
        }
        // _areas owns the areas and _areaList holds plain pointers to them in layout order, which
        // AreaIndex later uses to order the slots.
        _areas.push_back(CreateArea(settings, services));
        _areaList.push_back(_areas.back().get());
    }
}

void SalonContainer::CreateModels() {
    // The list holds the models in config order, and lookups that return the first match follow
    // that order. An id that the factory cannot build is reported and skipped, so no entry is
    // null.
    _equipments.clear();
    if (!_configs || !_factory) return;
    for (const std::string& id : _configs->GetActualEquipmentsIds()) {
        if (IEquipment* model = _factory->Create(id)) {
            _equipments.push_back(model);
        } else {
            engine::log::Error("Equipment {} has no model: its design data is incomplete", id);
        }
    }
}

void SalonContainer::CreateSlots() {
    _ownSlots.clear();
    if (!_layout) return;
    for (const SlotLayout& layout : _layout->slots) {
        BaseArea* area = FindArea(layout.area);
        if (!area) {
            engine::log::Error("A slot of {} belongs to no area of the salon", layout.area);
            continue;
        }
        // _slots keeps a plain pointer to the slot. It stays good while _ownSlots grows, because
        // the unique_ptr may move but the slot itself does not.
        _ownSlots.push_back(std::make_unique<EquipmentSlot>(layout, *area, *this));
        area->AddSlot(*_ownSlots.back());
        RegisterEquipmentSlot(*_ownSlots.back());
    }
}

void SalonContainer::Dispose() {
    // The container ends its own listeners and loops before it ends those of the models. The
    // models are not freed here: only their lifetimes end, and only for those that are an
    // engine::Owner.
    _cts.Cancel();
    GetLifetime().End();
    for (IEquipment* model : _equipments) {
        if (auto* owner = dynamic_cast<engine::Owner*>(model)) owner->GetLifetime().End();
    }
}

engine::Task<> SalonContainer::TimersLoop() {
    while (true) {
        co_await engine::NextFrame();
        UpdateStateTimers();
    }
}

engine::Task<> SalonContainer::RecalculateLoop(engine::CancellationToken token) {
    // The wait comes before the work, so the first result from this loop arrives five seconds
    // after the start. Deserialize also computes one itself, without waiting for the loop.
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(engine::Seconds(5), token);
        RecalculateIncomePerMinute();
    }
}

void SalonContainer::UpdateStateTimers() {
    for (IEquipment* model : _equipments) {
        if (model->IsConstructing()) model->UpdateStateTime();
    }
    for (BaseArea* area : _areaList) {
        if (area->IsConstructing()) area->UpdateStateTime();
    }
}

void SalonContainer::OnPause() {
    for (IEquipment* workplace : _placedWorkplaces) AsWorkplace(workplace)->OnPause();
}

void SalonContainer::OnResume() {
    for (IEquipment* workplace : _placedWorkplaces) AsWorkplace(workplace)->OnResume();
}

// ---- lookups
// ------------------------------------------------------------------------------------------------

IEquipment* SalonContainer::GetEquipment(std::string_view id) const {
    // Before CreateModels has run there is nothing to find, and this returns null without an
    // error. Once models exist an unknown id is logged, so code that expects misses should use the
    // filter overload, which stays silent.
    if (_equipments.empty()) return nullptr;
    // An upgrade id stands for the item itself: "ReceptionUpgrade" is cut to "Reception". The case
    // of the ending is ignored, but the rest of the id must match exactly.
    if (EndsWithIgnoringCase(id, kUpgradeSuffix)) id.remove_suffix(kUpgradeSuffix.size());
    for (IEquipment* model : _equipments) {
        if (model->ID() == id) return model;
    }
    engine::log::Error("There is no equipment with id {}", id);
    return nullptr;
}

IEquipment* SalonContainer::GetEquipment(const EquipmentFilter& predicate) const {
    for (IEquipment* model : _equipments) {
        if (predicate(*model)) return model;
    }
    return nullptr;
}

std::vector<IEquipment*> SalonContainer::ModelsWhere(const EquipmentFilter& predicate) const {
    std::vector<IEquipment*> result;
    std::copy_if(_equipments.begin(), _equipments.end(), std::back_inserter(result),
                 [&predicate](const IEquipment* model) { return predicate(*model); });
    return result;
}

std::vector<IEquipment*> SalonContainer::GainedEquipments() const {
    return ModelsWhere([](const IEquipment& model) { return model.IsGained(); });
}

std::vector<IEquipment*> SalonContainer::PlacedEquipments() const {
    return ModelsWhere([](const IEquipment& model) { return model.IsAvailable(); });
}

std::vector<IEquipment*> SalonContainer::SelectableEquipments() const {
    return ModelsWhere([](const IEquipment& model) { return !model.Properties().empty(); });
}

bool SalonContainer::HasGainedEquipment(std::span<const std::string> ids) const {
    // An empty list gives true, as nothing is lacking, whereas IsAreaAvailable answers false for
    // one. An unknown id makes the answer false.
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) {
        const IEquipment* model = GetEquipment(id);
        return model && model->IsGained();
    });
}

bool SalonContainer::HasPlacedEquipment(std::span<const std::string> ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) {
        const IEquipment* model = GetEquipment(id);
        return model && model->IsAvailable();
    });
}

bool SalonContainer::HasWorkType(WorkType workType) const {
    if (workType == WorkType::None) return false;
    return std::any_of(_placedWorkplaces.begin(), _placedWorkplaces.end(),
                       [workType](IEquipment* e) { return AsWorkplace(e)->WorkType() == workType; });
}

bool SalonContainer::IsAreaAvailable(std::span<const std::string> ids) const {
    if (ids.empty()) return false;
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) { return FindArea(id, true); });
}

BaseArea* SalonContainer::FindArea(std::string_view name) const {
    for (BaseArea* area : _areaList)
        if (area->ID() == name) return area;
    return nullptr;
}

BaseArea* SalonContainer::FindArea(std::string_view name, bool availableOnly) const {
    // The flag picks between two separate sets, not between a narrow and a wide search: true looks
    // among the open areas, false only among those still closed. The overload without the flag
    // finds an area in either state.
    if (availableOnly) {
        for (BaseArea* area : _availableAreas)
            if (area->ID() == name) return area;
        return nullptr;
    }
    for (BaseArea* area : _areaList)
        if (area->ID() == name && !_availableAreas.Contains(area)) return area;
    return nullptr;
}

ISalonEmployee* SalonContainer::FindEmployee(std::string_view name) const {
    // Searches only employees whose workplace has been placed, since _currentEmployees is filled
    // by TryAddEmployee; the full staff is in _employees.
    for (ISalonEmployee* employee : _currentEmployees)
        if (employee->Name() == name) return employee;
    return nullptr;
}

IWorkplace* SalonContainer::FindWorkplace(WorkType workType, bool placedOnly) const {
    for (IEquipment* model : _equipments) {
        IWorkplace* workplace = AsWorkplace(model);
        if (workplace && model->Config().WorkType() == workType && (!placedOnly || model->IsAvailable()))
            return workplace;
    }
    return nullptr;
}

IWorkplace* SalonContainer::FindWorkplace(const ISalonEmployee& employee, bool placedOnly) const {
    if (!_configs) return nullptr;
    const std::string id = _configs->GetEmployeeWorkplace(employee.Name());
    if (id.empty()) return nullptr;
    IEquipment* model = GetEquipment(id);
    if (!model || (placedOnly && !model->IsAvailable())) return nullptr;
    return AsWorkplace(model);
}

IEquipmentProperty* SalonContainer::GetEquipmentProperty(std::string_view propertyId) const {
    for (IEquipment* model : _equipments) {
        for (IEquipmentProperty* property : model->Properties())
            if (property->Id() == propertyId) return property;
    }
    return nullptr;
}

std::vector<IConstructable*> SalonContainer::GetAllConstructables() const {
    std::vector<IConstructable*> result(_areaList.begin(), _areaList.end());
    for (IEquipment* model : _equipments)
        if (!model->Config().IsDecor()) result.push_back(model);
    return result;
}

IConstructable* SalonContainer::GetConstructable(std::string_view id) const {
    if (BaseArea* area = FindArea(id)) return area;
    return GetEquipment([id](const IEquipment& e) { return e.ID() == id; });
}

bool SalonContainer::HasPlaces() const {
    bool reception = false, register_ = false, other = false;
    for (IEquipment* workplace : _placedWorkplaces) {
        if (workplace->ID() == kReception) {
            reception = true;
        } else if (workplace->ID() == kCashRegister) {
            register_ = true;
        } else {
            other = true;
        }
    }
    return reception && register_ && other;
}

void SalonContainer::StopAllEquipment() {
    for (IEquipment* workplace : _placedWorkplaces) AsWorkplace(workplace)->ForceStopWork();
}

void SalonContainer::UpdateFlags() {
    // Both flags follow the rest sofa alone, even though customers may have other seats. The
    // filter overload is used, so a salon without a sofa logs no error here.
    const IEquipment* sofa = GetEquipment([](const IEquipment& e) { return e.ID() == kRestSofa; });
    const bool placed = sofa && sofa->IsAvailable();
    _isCustomersAbleToTire.Set(placed);
    _isSpecialistsAbleToTire.Set(placed);
}

void SalonContainer::UpdateTips() {
    bool any = false;
    for (IEquipment* equipment : _placedWorkplaces) {
        const ISalonEmployee* employee = EmployeeOf(*AsWorkplace(equipment));
        any = any || (employee && employee->CollectedTips().Value() > 0);
    }
    _hasTipsToCollect.Set(any);
}

void SalonContainer::UpdateCommonWorkPlaceLevel() {
    // Levels are summed, not averaged: placed workplaces at levels 3 and 5 give 8.
    std::int32_t sum = 0;
    for (IEquipment* workplace : _placedWorkplaces) sum += workplace->Level().Value();
    _commonWorkPlaceLevel.Set(sum);
}

// ---- slots
// --------------------------------------------------------------------------------------------------

void SalonContainer::RegisterEquipmentSlot(EquipmentSlot& slot) {
    // Sorting is left to the next lookup, so registering many slots in a row costs one sort, not
    // one for each slot.
    _slots.push_back(&slot);
    _isSlotsListSorted = false;
}

std::int32_t SalonContainer::AreaIndex(std::string_view areaId) const {
    for (std::size_t i = 0; i < _areaList.size(); ++i)
        if (_areaList[i]->ID() == areaId) return static_cast<std::int32_t>(i);
    return -1;
}

void SalonContainer::SortSlots() {
    // Slots are ordered by area, then type, then index. Lookups that accept any index depend on
    // this: they return the first match, which is then the one with the lowest index.
    if (_isSlotsListSorted) return;
    std::sort(_slots.begin(), _slots.end(), [this](const EquipmentSlot* a, const EquipmentSlot* b) {
        const auto key = [this](const EquipmentSlot* s) {
            return std::tuple(AreaIndex(s->AreaId()), static_cast<std::int32_t>(s->Type()), s->Index());
        };
        return key(a) < key(b);
    });
    _isSlotsListSorted = true;
}

EquipmentSlot* SalonContainer::GetEquipmentSlot(std::string_view area, EquipmentType type,
                                                std::int32_t index) {
    SortSlots();
    // A negative index accepts any slot. With slots 2, 0 and 1 of one area and type registered in
    // that order, index -1 gives slot 0 after the sort, whether it is occupied or not.
    for (EquipmentSlot* slot : _slots) {
        if (slot->AreaId() == area && slot->Type() == type && (index < 0 || slot->Index() == index))
            return slot;
    }
    return nullptr;
}

EquipmentSlot* SalonContainer::GetEquipmentSlot(const IEquipmentSlotConfig& config) {
    return GetEquipmentSlot(config.Area(), config.Type(), config.Index());
}

EquipmentSlot* SalonContainer::GetSlotForEquipment(std::string_view equipmentId) {
    if (!_configs) return nullptr;
    // Slots are tried in the order the configs list them. One is taken only if it is empty and
    // available, so an item whose places are all full or closed gets null.
    for (const IEquipmentSlotConfig* config : _configs->GetSlotsForEquipment(std::string(equipmentId))) {
        EquipmentSlot* slot = GetEquipmentSlot(*config);
        if (slot && !slot->IsOccupied() && slot->IsAvailable()) return slot;
    }
    return nullptr;
}

// ---- buying and placing
// -------------------------------------------------------------------------------------

void SalonContainer::Buy(std::string_view buyableId) {
    // The filter overload is used because the id may name an area instead, which would make the id
    // overload log an error. An id that is neither is ignored.
    if (IEquipment* model = GetEquipment([buyableId](const IEquipment& e) { return e.ID() == buyableId; }))
        return Buy(static_cast<IConstructable*>(model));
    if (BaseArea* area = FindArea(buyableId)) Buy(static_cast<IConstructable*>(area));
}

void SalonContainer::Buy(IBuyable* element) {
    if (auto* area = dynamic_cast<BaseArea*>(element)) {
        // The area enters the available list before OnEnableArea and the event, so whoever reacts
        // to them already finds it open. Buying an open area again adds no second entry but
        // repeats both calls.
        if (!_availableAreas.Contains(area)) _availableAreas.Add(area);
        area->OnEnableArea();
        EventsHolder<OnAddArea>::Invoke({area});
        return;
    }
    if (auto* equipment = dynamic_cast<IEquipment*>(element)) BuyEquipment(*equipment, true);
}

bool SalonContainer::IsPlacingSuspended() const {
    // No state machine, or no current state, counts as free to place. In the two named states a
    // bought item is announced as gained but not put into a slot by BuyEquipment.
    if (!_stateMachine) return false;
    const ApplicationState* state = _stateMachine->CurrentState().Value();
    if (!state) return false;
    const std::string_view name = state->StateName();
    return name == "MainInitializationApplicationState" || name == "ConstructionApplicationState";
}

void SalonContainer::BuyEquipment(IEquipment& equipment, bool tryToPlace) {
    if (equipment.IsAvailable()) {
        engine::log::Warning("{} is already availavble", equipment.ID());
        return;
    }
    // The gain is announced before placing, and also when no placing follows, so gaining an item
    // does not depend on a free slot.
    EventsHolder<OnEquipmentGained>::Invoke({&equipment});
    if (!tryToPlace || IsPlacingSuspended()) return;
    if (EquipmentSlot* slot = GetSlotForEquipment(equipment.ID())) {
        PlaceEquipment(*slot, equipment);
    } else {
        engine::log::Warning("There is no free slot in gained areas for {}", equipment.ID());
    }
}

void SalonContainer::PlaceEquipment(EquipmentSlot& slot, IEquipment& equipment) {
    PlaceEquipmentInternal(slot, equipment, false);
}

void SalonContainer::PlaceEquipmentInternal(EquipmentSlot& slot, IEquipment& equipment,
                                            bool duringDeserialization) {
    // Nothing is taken away before the item is sure to have a view for this place.
    if (!_prefabs || !_prefabs->Exists(equipment.ID(), slot.AreaId(), slot.Index())) {
        engine::log::Error("There is no view for equipment of type \"{}\"", equipment.ID());
        return;
    }
    // Read before DeconstructEquipment, which takes the item out of its place; afterwards nothing
    // here would tell a move from a first placing.
    const bool moved = equipment.IsAvailable();
    // During a restore the item's own state has just been read from the save, so it is not taken
    // down first. Another item found in the slot is removed in both cases.
    if (moved && !duringDeserialization) DeconstructEquipment(equipment);
    if (IEquipment* occupant = slot.CurrentEquipment()) DeconstructEquipment(*occupant);
    if (!equipment.PlaceAt(slot)) return;
    // Restoring stays silent, or each saved item would play the sound on loading.
    if (!duringDeserialization) SoundManager::Play(SoundSourceType::Sounds, "vt_overflow2", true, false);
    if (moved) equipment.OnMovedToOtherSlot();
    if (AsWorkplace(&equipment)) {
        if (!_placedWorkplaces.Contains(&equipment)) _placedWorkplaces.Add(&equipment);
        TryAddEmployee(equipment);
    }
    UpdateFlags();
    EventsHolder<OnEquipmentPlaced>::Invoke({&equipment});
}

void SalonContainer::TryAddEmployee(IEquipment& equipment) {
    IWorkplace* workplace = AsWorkplace(&equipment);
    if (!workplace || !equipment.IsAvailable()) return;
    ISalonEmployee* employee = EmployeeOf(*workplace);
    if (employee && !_currentEmployees.Contains(employee)) _currentEmployees.Add(employee);
}

void SalonContainer::TryRemoveEmployee(IEquipment& equipment) {
    IWorkplace* workplace = AsWorkplace(&equipment);
    if (!workplace) return;
    if (ISalonEmployee* employee = EmployeeOf(*workplace)) _currentEmployees.Remove(employee);
}

void SalonContainer::DeconstructEquipment(IEquipment& equipment) {
    // Everything after this line reads the new state: UpdateFlags must see the sofa as gone, and
    // listeners of the event must not find the item among the placed workplaces.
    equipment.Deconstruct();
    if (AsWorkplace(&equipment)) {
        _placedWorkplaces.Remove(&equipment);
        TryRemoveEmployee(equipment);
    }
    UpdateFlags();
    EventsHolder<OnEquipmentDeconstructed>::Invoke({&equipment});
}

void SalonContainer::ForceChangeEquipment(std::string_view equipmentId, std::string_view replacedId) {
    IEquipment* model = GetEquipment(equipmentId);
    IEquipment* replaced = GetEquipment(replacedId);
    if (!model || !replaced || !replaced->IsAvailable()) return;
    // The slot must be taken before the old item is deconstructed, since it is the item that knows
    // its place. The new item goes into that same slot, not into the first free one.
    auto* slot = dynamic_cast<EquipmentSlot*>(&replaced->PlacedSlot());
    DeconstructEquipment(*replaced);
    if (slot) PlaceEquipment(*slot, *model);
}

void SalonContainer::ForceCleanSlotForEquipment(std::string_view equipmentId) {
    if (!_configs) return;
    for (const IEquipmentSlotConfig* config : _configs->GetSlotsForEquipment(std::string(equipmentId))) {
        EquipmentSlot* slot = GetEquipmentSlot(*config);
        if (!slot || !slot->IsAvailable()) continue;
        if (IEquipment* occupant = slot->CurrentEquipment()) occupant->Deconstruct();
        return;
    }
}

void SalonContainer::BuyEquipmentInArea(const RewardConfig& config) {
    BaseArea* area = FindArea(config.Data());
    if (!area || !_configs) return;
    // Free workplaces are counted before anything is bought, as each purchase may fill one and
    // change the count. With 3 free and 5 ids not owned yet, the first 3 ids are bought.
    const auto freeWorkplaces = std::count_if(
        area->Slots().begin(), area->Slots().end(),
        [](EquipmentSlot* s) { return !s->IsOccupied() && s->Type() == EquipmentType::Workplace; });
    std::vector<std::string> ids = _configs->GetPossibleEquipmentInArea(config.Data(), EquipmentType::None);
    std::erase_if(ids, [this](const std::string& id) { return HasGainedEquipment(std::span(&id, 1)); });
    for (std::size_t i = 0; i < ids.size() && static_cast<std::ptrdiff_t>(i) < freeWorkplaces; ++i)
        Buy(ids[i]);
    // The look goes to all that now stands in the area, not just to what this call bought, but
    // only if at least one id was still not owned when the call began.
    if (!config.AdditionalData().empty() && !ids.empty()) {
        for (IEquipment* installed : area->GetAllInstalledEquipment())
            Own(installed->Skins(), config.AdditionalData());
    }
    BuyDecorInArea(config);
}

void SalonContainer::BuyDecorInArea(const RewardConfig& config) {
    if (!_configs) return;
    // Keys and ids are compared in lower case, so an exclusion of "Pink" also skips an id such as
    // "sofa_pink". An empty key turns its filter off.
    const std::string exclusion = Lower(config.ExclusionKey());
    const std::string skin = Lower(config.AdditionalData());
    for (const std::string& id : _configs->GetPossibleEquipmentInArea(config.Data(), EquipmentType::None)) {
        IEquipment* model = GetEquipment(id);
        if (!model || model->IsGained()) continue;
        const EquipmentType type = model->Config().Type();
        if (type == EquipmentType::Workplace) continue;
        if (!exclusion.empty() && Lower(id).find(exclusion) != std::string::npos) continue;
        // For decor the look is searched for in the item's id. Functional equipment is exempt,
        // because it keeps one id and wears the look as a skin, which is set after buying.
        if (!skin.empty() && type != EquipmentType::FunctionalEquipment &&
            Lower(id).find(skin) == std::string::npos)
            continue;
        // With a look given, the first available place of the item is emptied for it, so new items
        // can replace old ones. Without one, occupied slots are left alone.
        if (!skin.empty()) ForceCleanSlotForEquipment(id);
        Buy(static_cast<IConstructable*>(model));
        if (type == EquipmentType::FunctionalEquipment && !model->Skins().AllSkins().empty())
            Own(model->Skins(), config.AdditionalData());
    }
}

bool SalonContainer::TryHandleLootboxReward(const RewardConfig& rawReward, std::string_view subSource,
                                            RewardConfig* addedReward) {
    // All checks come before addedReward is written and the event is raised, so false means that
    // nothing was granted. This method does not itself make the look available; it passes the
    // reward on through OnGetReward.
    if (rawReward.GetRewardType() != RewardType::Skin) return false;
    IEquipment* model = GetEquipment(rawReward.Data());
    if (!model) return false;
    if (!model->Skins().GetSkinById(rawReward.AdditionalData())) return false;
    if (addedReward) *addedReward = rawReward;
    OnGetReward grant;
    grant.Rewards.push_back(rawReward);
    grant.SubSource = std::string(subSource);
    EventsHolder<OnGetReward>::Invoke(grant);
    return true;
}

// ---- construction timers
// ------------------------------------------------------------------------------------

std::int32_t SalonContainer::GetConstructionTime(const IConstructable& constructable) const {
    const ConstructableConfig* entry =
        _constructionConfig ? _constructionConfig->GetConstructionConfig(constructable.ID()) : nullptr;
    return entry ? entry->DurationInSeconds() : 0;
}

std::int32_t SalonContainer::GetConstructionSpeedupHardCost(const IConstructable& constructable) {
    // The price follows the time left at this moment, so it has to be worked out again right
    // before paying, as TrySpeedup does. A price shown earlier may differ.
    return _formulas ? _formulas->GetConstructionSpeedHardCost(
                           static_cast<float>(constructable.StateLeftTime().Value()))
                     : 0;
}

std::int32_t SalonContainer::GetConstructionSpeedupTimeByAdv(const IConstructable& constructable) {
    return _formulas ? _formulas->GetConstructionSpeedUpAdvTime(
                           static_cast<float>(constructable.StateLeftTime().Value()))
                     : 0;
}

void SalonContainer::TrySpeedup(IConstructable& constructable, bool forHard, std::function<void()> onSuccess,
                                std::function<void()> onFail) {
    // A timer that has already run out (an advert that outlasted it) has nothing to speed up or charge for.
    if (!constructable.IsConstructing()) return;
    if (!forHard) {
        constructable.Speedup(GetConstructionSpeedupTimeByAdv(constructable));
        return;
    }
    const std::int32_t cost = GetConstructionSpeedupHardCost(constructable);
    // A tutorial target costs nothing: free is tested first, so the purchase is not even tried.
    // For anything else a refused purchase leaves the timer as it was.
    const bool free = _isTutorialTarget && _isTutorialTarget(constructable);
    if (!free &&
        !PlayerData::TryPurchaseByHard(cost, constructable.ID(), "skip_timer", false, true, nullptr)) {
        if (onFail) onFail();
        return;
    }
    // One more than is left carries the timer past its end: 40 left gives a speedup of 41.
    constructable.Speedup(constructable.StateLeftTime().Value() + 1);
    if (onSuccess) onSuccess();
}

// ---- income and what may be bought next
// ---------------------------------------------------------------------

void SalonContainer::RecalculateIncomePerMinute() {
    const IEquipment* reception = GetEquipment([](const IEquipment& e) { return e.ID() == kReception; });
    const IEquipment* cashRegister =
        GetEquipment([](const IEquipment& e) { return e.ID() == kCashRegister; });
    const auto value = [](const IEquipment* e, EquipmentPropertyType type) -> std::optional<float> {
        const IEquipmentProperty* property = e ? e->GetProperty(type) : nullptr;
        if (!property) return std::nullopt;
        return property->Value();
    };
    const auto flow = value(reception, EquipmentPropertyType::CustomersFlow);
    const auto receptionSpeed = value(reception, EquipmentPropertyType::Speed);
    const auto registerSpeed = value(cashRegister, EquipmentPropertyType::Speed);
    if (!flow || !receptionSpeed || !registerSpeed) {
        engine::log::Error(
            "The salon's income needs a reception with its customers flow and speed and a cash "
            "register with its speed");
        _incomePerMinute.Set(0);
        return;
    }
    // Speeds are seconds per service: 60 / speed is services per minute.
    const float a = std::min(*flow, 60.0f / *receptionSpeed);
    // An arrival flow of 6 and a reception speed of 5 seconds, which is 12 per minute, make a
    // equal to 6. A cash register at 12 seconds makes c equal to 5.
    const float c = 60.0f / *registerSpeed;
    float sum = 0;
    int n = 0;
    for (IEquipment* model : _equipments) {
        if (!model->IsAvailable() || model->Config().Type() != EquipmentType::Workplace ||
            model->Config().WorkType() == WorkType::None)
            continue;
        const auto income = value(model, EquipmentPropertyType::Income);
        const auto speed = value(model, EquipmentPropertyType::Speed);
        // The workplace is counted even if it has no income or speed, and it then lowers the
        // average.
        ++n;
        // The slowest step limits each workplace. With a of 6 and c of 5, an income of 100 at 20
        // seconds gives 100 * 3 = 300, and 50 at 10 seconds gives 50 * 5 = 250; the average is 550
        // / 2 = 275.
        if (income && speed) sum += *income * std::min({a, 60.0f / *speed, c});
    }
    _incomePerMinute.Set(n > 0 ? sum / static_cast<float>(n) : 0.0f);
}

std::vector<IEquipment*> SalonContainer::GetAvailableEquipmentForPurchase(EquipmentType type,
                                                                          std::string* dependsOnArea) const {
    // Cleared at once, so the caller's string is filled only when the offer had to turn to a
    // closed area.
    if (dependsOnArea) dependsOnArea->clear();
    std::vector<IEquipment*> result;
    if (!_configs) return result;
    const auto addCandidates = [&](const BaseArea& area) {
        for (const std::string& id : _configs->GetPossibleEquipmentInArea(area.ID(), type)) {
            IEquipment* model = GetEquipment(id);
            if (model && !model->IsGained() && std::find(result.begin(), result.end(), model) == result.end())
                result.push_back(model);
        }
    };
    for (BaseArea* area : _availableAreas) addCandidates(*area);
    if (!result.empty()) return result;
    const BaseArea* nearest = nullptr;
    // The margin is the starting bound and the comparison is strict, so an area exactly 125 levels
    // ahead is left out. At level 10, closed areas needing 12 and 15 differ by 2 and 5, and the
    // first is chosen. A closed area whose level is already reached gives zero or less and goes
    // before both.
    std::int32_t nearestDifference = kAreaLevelMargin;
    for (BaseArea* area : _areaList) {
        if (_availableAreas.Contains(area)) continue;
        const std::int32_t difference = area->Dependency().levelRequire - PlayerData::CurrentLevel();
        if (difference < nearestDifference) {
            nearest = area;
            nearestDifference = difference;
        }
    }
    if (nearest) {
        if (dependsOnArea) *dependsOnArea = nearest->ID();
        addCandidates(*nearest);
    }
    return result;
}

std::vector<IEquipment*> SalonContainer::GetAvailableEquipmentForPurchase(bool decor,
                                                                          std::string* dependsOnArea) const {
    const EquipmentType first = decor ? EquipmentType::Decor : EquipmentType::Workplace;
    const EquipmentType second = decor ? EquipmentType::WorkplaceDecor : EquipmentType::FunctionalEquipment;
    // Each type is searched on its own, so one may come from open areas while the other already
    // falls back to the nearest closed area.
    std::vector<IEquipment*> result = GetAvailableEquipmentForPurchase(first, nullptr);
    const std::vector<IEquipment*> more = GetAvailableEquipmentForPurchase(second, dependsOnArea);
    result.insert(result.end(), more.begin(), more.end());
    return result;
}

std::vector<BaseArea*> SalonContainer::GetAvailableAreasForPurchase() const {
    std::vector<BaseArea*> result;
    for (BaseArea* area : _areaList)
        if (area->CanBePurchased()) result.push_back(area);
    return result;
}

std::vector<ISalonContainer::SkinOffer> SalonContainer::GetAvailableSkinsForPurchase() const {
    std::vector<SkinOffer> offers;
    for (IEquipment* model : _equipments) {
        if (model->Config().IsDecor() || !model->IsAvailable()) continue;
        const auto& owned = model->Skins().AvailableSkins();
        for (ISkin* skin : model->Skins().AllSkins()) {
            const bool isOwned = std::any_of(owned.begin(), owned.end(),
                                             [skin](const ISkin* o) { return o->Id() == skin->Id(); });
            if (!isOwned) offers.emplace_back(model, skin);
        }
    }
    // A decor item not owned yet is offered through its first look; one without any look cannot be.
    for (IEquipment* decor : GetAvailableEquipmentForPurchase(true, nullptr)) {
        const auto& skins = decor->Skins().AllSkins();
        if (!skins.empty()) offers.emplace_back(decor, skins.front());
    }
    return offers;
}

bool SalonContainer::HasAvailableSkinsForPurchase() const { return !GetAvailableSkinsForPurchase().empty(); }

bool SalonContainer::TryGetRandomSkinsForReward(std::int32_t number, std::vector<RewardConfig>& skinRewards) {
    skinRewards.clear();
    auto candidates = GetAvailableSkinsForPurchase();
    engine::log::Info("Skins that a lootbox may grant: {}", candidates.size());
    engine::Random& random = _random ? *_random : _ownRandom;
    for (std::int32_t drawn = 0; drawn < number; ++drawn) {
        // Running out gives false, but the looks drawn so far stay in skinRewards: 3 wanted with 2
        // on offer returns false with 2 rewards. Asking for 0 also gives false.
        if (candidates.empty()) return false;
        const auto pick =
            static_cast<std::size_t>(random.Range(0, static_cast<std::int64_t>(candidates.size()) - 1));
        const auto [model, skin] = candidates[pick];
        skinRewards.emplace_back(RewardType::Skin, model->ID(), skin->Id(), 0, 0.0, std::string(), false);
        // Each pick leaves the list, so one call cannot draw the same offer twice. The model and
        // skin pointers were copied out of the entry before it is erased.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return !skinRewards.empty();
}

IWorkplace* SalonContainer::GetRandomAvailableWorkPlace() {
    std::vector<IWorkplace*> serving;
    for (IEquipment* equipment : _placedWorkplaces) {
        IWorkplace* workplace = AsWorkplace(equipment);
        if (workplace->WorkType() != WorkType::None) serving.push_back(workplace);
    }
    if (serving.empty()) return nullptr;
    engine::Random& random = _random ? *_random : _ownRandom;
    return serving[static_cast<std::size_t>(random.Range(0, static_cast<std::int64_t>(serving.size()) - 1))];
}

IEquipmentProperty* SalonContainer::GetTheCheapestPropertyForUpgrade() const {
    IEquipmentProperty* cheapest = nullptr;
    // Starting at the highest possible value lets the first real cost win, and on equal costs the
    // property found first stays. The result is null if nothing placed can be upgraded.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    for (IEquipment* workplace : _placedWorkplaces) {
        for (IEquipmentProperty* property : workplace->Properties()) {
            // A property at its highest level reports -1: it cannot be upgraded at all.
            const std::int64_t cost = property->GetUpgradeInfo().Cost;
            if (cost >= 0 && cost < lowest) {
                cheapest = property;
                lowest = cost;
            }
        }
    }
    return cheapest;
}

std::int64_t SalonContainer::GetPriceOfBuyableInSoft(std::string_view id) const {
    // An area is tried before equipment. An id with the upgrade ending gives the price of the item
    // itself, and an unknown id gives 0, which callers cannot tell from a free item.
    if (BaseArea* area = FindArea(id)) return area->Cost();
    IEquipment* model = GetEquipment(id);
    return model ? model->Cost() : 0;
}

// ---- save
// ---------------------------------------------------------------------------------------------------

SerializedSalon SalonContainer::Serialize() const {
    SerializedSalon data;
    bool anyArea = false;
    for (const BaseArea* area : _areaList) {
        if (!area->IsGained()) continue;
        anyArea = true;
        data.AreaList.push_back(area->Serialize());
    }
    // Without an owned area the save stays empty, even if some equipment carries progress.
    if (!anyArea) return data;
    for (IEquipment* model : _equipments) {
        // A model not owned is kept while it carries progress: levels, bought looks, an unlocked slot.
        if (model->IsGained() || model->HasProgress()) data.EquipmentList.push_back(model->Serialize());
    }
    for (const ISalonEmployee* employee : _currentEmployees)
        data.EmployeeList.push_back(employee->Serialize());
    return data;
}

void SalonContainer::Deserialize(const SerializedSalon* data) {
    // The order matters. Areas open first, so that their slots are available when equipment looks
    // for a place; employees follow once their workplaces stand; income is worked out from the
    // placed equipment. A null save runs the same steps with null lists, so each area and model
    // still gets its Deserialize call.
    DeserializeAreas(data ? &data->AreaList : nullptr);
    DeserializeEquipment(data ? &data->EquipmentList : nullptr);
    DeserializeEmployees(data ? &data->EmployeeList : nullptr);
    RecalculateIncomePerMinute();
    _isDeserialized.Set(true);
}

void SalonContainer::DeserializeAreas(const std::vector<SerializedArea>* records) {
    for (BaseArea* area : _areaList) {
        const SerializedArea* record = nullptr;
        if (records) {
            auto it = std::find_if(records->begin(), records->end(),
                                   [area](const SerializedArea& r) { return r.ID == area->ID(); });
            if (it != records->end()) record = &*it;
        }
        // Buying first puts the area into _availableAreas and enables it before its own record is
        // read back. An area saved in another state, such as under construction, is not bought
        // here.
        if (record && record->State == static_cast<std::int32_t>(ConstructableState::Available))
            Buy(static_cast<IConstructable*>(area));
        area->Deserialize(record);
        // Brings a construction timer up to date at once instead of at the next frame of
        // TimersLoop.
        area->UpdateStateTime();
    }
}

void SalonContainer::DeserializeEquipment(const std::vector<SerializedEquipment>* records) {
    for (IEquipment* model : _equipments) {
        const SerializedEquipment* record = nullptr;
        if (records) {
            auto it = std::find_if(records->begin(), records->end(),
                                   [model](const SerializedEquipment& r) { return r.ID == model->ID(); });
            if (it != records->end()) record = &*it;
        }
        model->Deserialize(record);
        if (!record) continue;
        if (!record->PlacedArea.empty()) {
            EquipmentSlot* slot =
                GetEquipmentSlot(record->PlacedArea, model->Config().Type(), record->PlacedIndex);
            // A slot may be of another type than the items it allows (the cat's bed stands in a decor slot).
            if (!slot && _configs) {
                for (const IEquipmentSlotConfig* config : _configs->GetSlotsForEquipment(model->ID())) {
                    if (config->Area() == record->PlacedArea && config->Index() == record->PlacedIndex) {
                        slot = GetEquipmentSlot(*config);
                        break;
                    }
                }
            }
            if (!slot) {
                engine::log::Error("There is no slot for {} it {} at index {}", model->ID(),
                                   record->PlacedArea, record->PlacedIndex);
                // An owned item whose place has gone stands in the next place that takes it.
                slot = GetSlotForEquipment(model->ID());
            }
            if (slot) PlaceEquipmentInternal(*slot, *model, true);
        }
        // A record of a model not owned only carries its progress: the model was never gained.
        if (record->State != static_cast<std::int32_t>(ConstructableState::None) || model->IsGained())
            EventsHolder<OnEquipmentGained>::Invoke({model});
    }
}

void SalonContainer::DeserializeEmployees(const std::vector<SerializedEmployee>* records) {
    for (ISalonEmployee* employee : _employees) {
        // Done for each employee even without a save. Equipment must have been placed by now,
        // because the lookup that follows accepts only a placed workplace.
        employee->AssignWorkplace();
        if (IWorkplace* workplace = FindWorkplace(*employee, true)) {
            // The configs name the employee's workplace, but the workplace knows who is really
            // assigned to it, so both must agree before the employee counts as current.
            if (EmployeeOf(*workplace) == employee) TryAddEmployee(*workplace);
        }
    }
    if (!records) return;
    for (const SerializedEmployee& record : *records) {
        for (ISalonEmployee* employee : _employees) {
            if (employee->Name() == record.Name) {
                employee->Deserialize(record);
                break;
            }
        }
    }
}

}  // namespace veloria
