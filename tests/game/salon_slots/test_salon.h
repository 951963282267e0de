#pragma once

#include "../salon_model/salon_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

/// A salon model over the small stand-ins, for the tests of what shows it in the world: fill the catalogue
/// and layout, then `Start`.
struct TestSalon {
    /// A slot in both the catalogue and the layout.
    void AddSlot(const std::string& area, EquipmentType type, int index,
                 const std::vector<std::string>& allowed) {
        EquipmentSlotConfig config;
        config._area = area;
        config._type = type;
        config._index = index;
        for (const auto& id : allowed) config.AddAllowedEquipment(id);
        catalogue.slots.push_back(config);
        layout.slots.push_back({area, type, index, allowed});
    }
    void AddArea(const std::string& id, const std::string& kind, std::int32_t level = 0) {
        AreaSettings settings;
        settings.id = id;
        settings.kind = kind;
        settings.dependency.levelRequire = level;
        layout.areas.push_back(settings);
    }
    bool Start() {
        salon->Inject(catalogue, factory, layout, scheduler, time, &catalogue, &catalogue, &states, nullptr,
                      {}, nullptr);
        if (!salon->InitializeSystem()) return false;
        for (const auto& slot : salon->OwnSlots()) slot->SetPresenter(&presenter);
        return true;
    }
    TestEquipment& Model(const std::string& id) { return *factory.models.at(id); }

    TestCatalogue catalogue;
    TestTime time;
    TestFactory factory{catalogue, time};
    SalonLayout layout;
    engine::Time clock;
    engine::Scheduler scheduler{clock};
    TestSlotPresenter presenter;
    TestStates states;
    std::unique_ptr<SalonContainer> salon = std::make_unique<SalonContainer>();
};

}  // namespace veloria::testing
