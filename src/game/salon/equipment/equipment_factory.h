#pragma once

#include "engine/inject/container.h"
#include "game/salon/equipment/equipment_services.h"
#include "game/salon/equipment/i_equipment.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class EquipmentModel;
class IEquipmentProperty;

/// Turns an equipment id into its model.
class IEquipmentFactory {
public:
    virtual ~IEquipmentFactory() = default;
    /// The model of the id, or null (with an error logged) when its design data is incomplete.
    virtual IEquipment* Create(const std::string& id) = 0;
};

/// Creates each model once: the class named like the id when there is one, else the generic model of the
/// config's kind. It owns the models and lives as long as the salon scene.
class EquipmentFactory final : public IEquipmentFactory {
public:
    /// The classes of their own, in the order they are looked up.
    static constexpr std::array<std::string_view, 21> EquipmentTypes{
        "Reception",       "HairdressTable",   "ManicureTable", "PedicureTable", "CouchForWraps",
        "DepilationChair", "HydromassageBath", "MassageTable",  "Pilling",       "Sauna",
        "Solarium",        "VisagisteTable",   "AdsBanner",     "CatBed",        "RestChair",
        "RestSofa",        "SecondFloorSofa",  "VisitorsChair", "VisitorsSofa",  "TipsTumba",
        "CashRegister"};

    EquipmentFactory();
    ~EquipmentFactory() override;

    // applicationStateMachine, notificationsObserver, influencersService: the salon's sandbox scenes show the
    // salon without the game's modes, its badges or the influencer collection.
    void Inject(IEquipmentsConfigs& equipmentsConfigs, IConstructionConfig& constructionConfig,
                IEquipmentPrefabsContainer& prefabs, IEquipmentHost& salon, ITimeService& timeService,
                engine::Optional<IApplicationStateMachine> applicationStateMachine,
                IFormulasService& formulasService,
                engine::Optional<INotificationsObserver> notificationsObserver,
                engine::Optional<IInfluencersService> influencersService);

    IEquipment* Create(const std::string& id) override;

    /// A model created earlier, or null.
    [[nodiscard]] IEquipment* Find(const std::string& id) const;
    /// The first created property of a type that the formulas read by name (customers flow, tips), or null.
    [[nodiscard]] const IEquipmentProperty* FindNamedProperty(EquipmentPropertyType type) const;

private:
    [[nodiscard]] std::unique_ptr<EquipmentModel> Instantiate(const IEquipmentConfig& config) const;

    EquipmentServices _services;
    std::vector<std::unique_ptr<EquipmentModel>> _models;
};

}  // namespace veloria
