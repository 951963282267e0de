#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/subject.h"
#include "game/framework/seams/i_notifications_observer.h"

#include <map>
#include <string>
#include <vector>

namespace veloria {

class BaseArea;
class IEquipment;
class ISalonContainer;
class IToDoManager;
struct OnAddArea;
struct OnEquipmentGained;
struct SerializedNotificationsData;

/// Remembers which of the game's items the player has looked at and tells the badges which are new. Only
/// the seen list is saved; what is new is worked out again from the salon at every start.
class NotificationsObserver final : public INotificationsObserver,
                                    public engine::Initializable,
                                    public engine::Disposable,
                                    public engine::Owner {
public:
    /// The to-do list after which new looks carry badges.
    static constexpr std::string_view kSkinBadgesList = "TODOLIST_7";

    NotificationsObserver();
    void Inject(ISalonContainer& salon, IToDoManager& toDo);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsSeen(const std::string& id) const override;
    [[nodiscard]] bool IsUnseen(const std::string& id) const override;
    [[nodiscard]] bool IsAnyUnseen(std::span<const std::string> ids) const override;
    engine::Subscription OnCountChanged(engine::Lifetime& owner, NotificationType type,
                                        std::function<void(int)> onCount) override;
    void MarkAsUnseen(NotificationType type, std::span<const std::string> ids) override;
    void MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) override;
    void Remove(std::span<const std::string> ids) override;
    void MarkAsSeen(const std::string& id, bool onlyIfIsUnseen = false) override;
    void MarkAsSeenAll(const std::string& equipmentId) override;
    [[nodiscard]] bool AreSkinNotificationsEnabled() const override;

    [[nodiscard]] SerializedNotificationsData Serialize() const;
    /// Restores the seen list and works out again what is new; without a record nothing changes.
    void Deserialize(const SerializedNotificationsData* data);
    /// Announces the rooms the player's level has reached.
    void OnLevelChanged();

    [[nodiscard]] const std::vector<std::string>& SeenIdentifiers() const { return _seen; }

private:
    void OnAreaAdded(const BaseArea& area);
    void OnGained(const IEquipment& equipment);
    void Add(NotificationType type, const std::string& id);
    void Publish(NotificationType type);

    ISalonContainer* _salon = nullptr;
    IToDoManager* _toDo = nullptr;
    std::vector<std::string> _seen;
    /// Every type's unseen ids, in the order they were announced.
    std::map<NotificationType, std::vector<std::string>> _unseen;
    engine::Subject<NotificationType, int> _onCounterChanged;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace veloria
