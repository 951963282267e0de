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

/// The services every equipment model works with. The first five are required; without the formulas the
/// figures read 0, without the others badges and influencer multipliers are left out, and without the
/// application's modes every change asks for a save.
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
