#pragma once

// The objects and kinds that event records point at belong to the features that raise them. Records name them
// by declaration only, so that including a record costs nothing and no feature depends on another's headers.
// The enumerations are declared opaque: each feature defines its own as `enum class Name : std::int32_t`.

#include <cstdint>

namespace engine {
class Node;
}  // namespace engine

namespace veloria {

class RewardConfig;

class BaseWindow;
class PopupWindow;
class IReturnableWindow;
class ILocalPopup;

class BaseArea;
class CleanableArea;
class IBuyable;
class IEquipment;
class EquipmentView;
class UpgradableProperty;
class ServiceData;
class DirtDebuff;

class ICustomer;
class Customer;
class ICashRegister;
class Reception;
class WorkplaceView;
class WorkPlaceQueue;
class Employee;
class EmployeeSkill;
class IRestable;
class TimerTask;

class Baff;
class RandomEventData;
class ResultEvents;
class IOfferModel;
class ICustomCollectableService;
class ICustomRewardObject;

class DailyQuestBase;
class ToDoEntity;
class ToDoList;

class ResponsibilityBase;

enum class CurrencyType : std::int32_t;
enum class FeatureType : std::int32_t;
enum class MiniGameType : std::int32_t;
enum class BaffType : std::int32_t;
enum class BaffCollectType : std::int32_t;
enum class OfferState : std::int32_t;

}  // namespace veloria
