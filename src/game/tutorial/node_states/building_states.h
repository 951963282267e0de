#pragma once

#include "engine/core/ref.h"
#include "game/simulation/units/subscription_set.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <string>

namespace veloria {

class BaseArea;
class CustomersFabric;
class ICustomersPool;
class EquipmentInfoWindow;
class ICustomersServicesDispatcher;
class IConstructable;
class IEquipment;
class IEquipmentProperty;
class IInputController;
class ISalonContainer;
class ISkin;
class IToDoManager;
class SalonView;
class ServiceData;
class ToDoEntity;

/// `Area`, `Equipment`, `Decor`: points at something to buy; the node ends once it is bought.
class BuyBuyableTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override { return "BuyBuyableTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
    IConstructable* _constructable = nullptr;
};

/// `ForceBuyArea`: flies to a closed room and points at it; the node ends when the room has opened.
class ForceBuyAreaTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon, IInputController& input, SalonView& view);

    [[nodiscard]] std::string_view StateName() const override { return "ForceBuyAreaTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
    IInputController* _inputController = nullptr;
    SalonView* _view = nullptr;
    BaseArea* _area = nullptr;
};

/// `ForceBuyEquipment`: holds the first customer, flies to the slot the item will stand in and points at
/// it; the node ends a moment after the item appears. The camera stays locked for the next node.
class ForceBuyEquipmentTutorialState final : public TutorialStateBase {
public:
    static constexpr float kAfterSpawnSeconds = 1.5f;

    void Inject(ISalonContainer& salon, IInputController& input, ICustomersPool& pool, SalonView& view);

    [[nodiscard]] std::string_view StateName() const override { return "ForceBuyEquipmentTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void OnAvailable();

    ISalonContainer* _salon = nullptr;
    IInputController* _inputController = nullptr;
    ICustomersPool* _pool = nullptr;
    SalonView* _view = nullptr;
    IEquipment* _equipment = nullptr;
};

/// `InstantEquipment`: the item is bought at once.
class InstantEquipmentTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override { return "InstantEquipmentTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override { ReportFinished(); }

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
};

/// `SkipConstructionTimer`: points at an item being built until the player finishes its timer.
class SkipConstructionTimerTutorialState final : public TutorialStateBase {
public:
    static constexpr std::string_view kSuffix = "Skip";

    void Inject(ISalonContainer& salon, IInputController& input);

    [[nodiscard]] std::string_view StateName() const override { return "SkipConstructionTimerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
    IInputController* _inputController = nullptr;
    IEquipment* _constructable = nullptr;
    bool _lockedCamera = false;
    /// The unlock that follows the node outlives it.
    engine::Lifetime _unlocks;
};

/// `UpgradeService`: points at a service of the current list's task while the player can pay for it.
class UpgradeCertainServiceTutorialState final : public TutorialStateBase {
public:
    void Inject(ICustomersServicesDispatcher& services, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "UpgradeCertainServiceTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void OnDisposeAction() override;
    void Point();
    void OnCoins(std::int64_t coins);

    ICustomersServicesDispatcher* _services = nullptr;
    IToDoManager* _todoManager = nullptr;
    ToDoEntity* _currentEntity = nullptr;
    ServiceData* _serviceData = nullptr;
};

/// `UpgradeAnyService`: points at the cheapest service to upgrade.
class UpgradeAnyServiceTutorialState final : public TutorialStateBase {
public:
    void Inject(ICustomersServicesDispatcher& services, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "UpgradeAnyServiceTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void Point();

    ICustomersServicesDispatcher* _servicesDispatcher = nullptr;
    IToDoManager* _todoManager = nullptr;
    ServiceData* _targetService = nullptr;
    ToDoEntity* _currentEntity = nullptr;
};

/// `BuyAnyService`: points at the cheapest service not bought yet, again at every new level.
class PurchaseAnyServiceTutorialState final : public TutorialStateBase {
public:
    void Inject(ICustomersServicesDispatcher& services, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "PurchaseAnyServiceTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void Point();

    ICustomersServicesDispatcher* _servicesDispatcher = nullptr;
    IToDoManager* _todoManager = nullptr;
    ToDoEntity* _currentEntity = nullptr;
};

/// `UpdateProperty`: points at an equipment property until its task is done.
class UpgradePropertyTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "UpgradePropertyTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
    IToDoManager* _todoManager = nullptr;
    IEquipmentProperty* _property = nullptr;
    ToDoEntity* _currentEntity = nullptr;
};

/// `UpgradeEquipment`: points at an equipment until its level task is done.
class UpgradeEquipmentLevelTutorialState final : public TutorialStateBase {
public:
    /// A node's id may name the level task of an equipment as "{id}@level".
    static constexpr std::string_view kLevelSuffix = "@level";

    void Inject(ISalonContainer& salon, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "UpgradeEquipmentLevelTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    /// The equipment id a node's id names, without the level suffix.
    [[nodiscard]] static std::string EquipmentId(std::string_view nodeId);

protected:
    void Execute(const TutorialNode& node) override;

private:
    ISalonContainer* _salon = nullptr;
    IToDoManager* _todoManager = nullptr;
    IEquipment* _equipment = nullptr;
    ToDoEntity* _currentEntity = nullptr;
};

/// `ReachLevel`: waits, without a pointer, for the level task of the current list.
class ReachLevelTutorialState final : public TutorialStateBase {
public:
    void Inject(IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "ReachLevelTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IToDoManager* _todoManager = nullptr;
    ToDoEntity* _currentEntity = nullptr;
};

/// `ReachCustomerFlow`: points at the reception's customers flow until its task is done.
class ReachCustomerFlowValueTutorialState final : public TutorialStateBase {
public:
    static constexpr std::string_view kFlowProperty = "ReceptionCustomersFlow";

    void Inject(IToDoManager& todo, ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override {
        return "ReachCustomerFlowValueTutorialState";
    }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IToDoManager* _todoManager = nullptr;
    ISalonContainer* _salon = nullptr;
    ToDoEntity* _currentEntity = nullptr;
    IEquipmentProperty* _property = nullptr;
};

/// `BuySkin`: points at an equipment and talks the player through its skins tab until a new look is bought.
class BuySkinTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon, EquipmentInfoWindow& window);

    [[nodiscard]] std::string_view StateName() const override { return "BuySkinTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void OnTab();
    void SelectSkin();
    void WatchOwnedSkins();

    EquipmentInfoWindow* _window = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    IEquipment* _equipment = nullptr;
    ISkin* _skin = nullptr;
    /// The watchers of the information window, dropped while the advisor speaks.
    SubscriptionSet _selection;
};

}  // namespace veloria
