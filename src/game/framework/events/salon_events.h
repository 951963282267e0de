/*
 * Defines the records that report changes to areas, equipment, services, skills and cleaning, with
 * their members exposed through Boost.Describe. The subjects are raw pointers to types this header
 * sees only as declarations; they start as null, and a record does not delete them.
 */
#pragma once

#include "game/framework/events/event_subjects.h"

#include <boost/describe/class.hpp>

namespace veloria {

// Records of the salon's layout: areas, equipment, services, skills and cleaning.

struct OnAddArea {
    BaseArea* Area = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnAddArea, (), (Area))

struct OnAvailableCleanArea {};
// Carries no data. The type alone is the message, since the bus keeps a separate listener list for
// each record type.
BOOST_DESCRIBE_STRUCT(OnAvailableCleanArea, (), ())

struct OnBuyBuyable {
    IBuyable* Buyable = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnBuyBuyable, (), (Buyable))

struct OnChangeEquipmentSkin {
    // Points at EquipmentView, whereas the purchase and placement records use IEquipment; with
    // both types only declared here, converting between them needs their definitions.
    EquipmentView* Equipment = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnChangeEquipmentSkin, (), (Equipment))

struct OnCleanModeChanged {
    CleanableArea* CurrentArea = nullptr;
    bool IsActive = false;
};
BOOST_DESCRIBE_STRUCT(OnCleanModeChanged, (), (CurrentArea, IsActive))

struct OnCleanProcess {
    float CompleteProgress = 0;
};
BOOST_DESCRIBE_STRUCT(OnCleanProcess, (), (CompleteProgress))

struct OnEquipmentDeconstructed {
    IEquipment* Equipment = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnEquipmentDeconstructed, (), (Equipment))

/// Equipment was bought or restored from the save.
struct OnEquipmentGained {
    IEquipment* Equipment = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnEquipmentGained, (), (Equipment))

struct OnEquipmentPlaced {
    IEquipment* Equipment = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnEquipmentPlaced, (), (Equipment))

struct OnSelectEquipment {
    EquipmentView* SelectedEquipment = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnSelectEquipment, (), (SelectedEquipment))

struct OnUpgradeEquipmentProperty {
    UpgradableProperty* Property = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnUpgradeEquipmentProperty, (), (Property))

struct OnPurchaseService {
    ServiceData* Service = nullptr;
    bool IsHard = false;
};
BOOST_DESCRIBE_STRUCT(OnPurchaseService, (), (Service, IsHard))

struct OnUpgradeService {
    ServiceData* Service = nullptr;
    bool IsHard = false;
};
BOOST_DESCRIBE_STRUCT(OnUpgradeService, (), (Service, IsHard))

struct OnUpgradeEmployeeSkill {
    veloria::Employee* Employee = nullptr;
    EmployeeSkill* Skill = nullptr;
    bool IsHard = false;
};
BOOST_DESCRIBE_STRUCT(OnUpgradeEmployeeSkill, (), (Employee, Skill, IsHard))

struct OnDirtDebaff {
    // The type is written qualified because the member takes the same name, which hides the type
    // for the rest of the struct.
    veloria::DirtDebuff* DirtDebuff = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnDirtDebaff, (), (DirtDebuff))

}  // namespace veloria
