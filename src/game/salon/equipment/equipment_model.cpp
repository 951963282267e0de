#include "game/salon/equipment/equipment_model.h"

#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/stamps.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/equipment_property.h"
#include "game/salon/equipment/i_equipment_host.h"
#include "game/salon/equipment/i_equipment_slot.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_time_service.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <chrono>
#include <cmath>

namespace veloria {

namespace {

constexpr std::int32_t kFirstInfluencerSlot = 1;
constexpr std::int32_t kSecondInfluencerSlot = 2;

/// The smallest n for which level < interval * n(n+1)/2. Counted in 64 bits with an interval of at least 1,
/// so neither a missing interval formula nor a huge level can keep it from ending.
std::int32_t GapForLevel(std::int32_t level, std::int32_t interval) {
    const std::int64_t step = std::max<std::int64_t>(interval, 1);
    std::int64_t gap = 1;
    while (level >= step * gap * (gap + 1) / 2) ++gap;
    return static_cast<std::int32_t>(gap);
}

}  // namespace

EquipmentModel::EquipmentModel(const IEquipmentConfig& config) : _config(config), _id(config.Id()) {}

EquipmentModel::~EquipmentModel() = default;

void EquipmentModel::Inject(const EquipmentServices& services) {
    _services = services;
    _influencersSlots.clear();
    if (VeloriaClass() != ::veloria::VeloriaClass::None) {
        _influencersSlots.emplace_back(_id, kFirstInfluencerSlot, true);
        _influencersSlots.emplace_back(_id, kSecondInfluencerSlot, false);
    }
    _level.SubscribeChanges(*this, [this](const std::int32_t&) { UpdateCurrentUpgradeGap(); });
}

const ConstructableConfig* EquipmentModel::Entry() const {
    return _services.ConstructionConfig ? _services.ConstructionConfig->GetConstructionConfig(_id) : nullptr;
}

std::string EquipmentModel::Sprite() const {
    if (const ISkin* skin = _skinsController.CurrentSkin().Value(); skin && !skin->Preview().empty())
        return skin->Preview();
    return _services.Prefabs ? _services.Prefabs->GetPreview(_id) : std::string();
}

std::int64_t EquipmentModel::Cost() {
    const ConstructableConfig* entry = Entry();
    _cost = entry ? entry->SoftCost() : 0;
    Short(_cost, kShortNumberThreshold);
    _costString = GetShortNumber(_cost, kShortNumberThreshold);
    return _cost;
}

std::int64_t EquipmentModel::HardCost() const {
    const ConstructableConfig* entry = Entry();
    return entry ? entry->HardCost() : 0;
}

EquipmentType EquipmentModel::ConfigType() const { return _config.Type(); }

float EquipmentModel::Order() const {
    const ConstructableConfig* entry = Entry();
    return entry ? entry->Order() : 0;
}

::veloria::VeloriaClass EquipmentModel::VeloriaClass() const {
    const ConstructableConfig* entry = Entry();
    return entry ? entry->VeloriaClass() : ::veloria::VeloriaClass::None;
}

float EquipmentModel::AdditionalCoefficient() const {
    if (_additionalCoefficient > 0) return _additionalCoefficient;
    _additionalCoefficient = _services.FormulasService->GetWorkplaceAdditionalCoefficient(*this);
    return _additionalCoefficient;
}

std::optional<std::int32_t> EquipmentModel::PropertyLevel(EquipmentPropertyType type) const {
    if (const IEquipmentProperty* property = GetProperty(type)) return property->Level();
    return std::nullopt;
}

std::logic_error EquipmentModel::NotPlaced() const {
    return std::logic_error(_id + " is not placed, please, check it before trying to access Slot/View!");
}

IEquipmentSlot& EquipmentModel::PlacedSlot() const {
    if (!IsAvailable() || !_placedSlot) throw NotPlaced();
    return *_placedSlot;
}

IEquipmentView& EquipmentModel::View() const {
    if (!IsAvailable() || !_view) throw NotPlaced();
    return *_view;
}

std::int32_t EquipmentModel::MinLevelRelativeToProgressIteration() const {
    const std::int32_t interval = _services.FormulasService->GetGapInterval();
    return _currentUpgradeGap * (interval / 2) * (_currentUpgradeGap - 1);
}

std::int32_t EquipmentModel::MaxLevelRelativeToProgressIteration() const {
    const std::int32_t interval = _services.FormulasService->GetGapInterval();
    return _currentUpgradeGap * (interval / 2) * (_currentUpgradeGap + 1);
}

void EquipmentModel::UpdateCurrentUpgradeGap() {
    // An interval of 0 or less is not kept, so a formula that arrives later (a balance change) is used.
    if (_gapInterval <= 0) _gapInterval = _services.FormulasService->GetGapInterval();
    const std::int32_t gap = GapForLevel(_level.Value(), _gapInterval);
    if (gap == _currentUpgradeGap) return;
    _currentUpgradeGap = gap;
    _cachedGapMultiplier = _services.FormulasService->GetGapMultiplier(*this);
    _cachedGapBonus = _services.FormulasService->GetGapBonus(*this, false);
}

void EquipmentModel::RefreshOrderMultiplier() {
    _cachedOrderMultiplier = _services.FormulasService->GetOrderMultiplier(*this);
}

void EquipmentModel::RefreshProperties() {
    UpdateCurrentUpgradeGap();
    RefreshOrderMultiplier();
}

void EquipmentModel::ResetTimer() {
    _stateEndTime = DateTime::Min();
    _stateLeftTime.Set(-1);
}

void EquipmentModel::SetState(ConstructableState state) {
    _state.Set(state);
    if (!_services.ApplicationStateMachine || !_services.ApplicationStateMachine->IsLoading())
        OnNeedsToSave::Invoke();
    if (state != ConstructableState::None)
        OnAnalyticsEvent::Push(
            "construction",
            {{"id", _id}, {"result", boost::describe::enum_to_string(state, "")}, {"via", "equipment"}});
}

void EquipmentModel::UpdateStateTime() {
    switch (_state.Value()) {
        case ConstructableState::Construction: {
            if (!_services.TimeService) return;
            const double remaining =
                std::chrono::duration<double>(_stateEndTime - _services.TimeService->Now()).count();
            if (remaining <= 0) {
                ResetTimer();
                SetState(ConstructableState::Complete);
            } else {
                _stateLeftTime.Set(static_cast<std::int32_t>(std::ceil(static_cast<float>(remaining))));
            }
            break;
        }
        case ConstructableState::Available:
            ResetTimer();
            break;
        case ConstructableState::None:
        case ConstructableState::Complete:
            break;
    }
}

bool EquipmentModel::TryBuy(IReturnableWindow* windowToReturn) {
    if (IsGained()) {
        engine::log::Warning("{} is already bought", _id);
        return false;
    }
    if (!_services.Salon || !_services.TimeService) return false;
    if (!PlayerData::TryPurchaseBySoft(Cost(), "buy_equipment", _id, false, true, windowToReturn))
        return false;
    const std::int32_t seconds = std::max(_services.Salon->GetConstructionTime(*this), 0);
    _stateLeftTime.Set(seconds);
    _stateEndTime = _services.TimeService->Now() + std::chrono::seconds(seconds);
    SetState(ConstructableState::Construction);
    UpdateStateTime();
    return true;
}

void EquipmentModel::Speedup(std::int32_t seconds) {
    // An advert may end after the timer has: the item is then complete and must not move its end again.
    if (!IsConstructing()) return;
    _stateEndTime = _stateEndTime + std::chrono::seconds(-static_cast<std::int64_t>(seconds));
    UpdateStateTime();
}

void EquipmentModel::OnCompletedPressed() {
    if (!IsComplete() || !_services.Salon) return;
    _services.Salon->Buy(*this);
    if (IsAvailable() && _view) _view->PlaySpawnAnimation();
}

bool EquipmentModel::PlaceAt(IEquipmentSlot& slot) {
    if (slot.IsOccupied()) {
        engine::log::Error("Cannot place {} at {} because this slot is already occupied", _id, slot.Name());
        return false;
    }
    EquipmentViewTemplate* view =
        _services.Prefabs ? _services.Prefabs->GetPrefab(_id, slot.AreaId(), slot.Index()) : nullptr;
    if (!view) {
        engine::log::Error("There is no view for equipment of type \"{}\"", _id);
        return false;
    }
    RefreshProperties();
    for (IEquipmentProperty* property : _propertyViews) property->UpdateValue();

    IEquipmentView* spawned = slot.SpawnView(*view, *this);
    if (!spawned) {
        engine::log::Error("There is no view for equipment of type \"{}\"", _id);
        return false;
    }
    spawned->Initialize(*this);
    spawned->HandlePlacedArea(slot.AreaId());
    _view = spawned;
    slot.SetCurrentEquipment(this);
    _placedSlot = &slot;
    SetState(ConstructableState::Available);
    UpdateStateTime();
    return true;
}

void EquipmentModel::OnBeforeDeconstruction() {
    if (_view) {
        if (IRestableView* restable = _view->AsRestable()) restable->ReleaseOccupants();
    }
}

void EquipmentModel::Deconstruct() {
    if (!IsAvailable() || !_view || !_placedSlot) {
        engine::log::Error("{} is not placed, so it cannot be removed", _id);
        return;
    }
    OnBeforeDeconstruction();
    if (IWorkplaceView* workplace = _view->AsWorkplace()) workplace->ForceStopWork();
    _view->Destroy();
    _view = nullptr;
    _placedSlot->SetCurrentEquipment(nullptr);
    _placedSlot = nullptr;
    SetState(ConstructableState::None);
}

void EquipmentModel::InitializeProperties() {
    _properties.clear();
    _propertyViews.clear();
    std::int32_t order = 1;
    for (EquipmentPropertyType type : PropertyTypes()) {
        auto property = std::make_unique<EquipmentProperty>(*this, type, order++);
        property->Inject(*_services.FormulasService,
                         engine::Optional<IInfluencersService>(_services.InfluencersService));
        _propertyViews.push_back(property.get());
        _properties.push_back(std::move(property));
    }
}

std::vector<EquipmentPropertyType> EquipmentModel::PropertyTypes() const {
    if (_id == "Reception") return {EquipmentPropertyType::CustomersFlow, EquipmentPropertyType::Speed};
    if (_id == "CashRegister") return {EquipmentPropertyType::Speed, EquipmentPropertyType::Tips};
    if (_config.Type() == EquipmentType::Workplace)
        return {EquipmentPropertyType::Income, EquipmentPropertyType::Speed};
    return {};
}

IEquipmentProperty* EquipmentModel::GetProperty(EquipmentPropertyType type) const {
    for (IEquipmentProperty* property : _propertyViews)
        if (property->Type() == type) return property;
    return nullptr;
}

void EquipmentModel::IncreaseLevelByPropertyUpgrade() {
    _level.Set(_level.Value() + 1);
    if (IsAvailable() && _placedSlot) _placedSlot->PlayUpgradeAnimation();
}

void EquipmentModel::ResetProgress() {
    _level.Set(0);
    for (IEquipmentProperty* property : _propertyViews) property->ResetProgress();
}

std::int64_t EquipmentModel::GetSkinCost(const ISkin& skin) const {
    return _services.ConstructionConfig
               ? _services.ConstructionConfig->GetSkinCost(PlacedSlot().AreaId(), skin.Type())
               : 0;
}

bool EquipmentModel::HasNotifications(EquipmentInfoTab tab) const {
    if (tab != EquipmentInfoTab::Skins || !_services.NotificationsObserver) return false;
    for (const ISkin* skin : _skinsController.AllSkins())
        if (!_skinsController.IsOwned(*skin) && !_services.NotificationsObserver->IsSeen(skin->FullId()))
            return true;
    return false;
}

bool EquipmentModel::HasProgress() const {
    if (_level.Value() > 0) return true;
    const auto& all = _skinsController.AllSkins();
    for (const ISkin* owned : _skinsController.AvailableSkins())
        if (all.empty() || owned != all.front()) return true;
    for (const EquipmentInfluencerSlot& slot : _influencersSlots)
        if (slot.Data().SlotIndex == kSecondInfluencerSlot && slot.IsAvailable().Value()) return true;
    return false;
}

SerializedEquipment EquipmentModel::Serialize() const {
    SerializedEquipment record;
    record.ID = _id;
    record.State = static_cast<std::int32_t>(_state.Value());
    record.StateEndTime = _stateLeftTime.Value() > 0 ? ToUnixDate(_stateEndTime) : 0;
    if (IsAvailable() && _placedSlot) {
        record.PlacedArea = _placedSlot->AreaId();
        record.PlacedIndex = _placedSlot->Index();
    }
    record.Level = _level.Value();
    record.SetSkins(_skinsController.Serialize());
    for (const IEquipmentProperty* property : _propertyViews)
        record.Properties.push_back(property->Serialize());
    for (const EquipmentInfluencerSlot& slot : _influencersSlots)
        if (slot.IsAvailable().Value()) record.AvailableSlots.push_back(slot.Data().SlotIndex);
    return record;
}

void EquipmentModel::Deserialize(const SerializedEquipment* record) {
    if (EquipmentViewTemplate* view =
            _services.Prefabs ? _services.Prefabs->GetPrefab(_id, {}, 0) : nullptr) {
        _skinsController.CopySkins(view->SkinPointers(), _id);
    }
    const SerializedSkinsData skins = record ? record->Skins() : SerializedSkinsData{};
    _skinsController.Deserialize(record ? &skins : nullptr);
    if (!_skinsController.CurrentSkin().Value() && !_skinsController.AllSkins().empty())
        _skinsController.SetCurrentSkin(_skinsController.AllSkins().front()->Id());
    if (!record) return;

    const auto state = static_cast<ConstructableState>(record->State);
    if (state == ConstructableState::Construction || state == ConstructableState::Complete) {
        SetState(state);
    } else if (state != ConstructableState::None && state != ConstructableState::Available) {
        engine::log::Error("{} has an unknown saved state {}", _id, record->State);
    }
    if (record->StateEndTime > 0) {
        _stateEndTime = UnixTimeToDateTime(record->StateEndTime);
        UpdateStateTime();
    } else if (IsConstructing()) {
        UpdateStateTime();
    }
    _level.Set(record->Level);

    RefreshProperties();
    for (const auto& property : _properties) {
        const auto saved = std::find_if(record->Properties.begin(), record->Properties.end(),
                                        [&](const SerializedEquipmentProperty& p) {
                                            return p.Type == static_cast<std::int32_t>(property->Type());
                                        });
        if (saved != record->Properties.end()) property->Deserialize(&*saved);
    }
    for (std::int32_t index : record->AvailableSlots) {
        for (EquipmentInfluencerSlot& slot : _influencersSlots)
            if (slot.Data().SlotIndex == index) slot.SetAvailable(true);
    }
}

}  // namespace veloria
