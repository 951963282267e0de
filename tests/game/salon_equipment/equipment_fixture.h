/*
 * Stands in for the salon around an equipment model, so tests can run the real design, factory and
 * formulas without a scene, a real clock or a player profile. The fixture loads three JSON texts
 * into one design object, gives the prefabs their skins, and injects design, clock, host, state
 * machine and notification fake into the factory. Models made by that factory then act on the
 * fakes, which mostly keep plain public fields that a test sets beforehand or reads afterwards.
 * The host and factory work on the fixture's own members, so a test steers a model by changing
 * those members in place.
 */
#pragma once

#include "engine/core/process_state.h"
#include "engine/data/json_describe.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/equipment_design.h"
#include "game/salon/equipment/equipment_factory.h"
#include "game/salon/equipment/equipment_model.h"
#include "game/salon/equipment/i_equipment_host.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/i_equipment_slot.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_time_service.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace equipment_test {

using namespace veloria;

/// A clock the test moves by hand.
class ManualTime final : public ITimeService {
public:
    // A fixed UTC instant on a whole second, so no result depends on the real clock. Dates saved
    // in milliseconds convert back without a lost fraction.
    DateTime now = DateTime::FromTicks(
        DateTime::kUnixEpochTicks + 1'700'000'000'000 * DateTime::kTicksPerMillisecond, DateTimeKind::Utc);
    [[nodiscard]] DateTime Now() const override { return now; }
    // Moves the clock only. The tests follow it with UpdateStateTime on the model before they look
    // at a running build.
    void Advance(std::int64_t seconds) { now = now + std::chrono::seconds(seconds); }
};

/// The salon as a model sees it: fixed income figures, build times from the construction entries, and a
/// purchase that places the item in the one slot it is given.
class Host final : public IEquipmentHost {
public:
    // Keeps a reference, not a copy: the fixture builds the host before SetUp fills the
    // construction entries, and lookups must see the entries loaded later. The config has to
    // outlive the host.
    explicit Host(const IConstructionConfig& construction) : _construction(construction) {}
    float income = 0;
    // Where Buy puts the item. Null means the purchase is recorded but nothing is placed, so a
    // test that expects placement sets this first.
    IEquipmentSlot* placeIn = nullptr;
    std::vector<std::string> bought;

    [[nodiscard]] float IncomePerMinute() const override { return income; }
    [[nodiscard]] float BaseIncome() const override { return 12; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1.1f; }
    // Feeds the gap bonus: with the standard formula, gap 2 gives 1 + (2 - 1) * 0.5 = 1.5.
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0.5f; }
    // Looks up by id alone and ignores the area. An item without an entry takes 0 seconds, the
    // same as the Reception's explicit 0, while ManicureTable yields 30.
    [[nodiscard]] std::int32_t GetConstructionTime(const IConstructable& c) const override {
        const ConstructableConfig* entry = _construction.GetConstructionConfig(c.ID());
        return entry ? entry->DurationInSeconds() : 0;
    }
    // The id is recorded before placement, so a purchase shows up in the list even when PlaceAt
    // refuses the slot. The result of PlaceAt is not passed on, because the interface returns
    // nothing here.
    void Buy(IEquipment& equipment) override {
        bought.push_back(equipment.ID());
        if (placeIn) equipment.PlaceAt(*placeIn);
    }

private:
    const IConstructionConfig& _construction;
};

/// A placed view that records what its model told it.
class View final : public IEquipmentView, public IWorkplaceView, public IRestableView {
public:
    IEquipment* model = nullptr;
    std::string area;
    int spawnAnimations = 0;
    // Destroy sets this flag and frees nothing, which lets a test read the view's counters after
    // the model has let go of it.
    bool destroyed = false;
    // These two flags choose which roles the view admits to. By default it is a workplace and not
    // a restable, so a test of seat handling must switch restable on before the model asks.
    bool workplace = true;
    bool restable = false;
    int stops = 0;
    int released = 0;

    void Initialize(IEquipment& m) override { model = &m; }
    void HandlePlacedArea(const std::string& a) override { area = a; }
    void PlaySpawnAnimation() override { ++spawnAnimations; }
    void Destroy() override { destroyed = true; }
    // One object plays both roles, so the counters for stopped work and released occupants can be
    // checked on the same view. Null tells the model that the role is absent.
    IWorkplaceView* AsWorkplace() override { return workplace ? this : nullptr; }
    IRestableView* AsRestable() override { return restable ? this : nullptr; }

    [[nodiscard]] bool IsBusy() const override { return false; }
    [[nodiscard]] bool IsReadyToServe() const override { return true; }
    [[nodiscard]] DirtDebuff* GetDirtDebuff() const override { return nullptr; }
    [[nodiscard]] engine::Vec2 CustomerPoint() const override { return {1, 2}; }
    [[nodiscard]] engine::Vec2 EmployeePoint() const override { return {3, 4}; }
    void OnPause() override {}
    void OnResume() override {}
    void ModifyCurrentTimer(float) override {}
    void ForceStopWork() override { ++stops; }
    void TryRegisterCustomer(ICustomer&) override {}

    [[nodiscard]] int SeatCountTotal() const override { return 2; }
    [[nodiscard]] int SeatCountBusy() const override { return 0; }
    // Every call succeeds with the same seat, and nothing is remembered: the busy count stays 0
    // and IsRegistered stays false afterwards.
    bool TryRegister(IRestable&, engine::Vec2& seat) override {
        seat = {5, 6};
        return true;
    }
    void Unregister(IRestable&) override {}
    [[nodiscard]] bool IsRegistered(const IRestable&) const override { return false; }
    [[nodiscard]] std::optional<engine::Vec2> GetRestablePosition(const IRestable&) const override {
        return std::nullopt;
    }
    void ReleaseOccupants() override { ++released; }
};

/// A slot of an area that spawns test views.
class Slot final : public IEquipmentSlot {
public:
    // The type defaults to Workplace even for items of another kind. The sofa tests rely on this,
    // as they place a FunctionalEquipment item in such a slot.
    Slot(std::string area, std::int32_t index, EquipmentType type = EquipmentType::Workplace)
        : _area(std::move(area)), _index(index), _type(type) {}
    // The occupant, not owned by the slot. A test may set it directly to make the slot look taken
    // without going through PlaceAt.
    IEquipment* current = nullptr;
    int upgradeAnimations = 0;
    // The slot owns each view it spawned and keeps it until the slot itself goes away. Holding
    // them by unique_ptr keeps earlier View pointers valid when the vector grows.
    std::vector<std::unique_ptr<View>> views;
    bool spawnFails = false;

    [[nodiscard]] const std::string& AreaId() const override { return _area; }
    [[nodiscard]] EquipmentType Type() const override { return _type; }
    [[nodiscard]] std::int32_t Index() const override { return _index; }
    [[nodiscard]] IEquipment* CurrentEquipment() const override { return current; }
    void SetCurrentEquipment(IEquipment* equipment) override { current = equipment; }
    void PlayUpgradeAnimation() override { ++upgradeAnimations; }
    // The template is ignored, so whether a fitting one exists has to be decided by the caller
    // before this runs. With spawnFails set it returns null and adds no view, so LastView keeps
    // its former answer.
    IEquipmentView* SpawnView(EquipmentViewTemplate&, IEquipment&) override {
        if (spawnFails) return nullptr;
        views.push_back(std::make_unique<View>());
        return views.back().get();
    }
    // Gives the most recent view even after it was destroyed, and null when nothing has been
    // spawned.
    [[nodiscard]] View* LastView() const { return views.empty() ? nullptr : views.back().get(); }

private:
    std::string _area;
    std::int32_t _index;
    EquipmentType _type;
};

// Reduces the application's states to one flag: loading and running the main state are exact
// opposites here. The current state is null and the list of states is empty, so code under test
// can rely only on the two yes-or-no questions.
class Loading final : public IApplicationStateMachine {
public:
    // Set to true by tests that restore a record, since a model treats state changes during
    // loading differently: they do not ask for a save.
    bool loading = false;
    [[nodiscard]] bool IsLoading() const override { return loading; }
    [[nodiscard]] bool IsRunningMainState() const override { return !loading; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return _state;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return _states;
    }
    void RunState(ApplicationState&, std::vector<std::any>) override {}
    void ReloadGame() override {}

protected:
    void ReportMissingState(const char*) const override {}
    void ReportWrongState(const char*) const override {}

private:
    engine::ReadOnlyProperty<ApplicationState*> _state{nullptr};
    engine::ReactiveCollection<ApplicationState*> _states;
};

// Keeps the seen ids in one set and answers the seen and unseen questions from it. An id is unseen
// until it is in the set, so a fresh fixture reports everything as unseen. The calls that would
// mark ids as unseen or remove them do nothing.
class Seen final : public INotificationsObserver {
public:
    // Public so that a test can replace the whole set at once instead of marking ids one by one.
    std::set<std::string> seen;
    [[nodiscard]] bool IsSeen(const std::string& id) const override { return seen.contains(id); }
    // An empty list gives false, because there is no id left to be unseen.
    [[nodiscard]] bool IsAnyUnseen(std::span<const std::string> ids) const override {
        return std::any_of(ids.begin(), ids.end(),
                           [this](const std::string& id) { return !seen.contains(id); });
    }
    // The callback is dropped and an empty subscription is returned, so counts must be asked for
    // rather than waited for.
    engine::Subscription OnCountChanged(engine::Lifetime&, NotificationType,
                                        std::function<void(int)>) override {
        return {};
    }
    [[nodiscard]] bool IsUnseen(const std::string& id) const override { return !seen.contains(id); }
    void MarkAsUnseen(NotificationType, std::span<const std::string>) override {}
    void MarkAsUnseenForce(NotificationType, std::span<const std::string>) override {}
    void ForceRemoveFromSeen(std::span<const std::string>) override {}
    void Remove(std::span<const std::string>) override {}
    [[nodiscard]] const std::vector<std::string>& GetUnseen(NotificationType) const override { return _none; }
    engine::Subscription OnSeen(engine::Lifetime&, const std::string&, std::function<void()>) override {
        return {};
    }
    void MarkAsSeen(const std::string& id, bool) override { seen.insert(id); }
    void MarkAsSeenAll(const std::string&) override {}
    [[nodiscard]] bool AreSkinNotificationsEnabled() const override { return true; }

private:
    std::vector<std::string> _none;
};

/// A small catalogue: the reception, a manicure table with influencer slots, the cash register, the tips
/// cabinet, a sofa, one decor group and an item whose kind is missing.
inline constexpr const char* kCatalogue = R"({
  "_slots": [
    {"_area": "MainArea", "_type": "Workplace", "_index": 0, "_allowedEquipments": ["Reception"]},
    {"_area": "MainArea", "_type": "Workplace", "_index": 2, "_allowedEquipments": ["ManicureTable"]},
    {"_area": "MainArea", "_type": "FunctionalEquipment", "_index": 3, "_allowedEquipments": ["RestSofa", "TipsTumba"]},
    {"_area": "MainArea", "_type": "Decor", "_index": 9, "_allowedEquipments": ["Vase", "Vase_WhiteGold", "Ghost"]},
    {"_area": "RestArea", "_type": "Workplace", "_index": 0, "_allowedEquipments": ["ManicureTable"]}
  ],
  "_equipments": [
    {"_id": "Reception", "_type": "Workplace"},
    {"_id": "ManicureTable", "_type": "Workplace", "_workType": "Manicure", "_requiredEquipment": ["Reception"]},
    {"_id": "CashRegister", "_type": "Workplace"},
    {"_id": "TipsTumba", "_type": "FunctionalEquipment"},
    {"_id": "RestSofa", "_type": "FunctionalEquipment"},
    {"_id": "Vase", "_type": "Decor"},
    {"_id": "Vase_WhiteGold", "_type": "Decor"},
    {"_id": "Broken", "_type": "None"},
    {"_id": "Draft?", "_type": "Decor"},
    {"_id": "", "_type": "Decor"},
    {"_id": "Unpriced", "_type": "Decor"}
  ],
  "_employeesWorkplaces": [{"_employee": "Jane", "_workplace": "ManicureTable"}],
  "_employeesWorkTypes": [{"_employee": "Jane", "_workType": "Manicure"}],
  "_equipmentWorkTypes": [{"_id": "ManicureTable", "_workType": "Manicure"}],
  "_requirements": [{"_id": "ManicureTable", "_requiredIds": ["Reception"]}],
  "_permanentlyPlacedEquipment": ["Reception"],
  "_decorConfigs": [{"_mainId": "Vase", "_subIds": ["Vase_WhiteGold"]}]
})";

// Prices and build times, matched to the catalogue by id. The entries cover separate cases:
// Reception costs 60 and takes 0 seconds, ManicureTable costs 120, takes 30 seconds and is the one
// entry with a class, and Vase carries a gem price although it is decor. Unpriced has no entry at
// all.
inline constexpr const char* kConstruction = R"({
  "_constructables": [
    {"_area": "MainArea", "_id": "skinWhiteGold", "_hardCost": 50},
    {"_area": "MainArea", "_id": "area", "_order": 0},
    {"_area": "RestArea", "_id": "area", "_softCost": 900},
    {"_area": "MainArea", "_id": "Reception", "_order": 0, "_softCost": 60, "_durationInSeconds": 0},
    {"_area": "MainArea", "_id": "ManicureTable", "_veloriaClass": "Veloria", "_order": 1, "_softCost": 120,
     "_hardCost": 5, "_durationInSeconds": 30},
    {"_area": "MainArea", "_id": "CashRegister", "_order": 40, "_softCost": 80, "_durationInSeconds": 8},
    {"_area": "MainArea", "_id": "TipsTumba", "_softCost": 10},
    {"_area": "MainArea", "_id": "RestSofa", "_softCost": 10},
    {"_area": "MainArea", "_id": "Vase", "_softCost": 10, "_hardCost": 7},
    {"_area": "MainArea", "_id": "Vase_WhiteGold", "_softCost": 10},
    {"_area": "MainArea", "_id": "Broken", "_softCost": 10}
  ]
})";

/// Every item gets one template allowed at its slot, with three looks.
inline constexpr const char* kTemplates = R"({
  "_prefabVariants": [
    {"_id": "Reception", "_prefabs": [{"_view": "ReceptionView", "_allowedPlaces": [{"_area": "MainArea", "_index": 0}]}]},
    {"_id": "ManicureTable", "_prefabs": [
      {"_view": "ManicureTableView", "_allowedPlaces": [{"_area": "RestArea", "_index": 0}]},
      {"_view": "ManicureTableView", "_allowedPlaces": [{"_area": "MainArea", "_index": 2}]}]},
    {"_id": "CashRegister", "_prefabs": [{"_view": "CashRegisterView"}]},
    {"_id": "TipsTumba", "_prefabs": [{"_view": "TipsTumbaView"}]},
    {"_id": "RestSofa", "_prefabs": [{"_view": "RestSofaView"}]},
    {"_id": "Vase", "_prefabs": [null, {"_view": "VaseView"}, null]}
  ]
})";

// Paths start with the item's id, so a sprite such as "ManicureTable/default" shows both whose
// look it is and which one. The third look has an empty part list, which covers a skin without
// parts.
inline std::vector<Skin> ThreeLooks(const std::string& id) {
    return {Skin("default", SkinType::Default, id + "/default", {{"base", id + "/default/base", false}}),
            Skin("recolor", SkinType::Recolor, id + "/recolor", {{"base", id + "/recolor/base", false}}),
            Skin("white_gold", SkinType::WhiteGold, id + "/white_gold", {})};
}

// Short formulas whose results can be worked out by hand. With an interval of 10 the gap
// thresholds fall at levels 10, 30, 60 and 100, and the gap multiplier g * 10 gives 10 in gap 1
// and 20 in gap 2. Tests that need another value remove an entry by id and add their own.
inline std::vector<Formula> StandardFormulas() {
    return {{"UpgradeGapInterval", "", "10"},
            {"WorkplaceGapMultiplier", "", "g * 10"},
            {"WorkplaceGapBonus", "", "1 + (g - 1) * r"},
            {"ReceptionGapBonus", "", "1 + g"},
            {"WorkplaceOrderMultiplier", "", "2 + n"},
            {"WorkplaceAdditionalCoefficient", "", "1 + n"},
            {"WorkplaceIncome", "", "w * [y^i - 1] * x * z"},
            {"WorkplaceSpeed", "", "10 - (i - 1) * 2"},
            {"WorkplaceSpeedUpgrade", "", "100"},
            {"WorkplaceIncomeUpgrade", "", "10 * i"},
            {"ReceptionCustomersFlow", "", "4 + i"},
            {"ReceptionSpeed", "", "3"}};
}

/// The catalogue, the services a model needs and a factory over them; every test starts with no coins.
class EquipmentTest : public ::testing::Test {
protected:
    // Must stay declared before host, whose initializer takes a reference to the Construction
    // member. Members are built in the order of declaration.
    EquipmentDesign design;
    FormulasContainer formulas;
    FormulasService formulasService;
    ManualTime time;
    Loading stateMachine;
    Seen seen;
    Host host{design.Construction};
    EquipmentFactory factory;
    engine::Lifetime lifetime;
    // Counts save events raised since the fixture started. Tests set it to 0 just before the step
    // they measure.
    int saveRequests = 0;

    // The design texts come first, since the skins are attached to prefabs that exist only after
    // parsing. A text that fails to parse stops the setup with the parser's message.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::OverwriteFromJsonText(kCatalogue, design.Configs, &error)) << error;
        ASSERT_TRUE(engine::OverwriteFromJsonText(kConstruction, design.Construction, &error)) << error;
        ASSERT_TRUE(engine::OverwriteFromJsonText(kTemplates, design.Prefabs, &error)) << error;
        for (const char* id :
             {"Reception", "ManicureTable", "CashRegister", "TipsTumba", "RestSofa", "Vase"}) {
            // The templates text holds no skins, so they are added here to each template of the
            // item. Vase has null entries around its one template, hence the check before use. The
            // const_cast writes to the fixture's own non-const design, which Variants hands out as
            // read-only.
            for (const auto& variants : design.Prefabs.Variants())
                if (variants._id == id)
                    for (auto& prefab : const_cast<EquipmentVariantsContainer&>(variants)._prefabs)
                        if (prefab) prefab->SetSkins(ThreeLooks(id));
        }
        UseFormulas(StandardFormulas());
        // The trailing empty argument leaves out the influencers service, so models from this
        // factory work without one. Restarted can supply it.
        factory.Inject(design.Configs, design.Construction, design.Prefabs, host, time,
                       engine::Optional<IApplicationStateMachine>(&stateMachine), formulasService,
                       engine::Optional<INotificationsObserver>(&seen), {});
        // Tied to the fixture's lifetime because the handler writes to a member of this object.
        EventsHolder<OnNeedsToSave>::Subscribe(lifetime, [this](const OnNeedsToSave&) { ++saveRequests; });
        PlayerData::SetSoft(0);
    }
    // Coins and event subscribers are reached through static calls, not through fixture members,
    // so they are reset here to keep one test from affecting the next.
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // Swaps the list inside the same container and service objects. The factory was given that
    // service, so a model made earlier sees the new formulas at its next lookup, without a new
    // factory.
    void UseFormulas(std::vector<Formula> list) {
        formulas = FormulasContainer(std::move(list));
        formulasService.Inject(formulas, host);
    }

    /// A second factory over the same services, as after a restart.
    [[nodiscard]] std::unique_ptr<EquipmentFactory> Restarted(IInfluencersService* influencers = nullptr) {
        // Only the factory and its models are new. The clock, coins, seen ids and save counter
        // carry on, so a saved record can be compared with its restored copy at the same moment.
        // The caller owns the result.
        auto restarted = std::make_unique<EquipmentFactory>();
        restarted->Inject(design.Configs, design.Construction, design.Prefabs, host, time,
                          engine::Optional<IApplicationStateMachine>(&stateMachine), formulasService,
                          engine::Optional<INotificationsObserver>(&seen),
                          engine::Optional<IInfluencersService>(influencers));
        return restarted;
    }

    // The factory hands out the item by its interface, and the cast gives tests the model's own
    // members, such as loading and saving. EXPECT is used since ASSERT cannot return from a
    // function that yields a value.
    EquipmentModel& Model(const std::string& id) {
        auto* model = dynamic_cast<EquipmentModel*>(factory.Create(id));
        EXPECT_NE(model, nullptr) << id;
        return *model;
    }
};

}  // namespace equipment_test
