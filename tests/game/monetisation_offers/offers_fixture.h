/*
 * Supplies the shared ground for offer tests: a trigger switched by hand and a fixture that runs
 * the real offers service on a clock the test moves. A test adds offers and their triggers, calls
 * Start, then moves time with Pass and reads the recorded grants and state changes. Offers have to
 * be added before Start, which passes the catalogue to the service, loads the save and then
 * initialises.
 */
#pragma once

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/offers/offer_model.h"
#include "game/monetisation/offers/offers_service.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/save/serialized_info.h"

#include "support/fake_bills.h"
#include "support/flat_income.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

/// A trigger the test switches by hand, or that holds at once when configured so; it counts its
/// subscriptions.
class SwitchTrigger final : public OfferTriggerOf<SwitchTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "Switch"; }
    void Subscribe() override {
        ++subscriptions;
        // Activation happens inside the subscription itself, the case of a condition already met
        // when the offer begins to listen.
        if (activeAtSubscribe) SetIsActive(true);
    }
    void Switch() { SetIsActive(true); }
    std::int32_t subscriptions = 0;
    bool activeAtSubscribe = false;
    std::int32_t _mark = 0;
    // Lists the fields open to reflection. The subscriptions counter is left out, so code that
    // walks the described members does not see it.
    BOOST_DESCRIBE_CLASS(SwitchTrigger, (), (_mark, activeAtSubscribe), (), ())
};

/// The offers service over a catalogue the test writes, a game clock the test moves and every grant and
/// state change recorded.
class OffersTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000'000;

    OffersTest() : clock([this] { return now; }) {
        GameClock::Use(clock);
        formulasService.Inject(formulas, income);
        container.Bind<FakeBills>().FromInstance(bills).As<IBillsData>();
        // The container only hands this instance out. Start injects it by hand, since one of the
        // things it needs is the container itself.
        container.Bind<OffersService>().FromInstance(service).WithoutInjection().As<IOffersService>();
        container.Build();
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& r) { grants.push_back(r); });
        EventsHolder<OnOfferStateChanged>::Subscribe(listener, [this](const OnOfferStateChanged& r) {
            // The values are copied while the event is handled, because the offer goes on changing
            // afterwards.
            changes.push_back({r.Offer->Id(), r.PreviousState, r.Offer->State().Value(),
                               r.Offer->StateStartTime(), r.Offer->LeftDuration().Value()});
        });
    }
    // The service is shut down while its collaborators still exist, and then the process-wide game
    // clock stops using this fixture's time.
    ~OffersTest() override {
        service.Dispose();
        GameClock::Use(GameClock::DeviceClock());
    }

    /// Adds offers from catalogue JSON entries (without `_triggers`); returns the last one.
    OfferConfig& AddOffer(const std::string& entry) {
        std::string error;
        auto config = std::make_unique<OfferConfig>();
        auto json = engine::ParseJson(entry, &error);
        // Text that does not parse gives an empty result, so Load is skipped and the failure shows
        // the parser's message.
        EXPECT_TRUE(json && config->Load(*json, &error)) << error;
        // Taken before the move, which hands over the pointer but leaves the object where it is.
        OfferConfig& added = *config;
        catalogue.Add(std::move(config));
        return added;
    }

    /// Loads `save` (or a new player's empty one) and runs the start-up.
    void Start(const SerializedInfo& save = {}) {
        service.Inject(catalogue, container, formulasService, formulas, bills);
        service.ReadFrom(save);
        service.InitializeSystem();
    }

    [[nodiscard]] SerializedInfo Saved() const {
        SerializedInfo save;
        service.WriteTo(save);
        return save;
    }

    /// Moves the clock and the offers' timers on by whole seconds.
    void Pass(std::int32_t seconds) {
        // Steps one second at a time so each timer change happens at its own second: Pass(540)
        // makes 540 calls and moves now by 540,000 ms.
        for (std::int32_t i = 0; i < seconds; ++i) {
            now += 1000;
            service.OnSecond();
        }
    }

    // The id must belong to an offer in the catalogue, as the result is dereferenced without a
    // check.
    [[nodiscard]] OfferModel& Model(std::string_view id) {
        return *static_cast<OfferModel*>(service.GetOffer(id));
    }
    [[nodiscard]] OfferState StateOf(std::string_view id) { return Model(id).State().Value(); }
    // The cast is unchecked, so T must be the trigger's real type. An index past the end throws.
    template <class T>
    [[nodiscard]] T& TriggerOf(std::string_view id, std::size_t index = 0) {
        return static_cast<T&>(*Model(id).Triggers().at(index));
    }

    struct Change {
        std::string id;
        OfferState previous;
        OfferState current;
        std::int64_t startTime;
        std::int32_t leftDuration;
    };

    // Declared before clock, whose lambda reads it.
    std::int64_t now = kStart;
    engine::Clock clock;
    engine::Lifetime listener;
    FakeBills bills;
    FormulasContainer formulas;
    testing_support::FlatIncome income;
    FormulasService formulasService;
    engine::Container container;
    OffersServiceConfig catalogue;
    // Declared after the catalogue, container, formulas and bills it is given, so it is destroyed
    // before them.
    OffersService service;
    std::vector<OnGetReward> grants;
    std::vector<Change> changes;
};

}  // namespace veloria::testing
