#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace veloria {

class BaseArea;
class CleanableArea;
class EquipmentPropertyOld;
class IBuyable;
class IEquipment;
class IEquipmentProperty;
class ServiceData;
class ToDoList;

/// What kind of thing the tutorial's guidance target is; the numbers are the designers'.
enum class TutorialObserveType : std::int32_t {
    None = -1,
    ToDoList = 0,
    Service = 1,
    Buyable = 2,
    Upgradable = 3,
    AdsBonus = 4,
    ClaimTips = 5,
    FortuneSpinner = 6,
    CleanArea = 7,
    Managers = 8,
    BackToScene = 9,
    EquipmentProperty = 10,
    EquipmentLevel = 11,
    ReachLevel = 12,
    PointAtTopPanel = 13,
    OpenWindow = 14,
    Skin = 15,
    MiniGame = 16,
    AssignInfluencer = 17,
    QuestWindow = 18,
    InfluencerWindow = 19,
    ShopWindow = 20,
};
BOOST_DESCRIBE_ENUM(TutorialObserveType, None, ToDoList, Service, Buyable, Upgradable, AdsBonus, ClaimTips,
                    FortuneSpinner, CleanArea, Managers, BackToScene, EquipmentProperty, EquipmentLevel,
                    ReachLevel, PointAtTopPanel, OpenWindow, Skin, MiniGame, AssignInfluencer, QuestWindow,
                    InfluencerWindow, ShopWindow)

/// The object the player should act on next. Handed to the guidance service as a shared object; only `Cost`
/// changes afterwards.
class TutorialVisualTarget {
public:
    /// What the target holds, by kind: a to-do list, a service, an equipment or an area, a property of either
    /// kind, a cleaning area, or a buff type's name.
    using Object = std::variant<std::monostate, ToDoList*, ServiceData*, IEquipment*, BaseArea*,
                                IEquipmentProperty*, EquipmentPropertyOld*, CleanableArea*, std::string>;

    TutorialVisualTarget(TutorialObserveType observeType, Object targetObject, std::int64_t cost)
        : _observeType(observeType), _targetObject(std::move(targetObject)), _cost(cost) {}

    /// A target for something with a coin price; `T` is an equipment or an area.
    template <class T>
    static std::shared_ptr<TutorialVisualTarget> MakeBuyable(T& object) {
        auto target =
            std::make_shared<TutorialVisualTarget>(TutorialObserveType::Buyable, Object(&object), 0);
        target->_buyable = &static_cast<IBuyable&>(object);
        target->_readCost = [&object] { return object.Cost(); };
        target->UpdateCost();
        return target;
    }

    [[nodiscard]] TutorialObserveType ObserveType() const { return _observeType; }
    [[nodiscard]] const Object& TargetObject() const { return _targetObject; }
    /// The held object as `T*`, null when it holds something else.
    template <class T>
    [[nodiscard]] T* As() const {
        auto* held = std::get_if<T*>(&_targetObject);
        return held ? *held : nullptr;
    }
    /// The coins the player must have before the pointer shows; 0 when nothing is to be paid.
    [[nodiscard]] std::int64_t Cost() const { return _cost; }
    /// The held equipment or area read as a priced thing; null for other targets.
    [[nodiscard]] IBuyable* Buyable() const { return _buyable; }

    /// Reads the price of the held priced thing again; other targets keep their cost.
    void UpdateCost() {
        if (_readCost) _cost = _readCost();
    }
    /// The target is of the `Buyable` kind; its cost is refreshed first.
    bool IsBuyable() {
        if (_observeType != TutorialObserveType::Buyable) return false;
        UpdateCost();
        return true;
    }

private:
    TutorialObserveType _observeType;
    Object _targetObject;
    std::int64_t _cost;
    IBuyable* _buyable = nullptr;
    std::function<std::int64_t()> _readCost;
};

using TutorialVisualTargetPtr = std::shared_ptr<TutorialVisualTarget>;

}  // namespace veloria
