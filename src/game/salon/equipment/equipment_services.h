#pragma once

namespace veloria {

class IApplicationStateMachine;
class IConstructionConfig;
class IEquipmentHost;
class IEquipmentPrefabsContainer;
class IEquipmentsConfigs;
class IFormulasService;
class IInfluencersService;
class INotificationsObserver;
class ITimeService;

/// The services every equipment model works with, as the factory hands them over. The first six are always
/// there, the formulas among them; without the others badges and influencer multipliers are left out, and
/// without the application's modes every change asks for a save.
struct EquipmentServices {
    IEquipmentsConfigs* EquipmentsConfigs = nullptr;
    IConstructionConfig* ConstructionConfig = nullptr;
    IEquipmentPrefabsContainer* Prefabs = nullptr;
    IEquipmentHost* Salon = nullptr;
    ITimeService* TimeService = nullptr;
    IApplicationStateMachine* ApplicationStateMachine = nullptr;
    IFormulasService* FormulasService = nullptr;
    INotificationsObserver* NotificationsObserver = nullptr;
    IInfluencersService* InfluencersService = nullptr;
};

}  // namespace veloria
