#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/startup/save/serialized_info.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class IDevice;
}

namespace veloria {

class IApplicationStateMachine;
class IBillsData;
class ICredentials;
class ISavedPart;
class IDevConfig;
class IConnectionChecker;
class LevelsHandler;
class RDBService;
class SavesQueueService;
struct OnAddArea;
struct OnChangeEquipmentSkin;
struct OnCloseWindow;
struct OnCustomerPaidOff;
struct OnEquipmentPlaced;
struct OnNeedsToSave;

/// Turns the game into one save document and back: at start-up it hands every service its part of the loaded
/// save, then at each moment worth saving it builds the whole document and gives it to the save queue.
class ProgressSerializer final : public engine::Component,
                                 public engine::LateUpdatable,
                                 public IDynamicLoadableModule {
public:
    struct Services {
        SavesQueueService& saves;
        RDBService& database;
        ICredentials& credentials;
        IConnectionChecker& connection;
        LevelsHandler* levels = nullptr;
        IBillsData* bills = nullptr;
        IDevConfig* devConfig = nullptr;
        /// Watched for the reload, which clears `IsReady` before the main scene goes.
        IApplicationStateMachine* stateMachine = nullptr;
        /// Whether the salon has the places that make gameplay saves worth it; without one, never.
        std::function<bool()> hasPlaces;
        /// Names the device in the save.
        platform::IDevice* device = nullptr;
        /// Ends the program (the offline notice of an awaited save).
        std::function<void()> quit;
        /// The services whose progress is part of the document, besides the wallet.
        std::vector<ISavedPart*> parts;
    };
    void Configure(Services services);

    /// True from the end of `InitializeSystem` until the reload begins or this component goes.
    [[nodiscard]] static const engine::ReadOnlyProperty<bool>& IsReady();
    [[nodiscard]] static bool RewardsClaimed();

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 3; }
    [[nodiscard]] std::string_view ModuleName() const override { return "ProgressSerializer"; }
    bool InitializeSystem() override;

    /// Saves now, if ready.
    void Serialize();
    /// A successful store purchase: saved whatever the salon holds.
    void SaveAfterStorePurchase();
    [[nodiscard]] std::string CreateJsonSnapshot();
    [[nodiscard]] SerializedInfo CreateSnapshot();
    /// A save that waits for its upload; false when offline (the local file is written all the same and the
    /// connection notice shows) or not ready.
    engine::Task<bool> AsyncSerialize();

    void Deserialize();
    void Deserialize(const SerializedInfo& save);

    /// The state machine's reload has begun: the services are about to go.
    static void OnReloadStarted();
    [[nodiscard]] const char* TypeName() const override { return "ProgressSerializer"; }

    void OnLateUpdate() override;

protected:
    void OnDestroy() override;

private:
    void OnGameplayTrigger();
    void TakePlayTimeBase();
    void OnCustomerPaidOff(const veloria::OnCustomerPaidOff&) { OnGameplayTrigger(); }
    void OnChangeEquipmentSkin(const veloria::OnChangeEquipmentSkin&) { OnGameplayTrigger(); }
    void OnNeedsToSave(const veloria::OnNeedsToSave&) { OnGameplayTrigger(); }
    void OnCloseWindow(const veloria::OnCloseWindow& closed);
    // A room or a piece bought or placed is saved at the end of the frame, once its price is paid, even
    // before the first customer brings experience.
    void OnAddArea(const veloria::OnAddArea&) { _salonChanged = true; }
    void OnEquipmentPlaced(const veloria::OnEquipmentPlaced&) { _salonChanged = true; }

    std::optional<Services> _services;
    bool _salonChanged = false;
};

}  // namespace veloria
