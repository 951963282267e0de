// A full salon left to run for days and nights: every room opened and every workplace and seat bought, then
// construction mode, purchases and restarts at seeded random moments. As it runs, nobody may stand stuck, no
// line may jam, each served customer pays once, the pool keeps its size and nothing logs an error. The long
// run takes VELORIA_SOAK_DAYS days; the normal suite plays one short day.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/navigation/customer_navigation.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/simulation/stations/workplace_view.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Searches the loaded scenes in their listed order and joins the results. The raw pointers own
// nothing, and a restart builds the game anew, so no caller may hold them across one.
template <class T>
std::vector<T*> FindAll(veloria::Playtest& playtest) {
    std::vector<T*> found;
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        auto more = scene->FindComponents<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Null when nothing matches, which callers must check: Check simply tries again at the next step.
template <class T>
T* FindOne(veloria::Playtest& playtest) {
    auto all = FindAll<T>(playtest);
    return all.empty() ? nullptr : all.front();
}

// Resolved afresh on each call, so that code running after a restart gets the salon of the new
// game. The result can be null.
veloria::SalonContainer* Salon() {
    return veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
}

/// Workplaces and seats that have a free slot; decor is left alone.
std::vector<veloria::IEquipment*> UnboughtFurniture(veloria::SalonContainer& salon) {
    std::vector<veloria::IEquipment*> found;
    for (veloria::IConstructable* constructable : salon.GetAllConstructables()) {
        auto* equipment = dynamic_cast<veloria::IEquipment*>(constructable);
        // The cast gives null for constructables that are not equipment. Pieces already bought are
        // skipped too, so a second call after buying returns only what is left.
        if (!equipment || equipment->IsAvailable() || equipment->Config().IsDecor()) continue;
        if (salon.GetSlotForEquipment(equipment->ID()) != nullptr) found.push_back(equipment);
    }
    return found;
}

/// Opens every room through the salon's own buying call and grants what the furniture costs.
void OpenEveryArea(veloria::SalonContainer& salon) {
    // The money is set before the loop, because each room is paid for through Buy.
    veloria::PlayerData::SetSoft(1'000'000'000);
    veloria::PlayerData::SetHard(100'000);
    for (veloria::BaseArea* area : salon.AreaList())
        if (salon.FindArea(area->ID(), true) == nullptr) salon.Buy(static_cast<veloria::IBuyable*>(area));
}

double DaySeconds() {
    auto* service = veloria::StaticDependenciesResolver::Resolve<veloria::IDayNightService>();
    return service ? (service->DayDurationInMin() + service->NightDurationInMin()) * 60 : 16 * 60;
}

/// What a run saw, in the figures the report asks for.
struct Figures {
    // The ledger adds services and payments only when a visit closes, so these counts are complete
    // only after VisitLedger::EndAll.
    std::size_t visits = 0, servicesEnded = 0, payments = 0, paidTwice = 0, servedUnpaid = 0;
    std::size_t longestQueue = 0, restarts = 0, constructionVisits = 0, purchases = 0;
    // Seconds of game time, measured in half-second steps.
    double longestWalkingStill = 0, longestEmployeeStill = 0, longestQueueWait = 0;
    std::size_t poolSize = 0, poolOverflows = 0, errors = 0;
    std::vector<std::string> constructionFailures;
    /// The random moments and the first sign of each kind of trouble, to find what set it off.
    std::vector<std::string> timeline;
    // Real time, summed over all calls of Run.
    double wallSeconds = 0;
};

/// Counts each visit's services and payments through the event bus.
class VisitLedger {
public:
    VisitLedger() { Subscribe(); }

    /// A restart makes the event bus anew, so the ledger listens again after each.
    void Subscribe() {
        // Replacing the Lifetime drops the one the earlier handlers were tied to. The new handlers
        // capture `this`, so the ledger must stay at the same address while they can be called.
        _life.emplace();
        veloria::EventsHolder<veloria::OnSpawnCustomer>::Subscribe(
            *_life, std::function<void(const veloria::OnSpawnCustomer&)>(
                        [this](const veloria::OnSpawnCustomer& e) { Begin(e.Customer); }));
        veloria::EventsHolder<veloria::OnCustomerPaidOff>::Subscribe(
            *_life, std::function<void(const veloria::OnCustomerPaidOff&)>(
                        [this](const veloria::OnCustomerPaidOff& e) {
                            // The index operator creates a visit if the customer has none yet, so
                            // a payment is counted even when no spawn was heard. A payment without
                            // a customer is ignored.
                            if (e.Customer) ++_visits[e.Customer].payments;
                        }));
    }

    /// Seen at a workplace other than the reception and the register: served there.
    void MarkServed(const veloria::ICustomer* customer) { _visits[customer].served = true; }
    /// The last state seen, which says where an unpaid visit ended.
    void MarkState(const veloria::ICustomer* customer, int state, int moving) {
        // Overwritten at every check, so a closing visit holds the state from the last check in
        // which its customer was active.
        _visits[customer].lastSeen = std::to_string(state) + "/" + std::to_string(moving);
    }
    // Customers come from a pool, so the same address returns for a later visit. A spawn of a
    // known address therefore closes the earlier visit first; without that, two visits with one
    // payment each would look like a double payment.
    void Begin(const veloria::ICustomer* customer) {
        if (auto it = _visits.find(customer); it != _visits.end()) Close(it->second);
        _visits[customer] = {};
    }
    /// A restart ends every visit; one cut short before its payment is not a fault of the salon.
    void EndAll() {
        for (auto& [customer, visit] : _visits) Close(visit, true);
        _visits.clear();
    }

    // Must be set before the first visit closes, since Close uses it without a check. Soak sets it
    // in its constructor, before any game time is played.
    Figures* figures = nullptr;
    std::function<void(const std::string&)> onUnpaid;

private:
    struct Visit {
        bool served = false;
        int payments = 0;
        std::string lastSeen;
    };
    // Two payments add 2 to payments and 1 to paidTwice; three add 3 and still 1. A visit that was
    // neither served nor paid is no trouble, as a customer may leave unserved. With cutShort only
    // the unpaid check is dropped, and the sums still count.
    void Close(const Visit& visit, bool cutShort = false) {
        figures->servicesEnded += visit.served ? 1 : 0;
        figures->payments += visit.payments;
        if (visit.payments > 1) ++figures->paidTwice;
        if (visit.served && visit.payments == 0 && !cutShort) {
            ++figures->servedUnpaid;
            if (onUnpaid) onUnpaid(visit.lastSeen);
        }
    }
    std::optional<engine::Lifetime> _life;
    // The addresses serve only as keys and are never dereferenced here.
    std::map<const veloria::ICustomer*, Visit> _visits;
};

// Plays the game in half-second steps, samples customers, employees and the pool after each, and
// gathers the findings in Figures. BuildFullSalon comes first, then any number of Runs. One seeded
// generator drives both the shuffle and the random moments, so an added or removed draw shifts
// everything after it. The ledger holds pointers into this object, so it must not be copied.
class Soak {
public:
    Soak(veloria::Playtest& playtest, unsigned seed) : _playtest(playtest), _random(seed) {
        _ledger.figures = &_figures;
        _ledger.onUnpaid = [this](const std::string& last) {
            Note("a served customer left without paying, last seen in state/moving " + last);
        };
    }

    /// The first salon by taps, then every room and all its furniture but a few pieces kept for later.
    std::string BuildFullSalon() {
        if (auto failure = scenario::Play(_playtest, scenario::FirstSalonScript() + "wait 2\n");
            !failure.empty())
            return failure;
        // Asked for only after the opening script, which brings the game to its main scene.
        veloria::SalonContainer* salon = Salon();
        if (!salon) return "no salon in the main scene";
        OpenEveryArea(*salon);
        _playtest.Play(1);
        auto furniture = UnboughtFurniture(*salon);
        // The shuffle lets the seed decide which pieces are held back.
        std::shuffle(furniture.begin(), furniture.end(), _random);
        // With 40 pieces, 0 to 5 are kept and 6 to 39 bought. With 4 pieces all are kept and none
        // is bought.
        const std::size_t keep = std::min<std::size_t>(6, furniture.size());
        for (std::size_t i = keep; i < furniture.size(); ++i) salon->BuyEquipment(*furniture[i], true);
        // IDs are stored instead of pointers because restarts may come before the purchase;
        // BuyOneLater looks each one up in the current salon.
        for (std::size_t i = 0; i < keep; ++i) _later.push_back(furniture[i]->ID());
        _playtest.Play(2);
        return {};
    }

    /// Plays `seconds` of game time in half-second steps, with the seeded random moments.
    void Run(double seconds) {
        const auto wallStart = std::chrono::steady_clock::now();
        // Only errors logged between here and the end of this Run go into the figure.
        const auto errorsBefore = engine::log::ErrorCount();
        std::uniform_real_distribution<double> chance(0, 1);
        // About three restarts, three construction visits and three purchases in every day and night.
        const double perStep = 9.0 / (DaySeconds() * 2);
        // Run(120) makes 240 steps, with t from 0 to 119.5; 0.5 is exact in binary, so no rounding
        // builds up. Time played inside Restart or VisitConstructionMode is extra and does not
        // advance t.
        for (double t = 0; t < seconds; t += 0.5) {
            _playtest.Play(0.5);
            Check();
            // Drawn at every step, even when nothing comes of it, so the random moments depend on
            // the seed and the step count alone.
            const double roll = chance(_random);
            _now = t;
            // One roll picks at most one event. For a day of 960 s there are 1920 steps and
            // perStep is 9 / 1920 = 0.0046875: below 0.0015625 is a restart, below 0.003125
            // construction mode, below 0.0046875 a purchase.
            if (roll < perStep / 3) {
                Note("restart");
                Restart();
            } else if (roll < perStep * 2 / 3) {
                Note("construction mode");
                VisitConstructionMode();
            } else if (roll < perStep) {
                Note("purchase");
                BuyOneLater();
            }
        }
        // Closes the visits still under way, so their payments reach the figures while a customer
        // not yet at the register is not reported as unpaid.
        _ledger.EndAll();
        _figures.errors += engine::log::ErrorCount() - errorsBefore;
        _figures.wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }

    void Restart() {
        // Closed before the restart, because the customers' addresses mean nothing in the new
        // game.
        _ledger.EndAll();
        std::string failure;
        _playtest.Run("restart", failure);
        // Comes before any further play, so that the first spawns of the new game are heard.
        _ledger.Subscribe();
        // The welcome back after the time away is taken, as a player would before playing on.
        _playtest.Play(3);
        for (const auto& visible : _playtest.Screen()) {
            if (visible.text == "Take" && visible.tappable && !visible.covered) {
                scenario::Play(_playtest, "tap \"Take\"\nwait 1");
                break;
            }
        }
        // These point into the game that has ended. Left in place, a new customer at an old
        // address would inherit its standing time and not count as a visit. Check finds the new
        // fabric by itself.
        _fabric = nullptr;
        _seen.clear();
        _seenEmployees.clear();
        ++_figures.restarts;
    }

    void VisitConstructionMode() {
        // Construction mode is entered from the HUD and left by its back button, as a player does; a chosen
        // slot's page takes one more step back. A level reached meanwhile is rewarded first.
        if (const std::string failure = scenario::TakeLevelRewards(_playtest); !failure.empty())
            _figures.constructionFailures.push_back(failure);
        if (!ShowsBuildButton()) {
            // The texts on screen go into the failure, to show what stood in the way of the
            // button.
            std::string texts;
            for (const auto& visible : _playtest.Screen())
                if (!visible.text.empty()) texts += " \"" + visible.text + "\"";
            _figures.constructionFailures.push_back("Build is not on screen:" + texts);
            return;
        }
        std::string failure = scenario::Play(_playtest, "tap Build\nwait 1");
        // Stops as soon as Build is uncovered again, after at most three taps on Back, or at the
        // first tap that fails.
        for (int step = 0; failure.empty() && step < 3 && !ShowsBuildButton(); ++step)
            failure = scenario::Play(_playtest, "tap Back\nwait 1");
        if (failure.empty() && veloria::RuntimeManager::IsPaused().Value())
            failure = "the salon stays paused after construction mode";
        if (failure.empty())
            ++_figures.constructionVisits;
        else
            _figures.constructionFailures.push_back(failure);
    }

    bool ShowsBuildButton() {
        // A covered button does not count, since a window over it would take the tap. This tells
        // both that construction mode can be entered and that it has been left.
        for (const auto& visible : _playtest.Screen())
            if (visible.path == "LowerPanel/Bar/Buttons/Build" && !visible.covered) return true;
        return false;
    }

    void BuyOneLater() {
        veloria::SalonContainer* salon = Salon();
        if (_later.empty() || !salon) return;
        // Looked up anew in the current salon. An ID that is unknown or already bought is passed
        // over, yet still leaves the list.
        if (veloria::IEquipment* equipment = salon->GetEquipment(_later.back());
            equipment && !equipment->IsAvailable())
            salon->BuyEquipment(*equipment, true);
        _later.pop_back();
        ++_figures.purchases;
    }

    [[nodiscard]] const Figures& Result() const { return _figures; }
    [[nodiscard]] std::size_t KeptForLater() const { return _later.size(); }

private:
    // `still` is the time at one exact spot and `inState` the time in one state. They run
    // separately: a step resets only the first, a change of state only the second.
    struct Still {
        engine::Vec2 at;
        veloria::UnitStateType state{};
        double still = 0, inState = 0;
    };

    // The states in which a customer is expected to move, so standing counts against the salon.
    // Queuing is left out because standing is normal there; its limit is on the time in the state.
    static bool Walking(veloria::UnitStateType state) {
        return state == veloria::UnitStateType::GoingToSalon || state == veloria::UnitStateType::Left ||
               state == veloria::UnitStateType::Idle;
    }

    template <class Unit>
    static Still Track(std::map<const Unit*, Still>& seen, const Unit* unit, engine::Vec2 at,
                       veloria::UnitStateType state) {
        // A unit seen for the first time starts at zero. Three checks at one spot give 0, 0.5 and
        // 1.0 s. The 0.5 must match the step in Run, which calls Check once per step.
        Still next{at, state, 0, 0};
        if (auto it = seen.find(unit); it != seen.end()) {
            if (it->second.at == at) next.still = it->second.still + 0.5;
            if (it->second.state == state) next.inState = it->second.inState + 0.5;
        }
        seen[unit] = next;
        return next;
    }

    // The time is counted from the start of the current Run, so it begins at zero again in the
    // next.
    void Note(const std::string& what) { _figures.timeline.push_back(std::to_string(_now) + " s: " + what); }
    // The flag outlives restarts, so each kind of trouble is noted once per Soak and does not
    // flood the timeline.
    void NoteOnce(bool& noted, const std::string& what) {
        if (!noted) Note(what);
        noted = true;
    }

    void Check() {
        if (!_fabric) {
            _fabric = FindOne<veloria::CustomersFabric>(_playtest);
            if (!_fabric) return;
            // Taken only from the first fabric seen, so pools made after a restart are measured
            // against the same size.
            if (_figures.poolSize == 0) _figures.poolSize = _fabric->CreatedCount();
        }
        // Counted per check: a pool too large for 10 s adds 20.
        if (_fabric->CreatedCount() > _figures.poolSize ||
            _fabric->ActiveCustomers().size() + _fabric->PooledCustomers().size() > _figures.poolSize)
            ++_figures.poolOverflows;
        std::size_t queuing = 0;
        // Holds only the customers active now. One who goes back to the pool drops out, so a
        // return counts as a new visit with fresh clocks.
        std::map<const veloria::Customer*, Still> now;
        for (const veloria::Customer* customer : _fabric->ActiveCustomers()) {
            // Has to come before Track, which enters the customer in _seen.
            if (!_seen.contains(customer)) ++_figures.visits;
            const auto state = customer->GetCurrentStateType();
            _ledger.MarkState(customer, static_cast<int>(state),
                              static_cast<int>(customer->CurrentMovingState()));
            const Still still = Track(_seen, customer, customer->Position(), state);
            now[customer] = still;
            if (Walking(state)) {
                _figures.longestWalkingStill = std::max(_figures.longestWalkingStill, still.still);
                // The same limit as in ExpectSound. It is reached at the 21st check in a row at
                // one spot, as the first counts zero.
                if (still.still >= 10)
                    NoteOnce(_notedStill,
                             "a customer stands still in state " + std::to_string(static_cast<int>(state)) +
                                 " at " + std::to_string(still.at.x) + ", " + std::to_string(still.at.y) +
                                 (customer->IsPaused() ? ", paused" : "") +
                                 (customer->NavigationObject() && customer->NavigationObject()->IsWalking()
                                      ? ", walking"
                                      : ", not walking") +
                                 ", moving state " +
                                 std::to_string(static_cast<int>(customer->CurrentMovingState())));
            }
            if (state == veloria::UnitStateType::Queuing) {
                ++queuing;
                // Time in the state is used, not time on the spot, because a customer who shuffles
                // forward is still waiting.
                _figures.longestQueueWait = std::max(_figures.longestQueueWait, still.inState);
                if (still.inState >= 300) NoteOnce(_notedJam, "a line jammed");
            }
        }
        _seen = std::move(now);
        _figures.longestQueue = std::max(_figures.longestQueue, queuing);
        for (const veloria::WorkplaceView* view : FindAll<veloria::WorkplaceView>(_playtest)) {
            // Customers also stand at the reception and the register, where no service is given,
            // so being there must not create a payment due.
            if (view->CurrentCustomer().Value() && view->ID() != "Reception" &&
                dynamic_cast<const veloria::CashRegisterView*>(view) == nullptr)
                _ledger.MarkServed(view->CurrentCustomer().Value());
        }
        for (const veloria::Employee* employee : FindAll<veloria::Employee>(_playtest)) {
            if (!employee->HasState()) continue;
            const auto state = employee->CurrentStateType();
            const Still still = Track(_seenEmployees, employee, employee->Position(), state);
            // An employee waits at the workplace, works or rests; walking to a seat or back must end.
            if (state == veloria::UnitStateType::Reserved)
                _figures.longestEmployeeStill = std::max(_figures.longestEmployeeStill, still.still);
        }
    }

    // Not owned; the playtest must outlive this object.
    veloria::Playtest& _playtest;
    std::mt19937 _random;
    Figures _figures;
    VisitLedger _ledger;
    veloria::CustomersFabric* _fabric = nullptr;
    std::map<const veloria::Customer*, Still> _seen;
    std::map<const veloria::Employee*, Still> _seenEmployees;
    std::vector<std::string> _later;
    double _now = 0;
    bool _notedStill = false, _notedJam = false;
};

// Uses EXPECT throughout, so that one run reports every kind of trouble. The time limits are
// strict: 9.5 s of standing passes and 10 s fails.
void ExpectSound(const Figures& f) {
    EXPECT_GT(f.visits, 0u) << "customers came";
    EXPECT_GT(f.payments, 0u) << "customers paid";
    EXPECT_EQ(f.paidTwice, 0u) << "a customer paid twice in one visit";
    EXPECT_EQ(f.servedUnpaid, 0u) << "a served customer left without paying";
    EXPECT_EQ(f.poolOverflows, 0u) << "the pool grew past its size " << f.poolSize;
    EXPECT_LT(f.longestWalkingStill, 10) << "a walking customer stood still";
    EXPECT_LT(f.longestEmployeeStill, 10) << "an employee on the way stood still";
    EXPECT_LT(f.longestQueueWait, 300) << "a line jammed";
    EXPECT_EQ(f.errors, 0u) << "errors were logged";
    for (const std::string& failure : f.constructionFailures)
        ADD_FAILURE() << "construction mode: " << failure;
    // HasFailure covers the whole current test, so a failure from before this call prints the
    // timeline too.
    if (::testing::Test::HasFailure())
        for (const std::string& line : f.timeline) std::cout << "[soak] " << line << "\n";
}

// Leaves out the construction failures and the timeline, which ExpectSound prints when something
// is wrong.
std::string Describe(const Figures& f) {
    return "visits " + std::to_string(f.visits) + ", services ended " + std::to_string(f.servicesEnded) +
           ", payments " + std::to_string(f.payments) + ", paid twice " + std::to_string(f.paidTwice) +
           ", served unpaid " + std::to_string(f.servedUnpaid) + ", longest queue " +
           std::to_string(f.longestQueue) + ", longest queue wait " + std::to_string(f.longestQueueWait) +
           " s, longest walking stand-still " + std::to_string(f.longestWalkingStill) +
           " s, longest employee stand-still " + std::to_string(f.longestEmployeeStill) + " s, restarts " +
           std::to_string(f.restarts) + ", construction visits " + std::to_string(f.constructionVisits) +
           ", purchases " + std::to_string(f.purchases) + ", pool " + std::to_string(f.poolSize) +
           ", errors " + std::to_string(f.errors) + ", wall " + std::to_string(f.wallSeconds) + " s";
}

}  // namespace

TEST(SoakScenario, AFullSalonRunsADayAndANightWithoutJamsOrDoublePayments) {
    veloria::Playtest playtest(scenario::Options("soak-day"));
    Soak soak(playtest, 11);
    ASSERT_EQ(soak.BuildFullSalon(), "");
    veloria::SalonContainer* salon = Salon();
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(salon->AvailableAreaList().Count(), salon->AreaList().size()) << "every room is open";
    EXPECT_EQ(UnboughtFurniture(*salon).size(), soak.KeptForLater()) << "all but the kept furniture stands";
    // The seeded moments are few in one day, so one of each is made at noon too.
    soak.Run(DaySeconds() / 4);
    // Called directly, so one of each happens whatever the seed rolls. The salon pointer fetched
    // above belongs to the game before this restart and is not used again.
    soak.Restart();
    soak.VisitConstructionMode();
    soak.BuyOneLater();
    soak.Run(DaySeconds() * 3 / 4);
    std::cout << "[soak] one day: " << Describe(soak.Result()) << "\n";
    ExpectSound(soak.Result());
}

TEST(SoakScenario, TenDaysAndNights) {
    const char* days = std::getenv("VELORIA_SOAK_DAYS");
    // Skips before a playtest is built, so the normal suite spends no time here.
    if (!days) GTEST_SKIP() << "set VELORIA_SOAK_DAYS to run the long soak";
    veloria::Playtest playtest(scenario::Options("soak-long"));
    Soak soak(playtest, 2024);
    ASSERT_EQ(soak.BuildFullSalon(), "");
    // Fractions work: "0.5" plays half a day. Text that is not a number gives 0, so no step runs
    // and ExpectSound fails for want of visits.
    soak.Run(DaySeconds() * std::atof(days));
    std::cout << "[soak] " << days << " days: " << Describe(soak.Result()) << "\n";
    ExpectSound(soak.Result());
}

TEST(SoakScenario, TheSameSeedStartAndScriptGiveTheSameSave) {
    // Each call builds its own playtest under its own name and destroys it on return, so the
    // second run takes nothing over from the first. EXPECT is used inside because ASSERT cannot
    // return from a function with a result.
    const auto play = [](const char* name) {
        veloria::Playtest playtest(scenario::Options(name));
        Soak soak(playtest, 5);
        EXPECT_EQ(soak.BuildFullSalon(), "");
        soak.Run(120);
        auto* serializer = FindOne<veloria::ProgressSerializer>(playtest);
        return serializer ? serializer->CreateJsonSnapshot() : std::string();
    };
    const std::string first = play("soak-same-a");
    const std::string second = play("soak-same-b");
    // Without a serializer both results would be empty and compare equal, so this check comes
    // first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}
