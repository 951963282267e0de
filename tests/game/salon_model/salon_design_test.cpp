// The salon over the game's own design data and equipment models: everything bought, placed and reskinned
// comes back the same from its save.
#include "game/salon/equipment/equipment_design.h"
#include "game/salon/equipment/equipment_factory.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "salon_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace veloria {
namespace {

using namespace veloria::testing;

// Rooted at the VELORIA_SOURCE_DIR macro, so the data is found without relying on the directory
// the test runs from.
const std::filesystem::path kContent = std::filesystem::path(VELORIA_SOURCE_DIR) / "content";

/// One salon built over the design data, as the main scene builds it.
struct DesignedSalon {
    explicit DesignedSalon(const EquipmentDesign& design, const SalonLayout& layout, const ITimeService& time,
                           engine::Scheduler& scheduler) {
        std::string error;
        // EXPECT is used because ASSERT returns from its function, which a constructor does not
        // allow. A failed load marks the test failed and construction goes on.
        EXPECT_TRUE(LoadDesignAsset(kContent / "design" / "FormulasContainer.json", formulas, &error))
            << error;
        // The formulas, factory and salon refer to one another, so the salon is handed out here
        // before its own Inject has run.
        formulasService.Inject(formulas, salon);
        auto& data = const_cast<EquipmentDesign&>(design);
        factory.Inject(data.Configs, data.Construction, data.Prefabs, salon, const_cast<ITimeService&>(time),
                       {}, formulasService, {}, {});
        salon.Inject(data.Configs, factory, layout, scheduler, time, &data.Construction, &data.Prefabs,
                     nullptr, &formulasService, {}, nullptr);
        salon.InitializeSystem();
        for (const auto& slot : salon.OwnSlots()) slot->SetPresenter(&presenter);
    }
    // Members are destroyed in reverse order, so the salon goes first, while the presenter,
    // factory and formulas it was given still exist.
    FormulasContainer formulas;
    FormulasService formulasService;
    EquipmentFactory factory;
    TestSlotPresenter presenter;
    SalonContainer salon;
};

TEST(SalonDesignTest, EverythingBoughtPlacedAndReskinnedIsTheSameAfterARestart) {
    EquipmentDesign design;
    std::string error;
    ASSERT_TRUE(design.Load(kContent / "design", &error)) << error;
    const auto layout = SalonLayout::Load(kContent / "design" / "SalonAreas.json",
                                          kContent / "scenes" / "salon_plan.json", &error);
    ASSERT_TRUE(layout) << error;
    // ASSERT stops here on a different plan, since the same count of seven is expected again after
    // the reload.
    ASSERT_EQ(layout->areas.size(), 7u);
    for (const AreaSettings& area : layout->areas) {
        EXPECT_NE(area.id.find("Area"), std::string::npos) << area.id;
        EXPECT_NE(design.Construction.GetConstructionConfig(area.id), nullptr) << area.id << " has a price";
        for (const auto& required : area.dependency.areaRequires)
            EXPECT_TRUE(std::any_of(layout->areas.begin(), layout->areas.end(),
                                    [&](const AreaSettings& other) { return other.id == required; }))
                << area.id << " requires " << required;
    }
    TestTime time;
    engine::Time clock;
    engine::Scheduler scheduler(clock);

    // Both salons share one TestTime that nobody moves, so elapsed time cannot make their saves
    // differ.
    DesignedSalon first(design, *layout, time, scheduler);
    // A null record stands for a first launch without a save.
    first.salon.Deserialize(nullptr);
    for (BaseArea* area : first.salon.AreaList()) first.salon.Buy(area->ID());
    std::set<std::string> ids;
    for (const auto& slot : first.salon.OwnSlots()) {
        // Several slots may allow the same item. The set then counts its id once, and IsGained is
        // asked again before each purchase so that a gained item is not bought twice.
        for (IEquipment* model : slot->AllowedEquipment()) {
            ids.insert(model->ID());
            if (!model->IsGained()) first.salon.BuyEquipment(*model, true);
        }
    }
    const std::size_t placed = first.salon.PlacedEquipments().size();
    EXPECT_EQ(placed, ids.size()) << "every item of the plan stands in a slot of its own";
    EXPECT_EQ(ids.size(), 45u) << "the 21 pieces of equipment and 24 decor items";
    for (IEquipment* model : first.salon.PlacedEquipments()) {
        auto& skins = model->Skins();
        // Index 1 below needs at least two skins. Items with fewer keep the skin they have.
        if (skins.AllSkins().size() < 2) continue;
        skins.SetSkinAsAvailable(skins.AllSkins()[1]->Id());
        skins.SetCurrentSkin(skins.AllSkins()[1]->Id());
    }
    // Saved only after the reskinning, so the text covers areas, placement and skins together.
    const std::string saved = engine::ToJsonText(first.salon.Serialize());

    DesignedSalon second(design, *layout, time, scheduler);
    const auto record = engine::FromJsonText<SerializedSalon>(saved, &error);
    ASSERT_TRUE(record) << error;
    second.salon.Deserialize(&*record);
    EXPECT_EQ(second.salon.PlacedEquipments().size(), placed);
    EXPECT_EQ(second.salon.AvailableAreaList().Count(), 7u);
    // Comparing whole texts catches a difference in any saved field, while the two counts above
    // tell a lost item or area apart from a smaller change.
    EXPECT_EQ(engine::ToJsonText(second.salon.Serialize()), saved);
}

}  // namespace
}  // namespace veloria
