#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/startup/save/serialized_info.h"

#include <functional>
#include <optional>
#include <span>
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
class IIncomeSummary;
class LevelsHandler;
class RDBService;
class SavesQueueService;
struct OnAddArea;
struct OnChangeEquipmentSkin;
struct OnCloseWindow;
struct OnCustomerPaidOff;
struct OnEquipmentPlaced;
struct OnNeedsToSave;
struct OnTutorialProgress;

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
        LevelsHandler& levels;
        /// The entitlements: the idle cap in the document.
        const IBillsData& bills;
        /// What the best bought service earns.
        const IIncomeSummary& income;
        /// Optional: without the developer configuration, saves are indented.
        IDevConfig* devConfig = nullptr;
        /// Watched for the reload, which clears `IsReady` before the main scene goes.
        IApplicationStateMachine* stateMachine = nullptr;
        /// Whether the salon has the places that make gameplay saves worth it; without one, never.
        std::function<bool()> hasPlaces;
        /// Names the device in the save.
        platform::IDevice* device = nullptr;
        /// Ends the program (the offline notice of an awaited save).
        std::function<void()> quit;
        /// The services whose progress is part of the document, besides the wallet; asked once every
        /// installer of the scene has bound its parts.
        std::function<std::vector<ISavedPart*>()> parts;
    };
    void Configure(Services services);

    /// True from the end of `InitializeSystem` until the reload begins or this component goes.
    [[nodiscard]] static const engine::ReadOnlyProperty<bool>& IsReady();
    [[nodiscard]] static bool RewardsClaimed();

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 3; }
    [[nodiscard]] std::string_view ModuleName() const override { return "ProgressSerializer"; }
    /// Gathers the parts and starts: false, with the names in the log, when a member of the document has
    /// no owner or two.
    bool InitializeSystem() override;

    /// Saves now, if ready.
    void Serialize();
    /// A successful store purchase: saved whatever the salon holds.
    void SaveAfterStorePurchase();
    /// Saves asked for from now on wait until `SaveHeld`, so that a purchase is saved once, after every
    /// grant.
    void HoldSaves() { _holding = true; }
    /// Saves now whatever the salon holds, lets the held saves go (this save includes them) and tells
    /// `written` whether the local copy reached the disk.
    void SaveHeld(std::function<void(bool written)> written);
    [[nodiscard]] std::string CreateJsonSnapshot();
    [[nodiscard]] SerializedInfo CreateSnapshot();
    /// A save that waits for its upload; false when offline (the local file is written all the same and the
    /// connection notice shows) or not ready.
    engine::Task<bool> AsyncSerialize();

    void Deserialize();
    void Deserialize(const SerializedInfo& save);

    /// The members of the document that the serializer writes itself, and those a saved part must own, in the
    /// order the parts are read back.
    [[nodiscard]] static std::span<const std::string_view> OwnMembers();
    [[nodiscard]] static std::span<const std::string_view> PartMembers();
    /// What is wrong with these parts as the owners of the document ("" when nothing): members nobody owns,
    /// owned twice, or unknown to the document.
    [[nodiscard]] static std::string CheckOwners(const std::vector<ISavedPart*>& parts);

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
    /// The tutorial's progress is saved whatever the salon holds yet.
    void OnTutorialProgress(const veloria::OnTutorialProgress&) { Serialize(); }
    void OnCloseWindow(const veloria::OnCloseWindow& closed);
    // A room or a piece bought or placed is saved at the end of the frame, once its price is paid, even
    // before the first customer brings experience.
    void OnAddArea(const veloria::OnAddArea&) { _salonChanged = true; }
    void OnEquipmentPlaced(const veloria::OnEquipmentPlaced&) { _salonChanged = true; }

    std::optional<Services> _services;
    /// In reading order, once gathered.
    std::vector<ISavedPart*> _parts;
    bool _salonChanged = false;
    bool _holding = false;
};

}  // namespace veloria
