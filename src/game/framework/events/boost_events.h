/*
 * Defines plain records that carry raw pointers, callbacks and text to listeners, each described
 * to Boost.Describe so that generic code can walk its members. A record does not own what its
 * pointers name, so a listener that keeps one beyond the call needs its own way to know the object
 * still lives.
 */
#pragma once

#include "game/framework/events/event_subjects.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veloria {

// Records of buffs, random events and social campaigns.

struct OnCollectBaff {
    veloria::Baff* Baff = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCollectBaff, (), (Baff))

struct OnCollectBaffThroughView {
    veloria::BaffType BaffType{};
};
BOOST_DESCRIBE_STRUCT(OnCollectBaffThroughView, (), (BaffType))

/// An offer of buffs to choose from, for `Span`.
struct OnOfferBaffs {
    std::chrono::milliseconds Span{0};
    std::vector<Baff*> Baffs;
    // Gets the chosen buff as an argument, so one callback serves the whole list. It is empty
    // unless set, and calling an empty std::function throws std::bad_function_call.
    std::function<void(Baff*, BaffCollectType)> OnAccept;
    std::function<void()> OnRefuse;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(OnOfferBaffs, (), (Span, Baffs, OnAccept, OnRefuse, Source))

struct OnRandomEventDropped {
    const RandomEventData* EventData = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnRandomEventDropped, (), (EventData))

struct OnRandomEventHappened {
    ResultEvents* Results = nullptr;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(OnRandomEventHappened, (), (Results, Source))

/// The dice roll of a random event.
struct OnDiceResult {
    std::int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(OnDiceResult, (), (Result))

struct OnSocialCompanyStarted {};
BOOST_DESCRIBE_STRUCT(OnSocialCompanyStarted, (), ())

struct OnSocialCompanyIncrease {};
BOOST_DESCRIBE_STRUCT(OnSocialCompanyIncrease, (), ())

struct OnSocialCompanyDone {};
BOOST_DESCRIBE_STRUCT(OnSocialCompanyDone, (), ())

}  // namespace veloria
