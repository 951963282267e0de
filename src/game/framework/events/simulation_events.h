/*
 * Defines the records that follow a customer from spawning through queueing, processing and
 * payment to leaving, beside those for employee reservations, rest, scandals and tips. Each holds
 * plain values, raw pointers it does not own, or nothing; the reservation record alone also
 * carries a callback. A coroutine type appears in that callback's signature, which is why the
 * engine's task header is included while the game types are merely declared.
 */
#pragma once

#include "engine/tasks/task.h"
#include "game/framework/events/event_subjects.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace veloria {

// Records of the simulation: customers, employees, rest, scandals, tips and payment.

struct OnSpawnCustomer {
    veloria::Customer* Customer = nullptr;
    bool IsNearReception = false;
    veloria::Reception* Reception = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnSpawnCustomer, (), (Customer, IsNearReception, Reception))

struct OnCustomerEnquired {
    // Declared through the ICustomer interface, unlike the spawn record's Customer. Neither type
    // is defined here, so a listener that needs one from the other must include their definitions.
    ICustomer* Customer = nullptr;
    engine::Node* Point = nullptr;
    bool IsSofa = false;
    std::int32_t ScaleX = 0;
    bool IsEqnuedToWorkPlace = false;
};
BOOST_DESCRIBE_STRUCT(OnCustomerEnquired, (), (Customer, Point, IsSofa, ScaleX, IsEqnuedToWorkPlace))

struct OnCustomerDequeued {
    ICustomer* Customer = nullptr;
    WorkplaceView* Place = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCustomerDequeued, (), (Customer, Place))

struct OnFailAddCustomerToQueue {
    ICustomer* Customer = nullptr;
    WorkPlaceQueue* Queue = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnFailAddCustomerToQueue, (), (Customer, Queue))

struct OnBeginCustomerProccessing {
    ICustomer* Customer = nullptr;
    TimerTask* Timer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnBeginCustomerProccessing, (), (Customer, Timer))

struct OnWorkPlaceDoneWork {
    WorkplaceView* Sender = nullptr;
    ICustomer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnWorkPlaceDoneWork, (), (Sender, Customer))

/// A customer paid at the cash register (or was paid off when work was stopped).
struct OnCustomerPaidOff {
    ICustomer* Customer = nullptr;
    ICashRegister* CashRegister = nullptr;
    // Whole units in 64 bits, whereas Experience is a double and may hold a fraction.
    std::int64_t Money = 0;
    double Experience = 0;
};
BOOST_DESCRIBE_STRUCT(OnCustomerPaidOff, (), (Customer, CashRegister, Money, Experience))

struct OnCustomerLeft {
    ICustomer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCustomerLeft, (), (Customer))

struct OnCollectAllCoins {};
BOOST_DESCRIBE_STRUCT(OnCollectAllCoins, (), ())

struct OnHandOutBusinessCard {};
BOOST_DESCRIBE_STRUCT(OnHandOutBusinessCard, (), ())

struct OnReserveEmployee {
    WorkplaceView* WorkPlace = nullptr;
    // A member called Employee would hide the type, and the callback signature on the next line
    // would no longer compile.
    Employee* Emp = nullptr;
    // Returns a task instead of void, so whoever calls it can await the work that follows. The
    // employee comes in as an argument, and an unset callback throws std::bad_function_call when
    // called.
    std::function<engine::Task<>(Employee*)> OnDoneMovementAction;
};
BOOST_DESCRIBE_STRUCT(OnReserveEmployee, (), (WorkPlace, Emp, OnDoneMovementAction))

struct OnUnreserveEmployee {
    WorkplaceView* WorkPlace = nullptr;
    Employee* Emp = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnUnreserveEmployee, (), (WorkPlace, Emp))

struct OnSentToRest {
    IRestable* Restable = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnSentToRest, (), (Restable))

struct OnDoneRest {
    IRestable* Restable = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnDoneRest, (), (Restable))

struct OnScandalStarted {
    veloria::Customer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnScandalStarted, (), (Customer))

struct OnScandalHappened {
    veloria::Customer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnScandalHappened, (), (Customer))

/// The player sent a tired customer to rest.
struct OnCustomerSentToRest {
    veloria::Customer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCustomerSentToRest, (), (Customer))

struct OnScandalistCalmedDown {
    veloria::Customer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnScandalistCalmedDown, (), (Customer))

struct OnScandalistIgnored {
    veloria::Customer* Customer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnScandalistIgnored, (), (Customer))

struct OnTipsCollected {
    IEquipment* Equipment = nullptr;
    std::int32_t TipsPercent = 0;
};
BOOST_DESCRIBE_STRUCT(OnTipsCollected, (), (Equipment, TipsPercent))

/// Tips were taken with the chosen multiplier.
struct OnTipsObtained {
    // Starts at 0, not the neutral 1, so a raiser that leaves it unset reports a factor of zero.
    std::int32_t Multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(OnTipsObtained, (), (Multiplier))

}  // namespace veloria
