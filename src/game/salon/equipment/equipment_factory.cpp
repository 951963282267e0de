/*
 * Builds equipment models on demand and keeps them, so one id maps to one model for the factory's
 * life. Inject has to run first, as Create refuses to work without the catalogue and the
 * construction config. Create then checks the design data, lets Instantiate pick the class, hands
 * the model its services, initialises its properties and stores it. Find and FindNamedProperty
 * search the stored models and create nothing.
 */
#include "game/salon/equipment/equipment_factory.h"

#include "engine/core/log.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/salon/equipment/i_equipment_property.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace veloria {

namespace {

using Maker = std::function<std::unique_ptr<EquipmentModel>(const IEquipmentConfig&)>;

// T needs a TypeName and a constructor taking the config. The string_view holds no copy, so the
// text of TypeName must outlive the table.
template <class T>
std::pair<std::string_view, Maker> Named() {
    return {T::TypeName, [](const IEquipmentConfig& config) { return std::make_unique<T>(config); }};
}

// Instantiate consults this table, not EquipmentTypes in the header, so a new class needs an entry
// here to be created under its name.
const std::vector<std::pair<std::string_view, Maker>>& NamedClasses() {
    static const std::vector<std::pair<std::string_view, Maker>> classes{
        Named<Reception>(),        Named<HairdressTable>(),
        Named<ManicureTable>(),    Named<PedicureTable>(),
        Named<CouchForWraps>(),    Named<DepilationChair>(),
        Named<HydromassageBath>(), Named<MassageTable>(),
        Named<Pilling>(),          Named<Sauna>(),
        Named<Solarium>(),         Named<VisagisteTable>(),
        Named<AdsBanner>(),        Named<CatBed>(),
        Named<RestChair>(),        Named<RestSofa>(),
        Named<SecondFloorSofa>(),  Named<VisitorsChair>(),
        Named<VisitorsSofa>(),     Named<TipsTumba>(),
        Named<CashRegister>()};
    return classes;
}

}  // namespace

// Both are defined here because the header merely forward-declares EquipmentModel, and destroying
// the unique_ptr elements needs the complete type.
EquipmentFactory::EquipmentFactory() = default;
EquipmentFactory::~EquipmentFactory() = default;

void EquipmentFactory::Inject(IEquipmentsConfigs& equipmentsConfigs, IConstructionConfig& constructionConfig,
                              IEquipmentPrefabsContainer& prefabs, IEquipmentHost& salon,
                              ITimeService& timeService,
                              engine::Optional<IApplicationStateMachine> applicationStateMachine,
                              IFormulasService& formulasService,
                              engine::Optional<INotificationsObserver> notificationsObserver,
                              engine::Optional<IInfluencersService> influencersService) {
    // Filled by position, so this order must follow the members of EquipmentServices.
    _services = {&equipmentsConfigs,
                 &constructionConfig,
                 &prefabs,
                 &salon,
                 &timeService,
                 applicationStateMachine.Get(),
                 &formulasService,
                 notificationsObserver.Get(),
                 influencersService.Get()};
}

std::unique_ptr<EquipmentModel> EquipmentFactory::Instantiate(const IEquipmentConfig& config) const {
    // A name match wins over the config's kind, even when that kind is None.
    for (const auto& [name, make] : NamedClasses())
        if (name == config.Id()) return make(config);
    switch (config.Type()) {
        case EquipmentType::Workplace:
            return std::make_unique<WorkplaceModel>(config);
        case EquipmentType::FunctionalEquipment:
            return std::make_unique<FunctionalEquipmentModel>(config);
        case EquipmentType::Decor:
            return std::make_unique<DecorModel>(config);
        case EquipmentType::WorkplaceDecor:
            return std::make_unique<WorkplaceDecorModel>(config);
        case EquipmentType::None:
            break;
    }
    return nullptr;
}

IEquipment* EquipmentFactory::Create(const std::string& id) {
    if (!_services.EquipmentsConfigs || !_services.ConstructionConfig) {
        engine::log::Error("Equipment \"{}\" cannot be created before the catalogue is bound", id);
        return nullptr;
    }
    // Looked up before the config, so a repeated call returns the first model even if the
    // catalogue has changed since.
    if (IEquipment* existing = Find(id)) return existing;
    const IEquipmentConfig* config = _services.EquipmentsConfigs->GetEquipmentConfig(id);
    if (!config) {
        engine::log::Error("Equipment \"{}\" has no equipment config, so it gets no model", id);
        return nullptr;
    }
    // Price, build time, order and influencer slots all come from the entry: without it the item cannot
    // be bought or shown, so it is left out (the lookup has logged why).
    if (!_services.ConstructionConfig->GetConstructionConfig(id)) return nullptr;
    std::unique_ptr<EquipmentModel> model = Instantiate(*config);
    if (!model) {
        engine::log::Error("Equipment \"{}\" doesn't have type/slot", id);
        return nullptr;
    }
    // Services go in before the properties are initialised, and the model is stored after both, so
    // Find does not see it half set up.
    model->Inject(_services);
    model->InitializeProperties();
    _models.push_back(std::move(model));
    // Read from the list because the move emptied model. The address stays valid as the list
    // grows, since the vector moves the unique_ptrs and not the models; the factory keeps
    // ownership.
    return _models.back().get();
}

IEquipment* EquipmentFactory::Find(const std::string& id) const {
    const auto found =
        std::find_if(_models.begin(), _models.end(), [&](const auto& model) { return model->ID() == id; });
    return found == _models.end() ? nullptr : found->get();
}

const IEquipmentProperty* EquipmentFactory::FindNamedProperty(EquipmentPropertyType type) const {
    // Other types give null even if a model has such a property.
    if (type != EquipmentPropertyType::CustomersFlow && type != EquipmentPropertyType::Tips) return nullptr;
    for (const auto& model : _models)
        if (const IEquipmentProperty* property = model->GetProperty(type)) return property;
    return nullptr;
}

}  // namespace veloria
