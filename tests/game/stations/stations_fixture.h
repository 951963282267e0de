/*
 * Builds a small world in which one station can be served without the rest of the game.
 * StationTest offers the runtime a StationServices that points at its own sounds, random source
 * and day flag, then makes models and stands views for them in a single slot. Employee and Sounds
 * do no real work: they obey at once and keep a record, which the tests read. Time moves only when
 * a test calls Run, so whatever is set between two runs is seen from the next frame on. Payments
 * listens on the global event holder and is made by the tests that care about money.
 */
#pragma once

// A station stood in a runtime of its own, with an employee and customers that stand where the test puts
// them, a modifiers service that reads the model's properties, and sounds that are only recorded.
#include "../salon_model/salon_fixture.h"
#include "engine/data/json_describe.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/salon/views/equipment_view_spawner.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/stations/station_services.h"
#include "game/simulation/stations/workplace_view.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "support/stand_in_customer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stations_test {

using namespace veloria;
using namespace veloria::testing;

// Keeps the sounds in two ways: playing tells what sounds now, while plays and stopped keep the
// history of calls.
class Sounds final : public IServiceSounds {
public:
    std::vector<WorkType> playing;
    int plays = 0;
    std::vector<WorkType> stopped;
    void Play(WorkType workType, bool, float, bool, bool) override {
        ++plays;
        // A work type is listed once however often it is played: two Play calls give plays 2 and
        // one entry.
        if (!IsPlaying(workType)) playing.push_back(workType);
    }
    void Stop(WorkType workType) override {
        // Recorded even if nothing of that type was playing, so this list shows requests and not
        // effects.
        stopped.push_back(workType);
        std::erase(playing, workType);
    }
    [[nodiscard]] bool IsPlaying(WorkType workType) const override {
        return std::ranges::find(playing, workType) != playing.end();
    }
};

// An employee who carries out orders on the spot. The public fields are both the knobs a test
// turns, such as resting and boost, and the traces the view leaves, such as sorting, fill and
// workUI.
class Employee final : public IEmployee {
public:
    engine::Vec2 position{0, 0};
    bool resting = false;
    bool workUI = false;
    float fill = 1;
    float boost = 1;
    int sorting = 0;
    // Tells a reset from an order that was never changed, as both leave sorting at 0.
    int resets = 0;
    // Customers in the order their services were completed. The pointers are not owned; a test
    // compares them with its own locals.
    std::vector<ICustomer*> done;

    IRestable* AsRestable() override { return nullptr; }
    [[nodiscard]] std::string_view Name() const override { return "Jane"; }
    // Stays null even after a model has been given this employee; here the link is kept on the
    // model's side.
    [[nodiscard]] IWorkplace* AssignedWorkplace() const override { return nullptr; }
    [[nodiscard]] bool IsResting() const override { return resting; }
    void StartWork() override {}
    void MoveTo(engine::Vec2 point, std::function<void()> onArrival) override {
        // Arrival happens inside the call, with no walking time. The position is set first, so the
        // callback already sees the employee at the point, and an empty callback is skipped.
        position = point;
        if (onArrival) onArrival();
    }
    void Stop() override {}
    void SetPosition(engine::Vec2 point) override { position = point; }
    [[nodiscard]] float MoveDuration() const override { return 1; }
    [[nodiscard]] float SkeletonScaleX() const override { return 1; }
    void SetSkeletonScaleX(float) override {}
    void SetAnimation(std::string_view, float) override {}
    void PlayTeleportFX(bool) override {}
    void ChangeSorting(int order) override { sorting = order; }
    void ResetSorting() override {
        sorting = 0;
        ++resets;
    }
    void ShowWorkUI(bool show) override { workUI = show; }
    void UpdateFillWork(float value) override { fill = value; }
    [[nodiscard]] engine::Vec2 Position() const override { return position; }
    [[nodiscard]] float BoostMultiplier() const override { return boost; }
    void OnDoneWork(ICustomer& customer) override { done.push_back(&customer); }
    void NoPlacesForRestTween() override {}
    void ForceSetFlow(float) override {}
};

using Customer = test_support::StandInCustomer;

/// Records every payment as the wallet would hear it.
struct Payments {
    std::vector<OnCustomerPaidOff> records;
    engine::Lifetime life;
    // The handler captures this, so the object has to stay where it was constructed and must not
    // be copied or moved.
    Payments() {
        EventsHolder<OnCustomerPaidOff>::Subscribe(
            life, [this](const OnCustomerPaidOff& paid) { records.push_back(paid); });
    }
};

/// The service points every station template has; the service spot is the station's own place.
inline EquipmentViewTemplate StationDesign(const std::string& viewClass,
                                           const std::string& extraPoints = "") {
    EquipmentViewTemplate design;
    std::string error;
    // extraPoints lands after the third point, inside the array, so it must be empty or begin with
    // a comma. The customer's waiting point and the service spot differ on purpose of measurement:
    // from (-2, -1) to (0, 0) is about 2.24 units.
    const std::string json = R"({"_view": ")" + viewClass + R"(", "_visualizer": "EquipmentVisualizer",
        "_tapWidth": 4, "_tapHeight": 5, "_points": [{"_name": "CustomerPoint", "_x": -2, "_y": -1},
        {"_name": "EmployeePoint", "_x": 2, "_y": 1}, {"_name": "CustomerOverrideServicePos", "_x": 0, "_y": 0})" +
                             extraPoints + "]}";
    // The loading itself happens inside this check; a design that cannot be read is reported with
    // the parser's message.
    EXPECT_TRUE(engine::OverwriteFromJsonText(json, design, &error)) << error;
    return design;
}

// Gives a test the steps in the order it needs them: Model, Stand, Arrive, a registration, Run.
// The models and designs it makes live as long as the test does.
class StationTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        frame.size = {64, 64};
        frame.texture = 1;
        frame.uv = {0, 0, 1, 1};
        modifiersNode.AddComponent<ModifiersService>();
        services.modifiers = modifiersNode.GetComponent<ModifiersService>();
        // The services hold plain pointers to members of this fixture, so a test steers the views
        // by changing those members.
        services.sounds = &sounds;
        services.random = &runtime.GetRandom();
        services.isDay = &isDay;
        runtime.Provide(services);
    }
    // The services are declared after the runtime and so destroyed before it; withdrawing them
    // first keeps the runtime from holding on to them.
    void TearDown() override { runtime.Withdraw<StationServices>(); }

    /// A model of `id` serving `workType`, with the given service seconds and income.
    TestWorkplace& Model(const std::string& id, WorkType workType, float speed = 2, float income = 50) {
        EquipmentConfig config(id, id, "", EquipmentType::Workplace);
        config.SetWorkType(workType);
        // Held through a pointer, so the reference returned here stays good when a later call
        // makes the vector grow.
        models.push_back(std::make_unique<TestWorkplace>(config, time, std::vector<std::string>{"default"}));
        TestWorkplace& model = *models.back();
        model.AddProperty(EquipmentPropertyType::Speed, speed);
        model.AddProperty(EquipmentPropertyType::Income, income);
        model.SetPlaced(true);
        // The model comes placed and staffed, ready to accept a customer; a test of the unstaffed
        // case takes the employee away itself.
        model.AssignEmployee(&employee);
        return model;
    }

    /// Stands a view of the class for the model; its look has a base and a door.
    template <class View = WorkplaceView>
    View& Stand(const std::string& viewClass, TestWorkplace& model, const std::string& extraPoints = "") {
        // Kept for the whole test at a fixed address, like the models, because the view is spawned
        // from a reference to it.
        designs.push_back(std::make_unique<EquipmentViewTemplate>(StationDesign(viewClass, extraPoints)));
        // Stands in for the painting of a look and reports success: whatever look is asked for,
        // the node gets the same two parts.
        auto painter = [this](engine::Node& node, const std::string&) {
            node.CreateChild("base").AddComponent<engine::SpriteRenderer>().SetSprite(&frame);
            node.CreateChild("door").AddComponent<engine::SpriteRenderer>().SetSprite(&frame);
            return true;
        };
        auto sprites = [](std::string_view) -> const engine::SpriteFrame* { return nullptr; };
        // The view is first made from the class named in the design and then tied to its model.
        EquipmentView& view = SpawnEquipmentView(slot, model.ID(), *designs.back(), painter, sprites);
        view.Initialize(model);
        auto* typed = dynamic_cast<View*>(&view);
        EXPECT_NE(typed, nullptr) << viewClass;
        return *typed;
    }

    /// Puts the employee and the customer at the station's points.
    void Arrive(WorkplaceView& view, Customer& customer) {
        employee.position = view.EmployeePoint();
        // A view may have a stand for the customer during the service; without one the customer
        // goes to the waiting point.
        customer.position =
            view.CustomerServiceStand() ? view.CustomerServiceStand()->position : view.CustomerPoint();
    }

    void Run(double seconds) {
        // Whole frames are stepped, rounded up: 0.51 s takes 31. The small margin keeps rounding
        // in the sum from adding a frame, so that 0.1 s is 6 steps and not 7.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Step(engine::Seconds(kFrame));
    }

    engine::Runtime runtime;
    // Bound to a node inside the runtime, so it must be declared after it.
    engine::Node& slot = runtime.GetScenes().Persistent().CreateRoot("MainArea_1");
    engine::Node& modifiersNode = runtime.GetScenes().Persistent().CreateRoot("Modifiers");
    engine::SpriteFrame frame;
    engine::Property<bool> isDay{true};
    StationServices services;
    Sounds sounds;
    Employee employee;
    TestTime time;
    std::vector<std::unique_ptr<TestWorkplace>> models;
    std::vector<std::unique_ptr<EquipmentViewTemplate>> designs;
};

}  // namespace stations_test
