#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/framework/seams/i_notifications_observer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace veloria {

class BaseArea;
class IApplicationStateMachine;
class ICustomersServicesDispatcher;
class IEquipment;
class IMileStoneOwner;
class ILootboxService;
class ISalonContainer;
class ShopHUDNotificator;
class IToDoManager;
class ToDoEntity;
class ToDoList;
struct SerializedNotificationsData;

/// Remembers which of the game's items the player has looked at and tells the badges which are new. Only
/// the seen list is saved; what is new is worked out again from the salon, the player's level and the to-do
/// lists at every start. It also decides whether the HUD's quests button carries its badge.
class NotificationsObserver final : public INotificationsObserver,
                                    public engine::Initializable,
                                    public engine::Disposable,
                                    public engine::Owner {
public:
    /// The services new to every player, announced before anything is loaded.
    static constexpr std::string_view kFirstServices[] = {
        "MANIC_COM_1", "PEDIC_COM_1", "HAIRCUT_COM_1", "DEPILATION_1", "HYDROMASSAGE_1", "MASSAGE_1",
        "PILLING_1",   "SAUNA_1",     "SOLARIUM_1",    "VISAGE_1",     "WRAPPING_1"};

    NotificationsObserver();
    void Inject(ISalonContainer& salon, IToDoManager& toDo, IMileStoneOwner& milestones,
                ICustomersServicesDispatcher& services, IApplicationStateMachine& states,
                ILootboxService& lootboxes);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsSeen(const std::string& id) const override;
    [[nodiscard]] bool IsUnseen(const std::string& id) const override;
    [[nodiscard]] bool IsAnyUnseen(std::span<const std::string> ids) const override;
    engine::Subscription OnCountChanged(engine::Lifetime& owner, NotificationType type,
                                        std::function<void(int)> onCount) override;
    void MarkAsUnseen(NotificationType type, std::span<const std::string> ids) override;
    void MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) override;
    void ForceRemoveFromSeen(std::span<const std::string> ids) override;
    void Remove(std::span<const std::string> ids) override;
    [[nodiscard]] const std::vector<std::string>& GetUnseen(NotificationType type) const override;
    engine::Subscription OnSeen(engine::Lifetime& owner, const std::string& id,
                                std::function<void()> onSeen) override;
    void MarkAsSeen(const std::string& id, bool onlyIfIsUnseen = false) override;
    void MarkAsSeenAll(const std::string& equipmentId) override;
    [[nodiscard]] bool AreSkinNotificationsEnabled() const override;

    [[nodiscard]] SerializedNotificationsData Serialize() const;
    /// Restores the seen list and works out again what is new; without a record nothing changes.
    void Deserialize(const SerializedNotificationsData* data);
    /// Announces the services, rooms and to-do lists the player's level has reached.
    void OnLevelChanged();

    /// The badge id of a completed task: its list's id, its kind and its target id joined by "_".
    [[nodiscard]] static std::string TaskId(const ToDoList& list, const ToDoEntity& task);
    /// Whether the quests button shows its badge: lists to take while none is current, else completed tasks
    /// not yet looked at or milestone boxes waiting. Worked out again at every change, in the main mode only.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& QuestsBadge() const { return _questsBadge; }
    /// Works the HUD's badges out again.
    void CheckButtons();
    /// The shop button's badge, which registers itself while it lives.
    void SetShopIndicator(ShopHUDNotificator* indicator);

    [[nodiscard]] const std::vector<std::string>& SeenIdentifiers() const { return _seen; }

private:
    void OnAreaAdded(const BaseArea& area);
    void OnGained(const IEquipment& equipment);
    void OnTaskCompleted(const ToDoEntity& task);
    void OnListTaken(const ToDoList& list);
    void Announce(NotificationType type, std::span<const std::string> ids, bool force);
    void Add(NotificationType type, const std::string& id, bool force = false);
    void Clear(NotificationType type);
    void Publish(NotificationType type);

    ISalonContainer* _salon = nullptr;
    IToDoManager* _toDo = nullptr;
    IMileStoneOwner* _milestones = nullptr;
    ICustomersServicesDispatcher* _services = nullptr;
    IApplicationStateMachine* _states = nullptr;
    ILootboxService* _lootboxes = nullptr;
    // Set while the HUD's shop button is on screen.
    ShopHUDNotificator* _shopIndicator = nullptr;
    std::vector<std::string> _seen;
    /// Every type's unseen ids, in the order they were announced.
    std::map<NotificationType, std::vector<std::string>> _unseen;
    engine::Subject<NotificationType, int> _onCounterChanged;
    engine::Subject<std::string> _onSeen;
    engine::Property<bool> _questsBadge{false};
    std::int32_t _milestonePoints = 0;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace veloria
