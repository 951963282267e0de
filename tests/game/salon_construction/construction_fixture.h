/*
 * Builds a small salon in memory and binds a ConstructionService to it, with test doubles for the
 * application's modes, the window and the world. SetUp fills the catalogue and the layout from one
 * table of slots, adds walls and floors, starts the salon, opens the hall and binds the service
 * last. The doubles keep what the service asks of them in public fields, which tests read after a
 * call. The fixture holds every part by value, so the pointers and references passed between them
 * last as long as the test.
 */
#pragma once

#include "../salon_model/salon_fixture.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "game/salon/construction/construction_service.h"
#include "game/salon/construction/construction_world.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

/// The application's modes: the main one and construction, run by name.
class Modes final : public IApplicationStateMachine {
public:
    // The main mode is set directly and not through RunState, so the list of runs starts empty and
    // holds only what was asked for later.
    Modes() {
        _states.Add(&main);
        _states.Add(&construction);
        current.Set(&main);
    }
    [[nodiscard]] bool IsLoading() const override { return false; }
    [[nodiscard]] bool IsRunningMainState() const override { return current.Value() == &main; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return current;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return _states;
    }
    // The switch takes effect at once. The name is recorded before the property changes, so a
    // subscriber to the change already finds the run listed. The arguments are dropped.
    void RunState(ApplicationState& state, std::vector<std::any>) override {
        runs.emplace_back(state.StateName());
        current.Set(&state);
    }
    void ReloadGame() override {}

    NamedState main{"MainApplicationState"};
    NamedState construction{"ConstructionApplicationState"};
    engine::Property<ApplicationState*> current{nullptr};
    std::vector<std::string> runs;

protected:
    void ReportMissingState(const char*) const override {}
    void ReportWrongState(const char*) const override {}

private:
    engine::ReactiveCollection<ApplicationState*> _states;
};

/// The window as the service sees it: counts of opening and hiding.
class TestWindow final : public IConstructionWindow {
public:
    [[nodiscard]] bool IsWindowHidden() const override { return hidden; }
    // Each call counts, even when the window is already open, so an unwanted second opening shows
    // up in the number.
    void OpenWindow(const std::string&) override {
        ++opens;
        hidden = false;
    }
    void HideWindow() override {
        ++hides;
        hidden = true;
    }
    [[nodiscard]] engine::Node* PreviewTransform() override { return nullptr; }
    bool hidden = true;
    int opens = 0;
    int hides = 0;
};

/// A wall or floor with four looks, the first owned and current.
class TestPart final : public IAreaPart, public ISkinsView {
public:
    // Ids are the prefix plus a suffix: MainArea_wall gives MainArea_wall_pomella. Tests pick
    // looks by their position in this table, 0 for the default up to 3 for pomella, so its order
    // matters.
    TestPart(Kind kind, const std::string& prefix) : _kind(kind) {
        const std::pair<const char*, SkinType> looks[] = {{"_default", SkinType::Default},
                                                          {"_recolor", SkinType::Recolor},
                                                          {"_white_gold", SkinType::WhiteGold},
                                                          {"_pomella", SkinType::Pomella}};
        for (const auto& [suffix, type] : looks)
            _skins.push_back(std::make_unique<Skin>(prefix + suffix, type, prefix + suffix,
                                                    std::vector<SkinRendererContent>{}));
        // The controller works on plain pointers while the part keeps ownership. It must have the
        // looks before one of them can be made available or current by id.
        std::vector<ISkin*> all;
        for (auto& skin : _skins) all.push_back(skin.get());
        _controller.CopySkins(all, prefix);
        _controller.SetSkinAsAvailable(prefix + "_default");
        _controller.SetCurrentSkin(prefix + "_default");
    }
    [[nodiscard]] Kind PartKind() const override { return _kind; }
    // The part is its own skins view, so previews asked of the view end up in the preview field
    // below.
    [[nodiscard]] ISkinsView& SkinsView() override { return *this; }
    [[nodiscard]] ISkinsController& Controller() override { return _controller; }
    void PreviewSkin(const std::string& skinId) override { preview = skinId; }
    void ClearSkinPreview() override { preview.clear(); }
    // The id of the look being previewed, empty when there is none.
    std::string preview;

private:
    Kind _kind;
    std::vector<std::unique_ptr<Skin>> _skins;
    // Declared after the looks so that it is destroyed before them, as it holds pointers to them.
    SkinsController _controller;
};

/// The salon in the world: walls and floors by area, and what is previewed and built in slots.
class TestWorld final : public IConstructionWorld {
public:
    [[nodiscard]] IAreaPart* Wall(const BaseArea& area) override { return Find(walls, area); }
    [[nodiscard]] IAreaPart* Floor(const BaseArea& area) override { return Find(floors, area); }
    // A slot has at most one preview, and a later one overwrites it. Tests rely on this when they
    // change the current action.
    void PreviewEquipment(EquipmentSlot& slot, IEquipment& equipment, float) override {
        previews[&slot] = equipment.ID();
    }
    void RemoveEquipmentPreview(EquipmentSlot& slot) override { previews.erase(&slot); }
    void PlayConstructionAnimation(EquipmentSlot&) override { ++effects; }
    [[nodiscard]] engine::Node* NodeOf(const ConstructionTarget&) override { return nullptr; }

    std::map<std::string, std::unique_ptr<TestPart>> walls, floors;
    std::map<const EquipmentSlot*, std::string> previews;
    // A total over all slots, not a count for each.
    int effects = 0;

private:
    // An area without such a part gives null. Searching with find keeps the map unchanged, where
    // the index operator would insert an empty entry.
    static IAreaPart* Find(std::map<std::string, std::unique_ptr<TestPart>>& parts, const BaseArea& area) {
        auto it = parts.find(area.ID());
        return it == parts.end() ? nullptr : it->second.get();
    }
};

/// A small salon: an open hall with the reception, two workplace slots that take either table, and a
/// decor slot; a closed side room with one more workplace slot. Walls and floors in both.
class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The purses are static and outlive a fixture, so they are set again for each test. What
        // one test spends would otherwise be missing in the next.
        PlayerData::SetSoft(1'000);
        PlayerData::SetHard(1'000);
        catalogue.items = {{"Reception"},
                           {"ManicureTable", EquipmentType::Workplace, WorkType::Manicure},
                           {"PedicureTable", EquipmentType::Workplace, WorkType::Pedicure},
                           {"Vase", EquipmentType::Decor, WorkType::None}};
        // One table feeds both the catalogue and the layout, so the two cannot disagree about a
        // slot. The order of the ids matters too: slot 1 offers the manicure table first, slot 2
        // the pedicure table.
        const std::vector<std::tuple<std::string, EquipmentType, int, std::vector<std::string>>> places = {
            {"MainArea", EquipmentType::Workplace, 0, {"Reception"}},
            {"MainArea", EquipmentType::Workplace, 1, {"ManicureTable", "PedicureTable"}},
            {"MainArea", EquipmentType::Workplace, 2, {"PedicureTable", "ManicureTable"}},
            {"MainArea", EquipmentType::Decor, 3, {"Vase"}},
            {"SideArea", EquipmentType::Workplace, 0, {"ManicureTable"}}};
        for (const auto& [area, type, index, ids] : places) {
            catalogue.slots.push_back(SlotConfig(area, type, index, ids));
            layout.slots.push_back({area, type, index, ids});
        }
        // The 500 is the price in soft money: buying the side room takes a purse of 1'000 down to
        // 500.
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        AreaSettings main;
        main.id = main.kind = "MainArea";
        AreaSettings side;
        side.id = "SideArea";
        side.kind = "AdditionalZoneArea";
        side.dependency.areaRequires = {"MainArea"};
        layout.areas = {main, side};
        for (const char* area : {"MainArea", "SideArea"}) {
            world.walls[area] =
                std::make_unique<TestPart>(IAreaPart::Kind::Wall, std::string(area) + "_wall");
            world.floors[area] =
                std::make_unique<TestPart>(IAreaPart::Kind::Floor, std::string(area) + "_floor");
        }

        salon.Inject(catalogue, factory, layout, scheduler, time, &catalogue, &catalogue, &modes, nullptr, {},
                     nullptr);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-built salon.
        ASSERT_TRUE(salon.InitializeSystem());
        // The slots are there once the salon is initialized, and they get their presenter before
        // anything is placed in them.
        for (const auto& slot : salon.OwnSlots()) slot->SetPresenter(&presenter);
        // Null stands for having no save. The open hall and the standing reception come from the
        // calls that follow.
        salon.Deserialize(nullptr);
        salon.Buy("MainArea");
        salon.PlaceEquipment(Slot("MainArea", 0), Model("Reception"));

        // No handlers and no feature service are bound here. Tests that need them call Inject
        // again with their own.
        service.Inject(salon, catalogue, scheduler, &modes, nullptr, nullptr, &world, {});
        service.SetWindow(&window);
    }

    // The type follows from the index, since 3 is the one decor slot in the table. The result is
    // dereferenced unchecked, so ask only for slots that SetUp lists.
    EquipmentSlot& Slot(const std::string& area, int index) {
        auto type = index == 3 ? EquipmentType::Decor : EquipmentType::Workplace;
        return *salon.GetEquipmentSlot(area, type, index);
    }
    TestEquipment& Model(const std::string& id) { return *factory.models.at(id); }
    BaseArea& Area(const std::string& id) { return *salon.FindArea(id); }
    ConstructionState State() const { return service.CurrentState().Value(); }
    // Ids come in the order of the offers, so a position in this list is also the index into
    // AvailableActions.
    std::vector<std::string> ActionIds() const {
        std::vector<std::string> ids;
        for (ConstructionAction* action : service.AvailableActions())
            ids.push_back(action->InteractionTargetId());
        return ids;
    }
    // The placeholder tells a missing action from one whose id is empty, such as the removal made
    // for an empty slot.
    std::string CurrentId() const {
        ConstructionAction* action = service.CurrentAction().Value();
        return action ? action->InteractionTargetId() : "(none)";
    }
    // The fixture updates the scheduler nowhere else, so a test that depends on scheduled work has
    // to call this before checking.
    void Tick(int frames = 3) {
        for (int i = 0; i < frames; ++i) scheduler.Update();
    }

    // Order matters from here on: the factory is built from the catalogue and the time, and the
    // scheduler from the clock, so each follows what it refers to.
    TestCatalogue catalogue;
    TestTime time;
    TestFactory factory{catalogue, time};
    SalonLayout layout;
    engine::Time clock;
    engine::Scheduler scheduler{clock};
    TestSlotPresenter presenter;
    Modes modes;
    TestWorld world;
    TestWindow window;
    SalonContainer salon;
    // Last in the list and so the first to be destroyed, while the salon, world, window and modes
    // it was given still exist.
    ConstructionService service;
};

}  // namespace veloria::testing
