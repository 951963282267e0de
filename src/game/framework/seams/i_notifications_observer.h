#pragma once

#include "engine/reactive/subject.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// The kinds of item that can wait unseen behind a button.
enum class NotificationType : std::int32_t {
    None = 0,
    Equipment = 1,
    Services = 2,
    Areas = 3,
    Properties = 4,
    Skills = 5,
    Skins = 6,
    ToDoEntities = 7,
    ToDoLists = 8,
    Products = 9,
    BigEvents = 10,
};
BOOST_DESCRIBE_ENUM(NotificationType, None, Equipment, Services, Areas, Properties, Skills, Skins,
                    ToDoEntities, ToDoLists, Products, BigEvents)

/// The unseen-item service behind the badges.
class INotificationsObserver {
public:
    virtual ~INotificationsObserver() = default;
    [[nodiscard]] virtual bool IsSeen(const std::string& id) const = 0;
    /// Whether the id waits in the unseen set of some type.
    [[nodiscard]] virtual bool IsUnseen(const std::string& id) const = 0;
    [[nodiscard]] virtual bool IsAnyUnseen(std::span<const std::string> ids) const = 0;
    /// Announces ids of a type as new, except those already seen.
    virtual void MarkAsUnseen(NotificationType type, std::span<const std::string> ids) = 0;
    /// Announces ids of a type as new, seen or not.
    virtual void MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) = 0;
    /// Takes ids off the seen list so that they can be announced again; what is unseen stays.
    virtual void ForceRemoveFromSeen(std::span<const std::string> ids) = 0;
    /// Forgets ids altogether: neither seen nor unseen afterwards.
    virtual void Remove(std::span<const std::string> ids) = 0;
    /// The ids of a type that wait unseen, in the order they were announced.
    [[nodiscard]] virtual const std::vector<std::string>& GetUnseen(NotificationType type) const = 0;
    /// Calls `onSeen` whenever this id becomes seen, while `owner` lives.
    virtual engine::Subscription OnSeen(engine::Lifetime& owner, const std::string& id,
                                        std::function<void()> onSeen) = 0;
    /// Takes the id out of every unseen set and, unless `onlyIfIsUnseen` and it was in none, remembers it as
    /// seen. An empty id does nothing.
    virtual void MarkAsSeen(const std::string& id, bool onlyIfIsUnseen = false) = 0;
    /// Everything the item's window shows of a placed item is seen: its properties, its looks and the item.
    virtual void MarkAsSeenAll(const std::string& equipmentId) = 0;
    /// New looks carry badges only once the player has come this far.
    [[nodiscard]] virtual bool AreSkinNotificationsEnabled() const = 0;
    /// Calls `onCount` at once with the unseen count of the type, then on every change, while `owner` lives.
    virtual engine::Subscription OnCountChanged(engine::Lifetime& owner, NotificationType type,
                                                std::function<void(int)> onCount) = 0;
};

}  // namespace veloria
