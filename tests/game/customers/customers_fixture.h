#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/navigation/paths_controller.h"
#include "game/simulation/simulation_services.h"

#include <memory>

namespace customers_test {

using namespace veloria;

/// A pool of bare customers (no figure data, no bubble) in a runtime of its own, with a salon that has no
/// queues: a spawned customer walks in and straight out again.
struct PoolFixture {
    engine::Runtime runtime;
    engine::Property<bool> scandalsOn{true};
    ScandalService scandals;
    PathsController paths;
    engine::Lifetime listeners;
    CustomersFabric* fabric = nullptr;
    int made = 0;

    /// `mainQueue`, when given, is the line customers join once they are in.
    explicit PoolFixture(int poolSize = 4, ICustomerQueue* mainQueue = nullptr) {
        engine::Node& node = runtime.GetScenes().Persistent().CreateRoot("Customers");
        fabric = &node.AddComponent<CustomersFabric>();
        CustomersFabric::Settings settings;
        settings.poolSize = poolSize;
        settings.pointToStart = {-40, -15};
        settings.altExit = {17, -45};
        CustomerStateServices states{runtime.GetScheduler(), runtime.GetRandom(), scandals, scandalsOn};
        CustomerServices services{states, runtime.GetTweens(), paths};
        services.mainQueue = mainQueue;
        CustomerClothData looks;
        looks.BodySkins = {"body/euro", "body/asian", "body/afro"};
        looks.FaceSkins = {"face/euro", "face/asian", "face/afro"};
        fabric->Setup(
            settings,
            [this](engine::Node& parent, bool isMale) {
                ++made;
                return &parent.CreateChild(isMale ? "Male" : "Female").AddComponent<Customer>();
            },
            services, looks, looks, nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(engine::Seconds(1.0 / 60));
    }
};

}  // namespace customers_test
