/*
 * Keeps the service catalogue and the list of bought variants, both built around one set of
 * ServiceData objects. SetupServices copies the design data once and indexes the copies by id and
 * by work type; everything else passes around pointers to those copies, so identity is compared by
 * address. Variants become bought through a purchase, a loaded save or the first workplace of
 * their type, and all three paths end in BuyService. The queries then scan either the bought list
 * or the whole catalogue.
 */
#include "game/salon/services/customers_services_dispatcher.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

namespace {

/// A service bought for gems always costs this much.
constexpr std::int64_t kHardPrice = 250;

}  // namespace

const std::vector<SerializedServiceData>& CustomersServicesDispatcher::DefaultServices() {
    static const std::vector<SerializedServiceData> defaults{
        {"MANIC_COM_1", 0},    {"PEDIC_COM_1", 0}, {"HAIRCUT_COM_1", 0}, {"DEPILATION_1", 0},
        {"HYDROMASSAGE_1", 0}, {"MASSAGE_1", 0},   {"PILLING_1", 0},     {"SAUNA_1", 0},
        {"SOLARIUM_1", 0},     {"VISAGE_1", 0},    {"WRAPPING_1", 0}};
    return defaults;
}

CustomersServicesDispatcher::CustomersServicesDispatcher(ISalonContainer* salon,
                                                         const CustomerServicesHandler& handler)
    : _salon(salon) {
    // The handler may be registered before the catalogue exists because it returns early while
    // _typeSorted is empty.
    EventsHolder<OnEquipmentGained>::Subscribe(*this, &CustomersServicesDispatcher::OnWorkPlaceBought);
    SetupServices(handler);
}

CustomersServicesDispatcher::~CustomersServicesDispatcher() = default;

void CustomersServicesDispatcher::SetupServices(const CustomerServicesHandler& handler) {
    // A second run would append every variant again, so a filled catalogue is left alone.
    if (!_allServices.empty()) return;
    for (const ServiceData& design : handler._services) {
        // A deque does not move its elements when it grows at the end, so the pointers stored in
        // both indexes stay valid while later variants are added.
        ServiceData& service = _allServices.emplace_back(design);
        // With a repeated id the first variant keeps the name; the later one is still reachable by
        // its type.
        _nameSortedServices.try_emplace(service.ID(), &service);
        _typeSorted[service.WorkType()].push_back(&service);
    }
    // An exchange sort by required level, as the design data has always been ordered: variants of equal
    // level do not keep their asset order.
    for (auto& [type, list] : _typeSorted) {
        // For example, levels 5 (a), 5 (b), 3 become 3, 5 (b), 5 (a), because the swap carries the
        // first 5 to the end. The resulting order is the chain that FindDependency walks and that
        // OnWorkPlaceBought takes its first entries from.
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (list[j]->LevelRequired() < list[i]->LevelRequired()) std::swap(list[i], list[j]);
    }
}

bool CustomersServicesDispatcher::IsBought(const ServiceData& service) const {
    // Compares addresses, so a copy of a catalogue entry never counts as bought.
    return std::ranges::find(_boughtServices, &service) != _boughtServices.end();
}

void CustomersServicesDispatcher::BuyService(ServiceData* service) {
    // Neither charges nor checks levels; it ignores null and keeps each variant at most once in
    // the list, so callers may repeat it freely.
    if (service && !IsBought(*service)) _boughtServices.push_back(service);
}

bool CustomersServicesDispatcher::HasPlacedWorkplace(WorkType workType) const {
    return _salon && _salon->FindWorkplace(workType, true) != nullptr;
}

// Searches the type's sorted chain for this very object, so a copy of a variant yields null just
// as the first entry does.
ServiceData* CustomersServicesDispatcher::FindDependency(const ServiceData& service) const {
    const auto list = _typeSorted.find(service.WorkType());
    if (list == _typeSorted.end()) return nullptr;
    const auto at = std::ranges::find(list->second, &service);
    if (at == list->second.end() || at == list->second.begin()) return nullptr;
    return *std::prev(at);
}

bool CustomersServicesDispatcher::TryPurchaseService(ServiceData& service, bool isHard) {
    // The player's level gates upgrades of bought variants as well as first purchases.
    if (PlayerData::CurrentLevel() < service.LevelRequired()) return false;
    if (IsBought(service)) return service.TryUpgrade();
    // A chain is bought in order: its second variant is refused until the first one is in the
    // bought list.
    if (const ServiceData* before = FindDependency(service); before && !IsBought(*before)) return false;
    // Payment is tried only after every refusal above, so a refused purchase costs nothing.
    const bool paid =
        isHard ? PlayerData::TryPurchaseByHard(kHardPrice, "service_buy", {}, true, false)
               : PlayerData::TryPurchaseBySoft(service.GetCurrentCost(false), "service_buy", {}, true, false);
    if (!paid) {
        EventsHolder<OnFailedPurchase>::Invoke(
            {isHard ? CurrencyType::Hard : CurrencyType::Soft, nullptr, service.WorkType()});
        return false;
    }
    // Recorded before the event goes out, so listeners that query the dispatcher already find the
    // service bought.
    BuyService(&service);
    EventsHolder<OnPurchaseService>::Invoke({&service, isHard});
    return true;
}

ServiceData* CustomersServicesDispatcher::FindService(std::string_view id) const {
    const auto found = _nameSortedServices.find(id);
    return found == _nameSortedServices.end() ? nullptr : found->second;
}

ServiceData* CustomersServicesDispatcher::GetTheCheapestUpgradeService() const {
    ServiceData* cheapest = nullptr;
    for (ServiceData* service : _boughtServices) {
        // Variants at the level cap or without a placed workplace are skipped, so the result is
        // null when no bought variant can be raised.
        if (service->CurrentLevel() >= ServiceData::kMaxLevel || !HasPlacedWorkplace(service->WorkType()))
            continue;
        // The strict comparison leaves a tie with the variant bought earliest.
        if (!cheapest || service->Cost() < cheapest->Cost()) cheapest = service;
    }
    return cheapest;
}

ServiceData* CustomersServicesDispatcher::GetTheCheapestUnobtainedService(bool mustBeAvailable) const {
    ServiceData* cheapest = nullptr;
    for (ServiceData& service : _allServices) {
        if (IsBought(service)) continue;
        // With mustBeAvailable false, the workplace and the player's level are ignored and every
        // unbought variant competes on its purchase price.
        if (mustBeAvailable &&
            (!HasPlacedWorkplace(service.WorkType()) || service.LevelRequired() > PlayerData::CurrentLevel()))
            continue;
        if (!cheapest || service.GetCurrentCost(false) < cheapest->GetCurrentCost(false)) cheapest = &service;
    }
    return cheapest;
}

std::vector<SerializedServiceData> CustomersServicesDispatcher::Serialize() const {
    std::vector<SerializedServiceData> saved;
    saved.reserve(_boughtServices.size());
    for (const ServiceData* service : _boughtServices) saved.push_back(service->Serialize());
    return saved;
}

void CustomersServicesDispatcher::Deserialize(std::span<const SerializedServiceData> saved) {
    // The default list is static, so the span can safely view it for the rest of the call.
    if (saved.empty()) saved = DefaultServices();
    _boughtServices.clear();
    for (const SerializedServiceData& record : saved) {
        ServiceData* service = FindService(record.ID);
        // Ids the catalogue does not know are dropped, which holds for the default list too.
        if (!service) continue;
        service->Deserialize(record);
        // If an id is repeated in the save, the last record sets its level and the variant is
        // still listed once.
        BuyService(service);
    }
}

// Ranks by the player level a variant requires, not by its upgrade level; on a tie the earliest
// bought wins. With nothing bought it falls back to the first variant of the manicure chain, or
// null if there is none.
ServiceData* CustomersServicesDispatcher::GetMaxLevelService() const {
    if (_boughtServices.empty()) {
        const auto manicure = GetServicesByType(WorkType::Manicure);
        return manicure.empty() ? nullptr : manicure.front();
    }
    ServiceData* highest = nullptr;
    for (ServiceData* service : _boughtServices)
        if (!highest || service->LevelRequired() > highest->LevelRequired()) highest = service;
    return highest;
}

ServiceData* CustomersServicesDispatcher::GetMaxExpProfitService() const {
    ServiceData* best = nullptr;
    for (ServiceData* service : _boughtServices)
        if (!best || service->ExpRevenue() > best->ExpRevenue()) best = service;
    return best;
}

std::vector<ServiceData*> CustomersServicesDispatcher::GetServicesUnlocksAt(std::int32_t level) const {
    std::vector<ServiceData*> unlocks;
    for (ServiceData& service : _allServices)
        if (service.LevelRequired() == level) unlocks.push_back(&service);
    return unlocks;
}

std::vector<ServiceData*> CustomersServicesDispatcher::GetServicesByType(WorkType workType) const {
    if (workType == WorkType::None) return {};
    const auto list = _typeSorted.find(workType);
    if (list == _typeSorted.end()) {
        // The insert succeeds only the first time, so each missing type is logged once however
        // often it is asked for.
        if (_reportedMissing.insert(workType).second)
            engine::log::Error("There are no services of work type {}", static_cast<int>(workType));
        return {};
    }
    // Returns a copy of the list, so callers may reorder it without disturbing the chain, while
    // the pointers still lead to the live services.
    return list->second;
}

std::vector<ServiceData*> CustomersServicesDispatcher::GetAllServices() const {
    std::vector<ServiceData*> all;
    all.reserve(_allServices.size());
    for (ServiceData& service : _allServices) all.push_back(&service);
    return all;
}

// Gives the starting variants of a work type for free when its workplace arrives. Owning any
// variant of that type, from a save or a purchase, means nothing is added.
void CustomersServicesDispatcher::OnWorkPlaceBought(const OnEquipmentGained& event) {
    const IEquipment* equipment = event.Equipment;
    if (!equipment || equipment->Config().Type() != EquipmentType::Workplace) return;
    const WorkType workType = equipment->Config().WorkType();
    if (workType == WorkType::None || _typeSorted.empty()) return;
    if (std::ranges::any_of(_boughtServices,
                            [workType](const ServiceData* s) { return s->WorkType() == workType; }))
        return;
    const auto list = GetServicesByType(workType);
    // Hair cutting opens with its two lowest variants; a short list gives what it has.
    const std::size_t count = std::min<std::size_t>(workType == WorkType::Haircut ? 2 : 1, list.size());
    for (std::size_t i = 0; i < count; ++i) BuyService(list[i]);
}

}  // namespace veloria
