/*
 * Drives a real SalonContainer with in-memory doubles for its clock, catalogue, factory,
 * equipment, skins, employees and slot views. A test lists items and slots in the catalogue, the
 * factory turns a listed id into a model it owns, and the model then carries its own state through
 * buying, construction, placing and saving. Models share one clock that moves only when a test
 * changes it, and a countdown notices the change only when its state time is updated. Much of the
 * remaining interface gives fixed answers, and public counters and fields let a test see or
 * arrange what happened.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/data/json_describe.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/helpers/stamps.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_time_service.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"
#include "support/state_machine_stub.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace veloria::testing {

// Small stand-ins for the equipment models, the catalogue and the clock: enough to drive the salon.

class TestSkin final : public ISkin {
public:
    explicit TestSkin(std::string id) : _id(std::move(id)) {}
    [[nodiscard]] const std::string& Id() const override { return _id; }
    // The full id and the preview are both the plain id, and SetFullId is ignored, so a skin has a
    // single name throughout a test.
    [[nodiscard]] const std::string& FullId() const override { return _id; }
    void SetFullId(std::string) override {}
    [[nodiscard]] SkinType Type() const override { return SkinType::Default; }
    [[nodiscard]] const std::string& Preview() const override { return _id; }

private:
    std::string _id;
};

// Skins of one item, built from a list of ids. The first id is the default and the only one
// available at the start, and no skin is current until one is set. With {"default", "gold"},
// AllSkins has two entries, AvailableSkins has one and CurrentSkin is null.
class TestSkins final : public ISkinsController {
public:
    explicit TestSkins(const std::vector<std::string>& ids) {
        for (const auto& id : ids) _owned.push_back(std::make_unique<TestSkin>(id));
        // The raw pointers stay valid because each skin is a separate heap object, which does not
        // move when the owning vector grows.
        for (auto& skin : _owned) _all.push_back(skin.get());
        if (!_all.empty()) _available.Add(_all.front());
    }
    [[nodiscard]] const engine::ReadOnlyProperty<ISkin*>& CurrentSkin() const override { return _current; }
    [[nodiscard]] ISkin* DefaultSkin() const override { return _all.empty() ? nullptr : _all.front(); }
    [[nodiscard]] const engine::ReactiveCollection<ISkin*>& AvailableSkins() const override {
        return _available;
    }
    [[nodiscard]] const std::vector<ISkin*>& AllSkins() const override { return _all; }
    [[nodiscard]] bool IsAbleToChangeSkin() const override { return !_all.empty(); }
    // Availability is not checked, so a skin that was never unlocked can be put on. An unknown id
    // makes the current skin null.
    void SetCurrentSkin(const std::string& id) override { _current.Set(GetSkinById(id)); }
    [[nodiscard]] ISkin* GetSkinById(const std::string& id) const override {
        for (ISkin* skin : _all)
            if (skin->Id() == id) return skin;
        return nullptr;
    }
    void SetSkinAsAvailable(const std::string& id) override {
        // Unknown ids are ignored and a skin already present is not added again, so the collection
        // holds each skin at most once and never a null.
        if (ISkin* skin = GetSkinById(id); skin && !_available.Contains(skin)) _available.Add(skin);
    }
    [[nodiscard]] SerializedSkinsData Serialize() const override {
        SerializedSkinsData data;
        // The current skin is null until the first SetCurrentSkin, so it is tested before its id
        // is read.
        data.CurrentSkin = _current.Value() ? _current.Value()->Id() : "";
        for (ISkin* skin : _available) data.AvailableSkins.push_back(skin->Id());
        return data;
    }
    void Deserialize(const SerializedSkinsData* data) override {
        // No record means nothing to restore, and the default skin from the constructor stays
        // available.
        if (!data) return;
        // The record replaces the whole collection. Without the clear, the default skin added by
        // the constructor would remain even when the record does not list it.
        _available.Clear();
        for (const auto& id : data->AvailableSkins) SetSkinAsAvailable(id);
        SetCurrentSkin(data->CurrentSkin);
    }
    void CopySkins(const std::vector<ISkin*>&, const std::string&) override {}

private:
    std::vector<std::unique_ptr<TestSkin>> _owned;
    std::vector<ISkin*> _all;
    engine::ReactiveCollection<ISkin*> _available;
    engine::Property<ISkin*> _current{nullptr};
};

// A property with a value and cost fixed at construction. Its level is the only part that changes
// and the only part that a record restores.
class TestProperty final : public IEquipmentProperty {
public:
    // The owner's ID is read here, so the owner must already be fully built; AddProperty meets
    // this by running on a finished model. Two properties of one item get the same id, and it is
    // their type that tells them apart.
    TestProperty(IEquipment& owner, EquipmentPropertyType type, float value, std::int64_t cost)
        : _owner(owner), _type(type), _value(value), _cost(cost), _id(owner.ID() + "property") {}
    [[nodiscard]] EquipmentPropertyType Type() const override { return _type; }
    [[nodiscard]] std::int32_t Level() const override { return _level.Value(); }
    [[nodiscard]] float Value() const override { return _value; }
    [[nodiscard]] const IFormulaEquipment& Equipment() const override { return _owner; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] std::int32_t Order() const override { return 1; }
    [[nodiscard]] IEquipment& Owner() const override { return _owner; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& LevelProperty() const override {
        return _level;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& AppliedMultiplier() const override {
        return _multiplier;
    }
    [[nodiscard]] std::int32_t MaxLevel() const override { return 100; }
    [[nodiscard]] std::string StringValue() const override { return {}; }
    float UpdateValue() override { return _value; }
    // A negative cost marks a property that cannot be upgraded: a cost of -1 gives false, while 0
    // and the default 10 give true. TryUpgrade still returns false in either case, so tests change
    // the level with SetLevel.
    [[nodiscard]] bool CanUpgrade() override { return _cost >= 0; }
    [[nodiscard]] EquipmentPropertyUpgradeInfo GetUpgradeInfo() override { return {.Cost = _cost}; }
    bool TryUpgrade() override { return false; }
    void ResetProgress() override {}
    [[nodiscard]] std::string GetNextUpgradeValueString() const override { return {}; }
    [[nodiscard]] SerializedEquipmentProperty Serialize() const override {
        return {static_cast<std::int32_t>(_type), _level.Value()};
    }
    void Deserialize(const SerializedEquipmentProperty* record) override {
        // The type in the record is not checked here. The owning item picks the record with the
        // matching type before it calls this.
        if (record) _level.Set(record->Level);
    }
    void SetLevel(std::int32_t level) { _level.Set(level); }

private:
    IEquipment& _owner;
    EquipmentPropertyType _type;
    float _value;
    std::int64_t _cost;
    std::string _id;
    // Properties start at level 1, whereas the item that owns them starts at level 0.
    engine::Property<std::int32_t> _level{1};
    engine::Property<float> _multiplier{1};
};

// A view that ignores every call. It exists so that placing an item has a real object to hand back
// instead of null.
class TestView final : public IEquipmentView {
public:
    void Initialize(IEquipment&) override {}
    void HandlePlacedArea(const std::string&) override {}
    void PlaySpawnAnimation() override {}
    void Destroy() override {}
};

/// A model as the salon drives one: state, timer, level, properties, skins, slot and record.
class TestEquipment : public virtual IEquipment {
public:
    // The clock is kept by reference, so the model sees each change a test makes to it, and the
    // clock must outlive the model.
    TestEquipment(EquipmentConfig config, const ITimeService& time, std::vector<std::string> skins)
        : _config(std::move(config)), _time(time), _skins(skins) {}

    // The returned reference survives later calls, because each property is its own heap object
    // and only the owning pointers move when the store grows.
    TestProperty& AddProperty(EquipmentPropertyType type, float value, std::int64_t cost = 10) {
        _propertyStore.push_back(std::make_unique<TestProperty>(*this, type, value, cost));
        _properties.push_back(_propertyStore.back().get());
        return *_propertyStore.back();
    }
    // Sets the item's own level and leaves the levels of its properties alone.
    void SetLevel(std::int32_t level) { _level.Set(level); }
    /// Stands the item (or takes it away) without a slot, as a seat test needs.
    void SetPlaced(bool placed) {
        // Only the state changes. On an item that was never placed, PlacedSlot still throws and
        // Serialize writes no area or index.
        _state.Set(placed ? ConstructableState::Available : ConstructableState::None);
    }
    // Counts attempts to place, including those that PlaceAt refuses.
    std::int32_t placeCalls = 0;

    [[nodiscard]] const std::string& ID() const override { return _config.Id(); }
    [[nodiscard]] const std::string& Id() const override { return _config.Id(); }
    [[nodiscard]] std::string Sprite() const override { return {}; }
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return 0; }
    [[nodiscard]] std::int64_t Cost() override { return 100; }
    [[nodiscard]] const std::string& CostString() const override { return _costString; }
    [[nodiscard]] std::int64_t HardCost() const override { return 0; }
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructableState>& State() const override {
        return _state;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& StateLeftTime() const override {
        return _left;
    }
    void UpdateStateTime() override {
        // Outside construction there is no countdown, so a stale end time cannot turn an idle or
        // standing item into a complete one.
        if (!IsConstructing()) return;
        const std::int64_t left = _end - ToUnixDate(_time.Now());
        if (left <= 0) {
            // The time left is set before the state, so code that sees Complete already finds -1
            // here.
            _left.Set(-1);
            _state.Set(ConstructableState::Complete);
        } else {
            // Rounds milliseconds up to whole seconds, so the countdown shows at least 1 until it
            // really ends: 30000 gives 30, 29001 gives 30, 29000 gives 29 and 1 gives 1.
            _left.Set(static_cast<std::int32_t>((left + 999) / 1000));
        }
    }
    bool TryBuy(IReturnableWindow*) override {
        // Each purchase succeeds without charging anything and starts a construction of 30
        // seconds. The end time and state must be set before UpdateStateTime, which does nothing
        // unless the item is constructing. Otherwise the time left would stay 0, and a save made
        // then would lose the end time.
        _end = ToUnixDate(_time.Now()) + 30'000;
        _state.Set(ConstructableState::Construction);
        UpdateStateTime();
        return true;
    }
    void OnCompletedPressed() override {}
    void Speedup(std::int32_t seconds) override {
        if (!IsConstructing()) return;
        // Moves the end closer instead of moving the clock, so other items are unaffected. The
        // multiplication is done in 64 bits, so a large number of seconds does not overflow.
        // Speedup(30) right after TryBuy brings the end to the current time, leaving 0, and the
        // update below completes the item.
        _end -= seconds * 1000LL;
        UpdateStateTime();
    }
    [[nodiscard]] EquipmentType ConfigType() const override { return _config.Type(); }
    [[nodiscard]] float Order() const override { return 0; }
    [[nodiscard]] float AdditionalCoefficient() const override { return 1; }
    [[nodiscard]] std::int32_t CurrentUpgradeGap() const override { return 1; }
    [[nodiscard]] float GapBonus() const override { return 0; }
    [[nodiscard]] float OrderMultiplier() const override { return 1; }
    [[nodiscard]] std::optional<std::int32_t> PropertyLevel(EquipmentPropertyType type) const override {
        const IEquipmentProperty* property = GetProperty(type);
        // An absent property gives an empty optional, which keeps it distinct from a property at
        // level 0.
        return property ? std::optional(property->Level()) : std::nullopt;
    }

    [[nodiscard]] const IEquipmentConfig& Config() const override { return _config; }
    [[nodiscard]] ISkinsController& Skins() override { return _skins; }
    [[nodiscard]] const ISkinsController& Skins() const override { return _skins; }
    [[nodiscard]] IEquipmentSlot& PlacedSlot() const override {
        // The return type is a reference and cannot express "no slot", so asking an unplaced item
        // is an error that names the item.
        if (!_slot) throw std::logic_error(ID() + " is not placed");
        return *_slot;
    }
    // This is the model's own view, present whether or not it is placed. It is not the one that
    // the slot's presenter lends.
    [[nodiscard]] IEquipmentView& View() const override { return const_cast<TestView&>(_view); }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Level() const override { return _level; }
    [[nodiscard]] std::int32_t MaxLevel() const override { return 10000; }
    [[nodiscard]] std::int32_t ProgressIteration() const override { return 0; }
    [[nodiscard]] bool IsMaxProgressIteration() const override { return false; }
    [[nodiscard]] std::int32_t MinLevelRelativeToProgressIteration() const override { return 0; }
    [[nodiscard]] std::int32_t MaxLevelRelativeToProgressIteration() const override { return 0; }
    [[nodiscard]] std::int32_t GapInterval() const override { return 10; }
    [[nodiscard]] float GapMultiplier() const override { return 1; }
    [[nodiscard]] ::veloria::VeloriaClass VeloriaClass() const override { return VeloriaClass::None; }
    bool PlaceAt(IEquipmentSlot& slot) override {
        // Counted before the checks, so a refused attempt shows up in the counter too.
        ++placeCalls;
        if (slot.IsOccupied()) return false;
        // The view is requested before the model changes anything of its own, so a refusal leaves
        // its slot pointer and state as they were.
        if (!slot.SpawnView(_template, *this)) return false;
        // The slot and the model point at each other from here on. Deconstruct undoes both
        // directions.
        slot.SetCurrentEquipment(this);
        _slot = &slot;
        _state.Set(ConstructableState::Available);
        return true;
    }
    // Takes the item out of its slot but keeps its level, skins and properties, so HasProgress can
    // still be true afterwards. An item without a slot just returns to None.
    void Deconstruct() override {
        if (_slot) _slot->SetCurrentEquipment(nullptr);
        _slot = nullptr;
        _state.Set(ConstructableState::None);
    }
    [[nodiscard]] SerializedEquipment Serialize() const override {
        SerializedEquipment record;
        record.ID = ID();
        record.State = static_cast<std::int32_t>(_state.Value());
        // The end time is saved only while seconds remain. An item bought at 1'800'000'000'000
        // saves 1'800'000'030'000, while a completed one has -1 left and saves 0.
        record.StateEndTime = _left.Value() > 0 ? _end : 0;
        record.Level = _level.Value();
        record.SetSkins(_skins.Serialize());
        // The place is written only for an item that both has a slot and is available. One stood
        // up with SetPlaced alone has no slot to write.
        if (_slot && IsAvailable()) {
            record.PlacedArea = _slot->AreaId();
            record.PlacedIndex = _slot->Index();
        }
        for (IEquipmentProperty* property : _properties) record.Properties.push_back(property->Serialize());
        return record;
    }
    void Deserialize(const SerializedEquipment* record) override {
        // Without a record the model keeps its present state, which for a new one is None at level
        // 0.
        if (!record) return;
        const auto skins = record->Skins();
        _skins.Deserialize(&skins);
        // Available is not restored from the record, because it goes together with standing in a
        // slot. The model keeps its current state until PlaceAt puts it in a slot and sets
        // Available itself.
        if (record->State != static_cast<std::int32_t>(ConstructableState::Available))
            _state.Set(static_cast<ConstructableState>(record->State));
        if (record->StateEndTime > 0) {
            // The saved end is an absolute time, so time that passed between save and load counts:
            // if the clock is already past it, the item becomes Complete at once. The state has to
            // be restored first, as UpdateStateTime acts only on an item under construction.
            _end = record->StateEndTime;
            UpdateStateTime();
        }
        _level.Set(record->Level);
        for (IEquipmentProperty* property : _properties) {
            // Records are matched by type and not by position. A property without a record keeps
            // its level, and a record whose type the model lacks is skipped, so a test must add
            // the properties before loading.
            for (const auto& saved : record->Properties)
                if (saved.Type == static_cast<std::int32_t>(property->Type())) property->Deserialize(&saved);
        }
    }
    // Only counts the notice. The slot pointer is not changed here.
    void OnMovedToOtherSlot() override { ++moves; }
    [[nodiscard]] const std::vector<IEquipmentProperty*>& Properties() const override { return _properties; }
    void InitializeProperties() override {}
    [[nodiscard]] IEquipmentProperty* GetProperty(EquipmentPropertyType type) const override {
        // The first property of a type wins if a test adds two of the same type.
        for (IEquipmentProperty* property : _properties)
            if (property->Type() == type) return property;
        return nullptr;
    }
    void IncreaseLevelByPropertyUpgrade() override {}
    void ResetProgress() override {}
    [[nodiscard]] std::int64_t GetSkinCost(const ISkin&) const override { return 0; }
    [[nodiscard]] bool HasNotifications(EquipmentInfoTab) const override { return false; }
    void UpdateCurrentUpgradeGap() override {}
    [[nodiscard]] const std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() const override {
        return _slots;
    }
    [[nodiscard]] std::vector<EquipmentInfluencerSlot>& GetInfluencersSlots() override { return _slots; }
    [[nodiscard]] bool HasProgress() const override {
        // One skin is available from the start, so only a second one counts as progress. A new
        // item at level 0 with its default skin therefore has none.
        return _level.Value() > 0 || _skins.AvailableSkins().Count() > 1;
    }
    std::int32_t moves = 0;

private:
    EquipmentConfig _config;
    const ITimeService& _time;
    TestSkins _skins;
    TestView _view;
    EquipmentViewTemplate _template;
    std::string _costString;
    engine::Property<ConstructableState> _state{ConstructableState::None};
    engine::Property<std::int32_t> _left{0};
    engine::Property<std::int32_t> _level{0};
    // Unix time in milliseconds at which construction ends, on the same scale as the clock's
    // nowMs.
    std::int64_t _end = 0;
    // Not owned. Null except between a successful PlaceAt and the next Deconstruct.
    IEquipmentSlot* _slot = nullptr;
    // Owns the properties. The vector below repeats them as interface pointers, because Properties
    // returns a reference to a vector of that type.
    std::vector<std::unique_ptr<TestProperty>> _propertyStore;
    std::vector<IEquipmentProperty*> _properties;
    std::vector<EquipmentInfluencerSlot> _slots;
};

/// A service workplace: a TestEquipment that serves a kind of customers.
class TestWorkplace final : public TestEquipment, public IWorkplace {
public:
    using TestEquipment::TestEquipment;
    [[nodiscard]] IWorkplaceView* WorkplaceView() const override { return nullptr; }
    [[nodiscard]] const engine::ReadOnlyProperty<IWorkplaceEmployee*>& AssignedEmployee() const override {
        return employee;
    }
    // Comes from the config, where TestFactory puts the work type of the catalogue item.
    [[nodiscard]] veloria::WorkType WorkType() const override { return Config().WorkType(); }
    [[nodiscard]] bool IsBusy() const override { return false; }
    [[nodiscard]] bool IsEmployerAndVisitorPlaced() const override { return false; }
    [[nodiscard]] DirtDebuff* GetDirtDebuff() const override { return nullptr; }
    [[nodiscard]] engine::Vec2 EmployeePoint() const override { return {}; }
    [[nodiscard]] engine::Vec2 CustomerPoint() const override { return {}; }
    [[nodiscard]] float CustomerTiredTime() const override { return 0; }
    [[nodiscard]] engine::Vec2 GetPoint(bool) const override { return {}; }
    // The pointer converts to bool, so this is true when the property was added.
    [[nodiscard]] bool HasProperty(EquipmentPropertyType type) const override { return GetProperty(type); }
    void OnPause() override {}
    void OnResume() override {}
    void ModifyCurrentTimer(float) override {}
    // Counts the request and nothing else; the assigned employee stays assigned.
    void ForceStopWork() override { ++stops; }
    // The last assignment replaces the previous one, and null leaves the workplace without an
    // employee.
    void AssignEmployee(IWorkplaceEmployee* assigned) override { employee.Set(assigned); }
    void ProcessCustomer(ICustomer&) override {}
    // Public, so a test can read or set the employee without going through AssignEmployee.
    engine::Property<IWorkplaceEmployee*> employee{nullptr};
    std::int32_t stops = 0;
};

/// An employee with tips, who works at the workplace it is given.
class TestEmployee final : public ISalonEmployee, public IWorkplaceEmployee {
public:
    explicit TestEmployee(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const override {
        return tips;
    }
    void AssignWorkplace() override {
        // With no workplace given the call does nothing. Otherwise the workplace records this
        // employee, replacing whoever was there.
        if (workplace) workplace->AssignEmployee(this);
    }
    // The workplace is not part of the record, so after loading it has to be given again.
    [[nodiscard]] SerializedEmployee Serialize() const override {
        SerializedEmployee record;
        record.Name = _name;
        record.CollectedTips = tips.Value();
        return record;
    }
    // Only the tips are taken. The name in the record is not compared with this employee's, so the
    // caller must pass the right record.
    void Deserialize(const SerializedEmployee& record) override { tips.Set(record.CollectedTips); }
    void StartWork() override {}
    engine::Property<std::int32_t> tips{0};
    // Not owned. A test sets it before AssignWorkplace and keeps the workplace alive while it is
    // in use.
    IWorkplace* workplace = nullptr;

private:
    std::string _name;
};

/// A mode of the application by name only.
/// The application's modes: whichever state a test sets, and whether it counts as loading.
using TestStates = StateMachineStub;

// A clock that stands still until a test writes to it, which makes each countdown repeatable.
class TestTime final : public ITimeService {
public:
    [[nodiscard]] DateTime Now() const override { return UnixTimeToDateTime(nowMs); }
    // Milliseconds. Adding 30'000 after a TryBuy brings a construction to its end, but the item
    // turns Complete only at its next UpdateStateTime.
    std::int64_t nowMs = 1'800'000'000'000;
};

struct CatalogueItem {
    std::string id;
    EquipmentType type = EquipmentType::Workplace;
    WorkType work = WorkType::None;
    // An item has one skin unless a test lists more, so by default it has nothing to reskin to.
    std::vector<std::string> skins{"default"};
};

// One object plays the catalogue, the price list and the prefab container, so a test fills a
// single place and the salon receives it in all three roles. The lookups of single configs report
// nothing found, even for listed items; the answers that follow the data come from the public
// vectors and the set below.
class TestCatalogue final : public IEquipmentsConfigs,
                            public IConstructionConfig,
                            public IEquipmentPrefabsContainer {
public:
    std::vector<CatalogueItem> items;
    std::vector<EquipmentSlotConfig> slots;
    // Searched in order by GetConstructionConfig, so the first matching entry wins. When empty,
    // neither areas nor items have a construction config.
    std::vector<ConstructableConfig> entries;
    // Ids for which Exists answers false, so that a test can act out an item without a view.
    std::set<std::string> withoutView;

    // The pointer leads into the items vector, so it must not be kept across an addition to that
    // vector. Null means the id is not listed.
    const CatalogueItem* Item(const std::string& id) const {
        for (const auto& item : items)
            if (item.id == id) return &item;
        return nullptr;
    }
    bool TryEquipmentConfig(const std::string&, const IEquipmentConfig*&) const override { return false; }
    [[nodiscard]] const IEquipmentConfig* GetEquipmentConfig(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] const IDecorConfig* GetDecorConfig(const std::string&) const override { return nullptr; }
    [[nodiscard]] const IEquipmentSlotConfig* GetSlotConfig(const SlotKey&) const override { return nullptr; }
    // Gathers ids in the order in which the slots first mention them, each once even when several
    // slots of the area allow it.
    [[nodiscard]] std::vector<std::string> GetPossibleEquipmentInArea(const std::string& area,
                                                                      EquipmentType type) const override {
        std::vector<std::string> ids;
        for (const auto& slot : slots) {
            if (slot.Area() != area) continue;
            for (const auto& id : slot.AllowedEquipments()) {
                const CatalogueItem* item = Item(id);
                // None asks for items of every type and also lets through ids that are not in
                // items. With a definite type, an unlisted id has no type to compare and is left
                // out.
                if (type != EquipmentType::None && (!item || item->type != type)) continue;
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            }
        }
        return ids;
    }
    [[nodiscard]] WorkType GetEmployeeWorkType(const std::string&) const override { return WorkType::None; }
    [[nodiscard]] std::string GetEmployeeWorkplace(const std::string& employee) const override {
        return employee == "Jane" ? "ManicureTable" : "";
    }
    [[nodiscard]] WorkType GetEquipmentWorkType(const std::string&) const override { return WorkType::None; }
    [[nodiscard]] std::vector<std::string> GetRequiredEquipmentIds(const std::string&) const override {
        return {};
    }
    // The requested types are ignored, and all listed items are returned in list order.
    [[nodiscard]] std::vector<std::string> GetActualEquipmentsIds(
        std::span<const EquipmentType>) const override {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item.id);
        return ids;
    }
    [[nodiscard]] const std::vector<std::string>& GetObservableEquipmentIds() const override { return _none; }
    [[nodiscard]] bool IsPermanentlyPlaced(const std::string&) const override { return false; }
    // The pointers lead into the slots vector, so adding a slot may invalidate a result obtained
    // earlier.
    [[nodiscard]] std::vector<const IEquipmentSlotConfig*> GetSlotsForEquipment(
        const std::string& id) const override {
        std::vector<const IEquipmentSlotConfig*> result;
        for (const auto& slot : slots) {
            const auto& allowed = slot.AllowedEquipments();
            if (std::find(allowed.begin(), allowed.end(), id) != allowed.end()) result.push_back(&slot);
        }
        return result;
    }
    [[nodiscard]] std::int32_t MaxProgressIteration() const override { return 7; }
    [[nodiscard]] std::int32_t ConstructionSpeedupTimeByAdv() const override { return 120; }
    [[nodiscard]] std::int32_t GetProgressIterationLevelBorder(std::int32_t,
                                                               const IEquipment&) const override {
        return 0;
    }
    [[nodiscard]] std::int32_t GetEquipmentProgressIteration(const IEquipment&) const override { return 1; }
    [[nodiscard]] std::int32_t GetLevelRelativeToProgressIteration(std::int32_t,
                                                                   const IEquipment&) const override {
        return 0;
    }
    [[nodiscard]] std::int32_t GetMaxLevelRelativeToProgressIteration(std::int32_t,
                                                                      const IEquipment&) const override {
        return 0;
    }

    [[nodiscard]] std::int32_t SpeedupSecondsForOneGem() const override { return 10; }
    [[nodiscard]] const ConstructableConfig* GetConstructionConfig(const std::string& id) const override {
        // Areas and items share one list and are told apart by the id's text. An id such as
        // "HallArea" needs an entry whose area is "HallArea" and whose own id is "area". An id
        // such as "Mirror" is matched by the entry's id, whichever area it lies in. An item whose
        // id contains "Area" would be looked up as an area.
        const bool isArea = id.find("Area") != std::string::npos;
        for (const auto& entry : entries) {
            if (isArea ? (entry.Area() == id && entry.Id() == "area") : entry.Id() == id) return &entry;
        }
        return nullptr;
    }
    [[nodiscard]] std::int64_t GetSkinCost(const std::string&, SkinType) const override { return 0; }
    [[nodiscard]] std::vector<std::string> GetActualAreasIds() const override { return {}; }

    [[nodiscard]] EquipmentViewTemplate* GetPrefab(const std::string&, const std::string&,
                                                   std::int32_t) override {
        return nullptr;
    }
    [[nodiscard]] bool Exists(const std::string& id, const std::string&, std::int32_t) override {
        // Each id counts as having a view unless the test lists it in withoutView. GetPrefab is
        // not consulted and returns null for all of them.
        return !withoutView.contains(id);
    }
    [[nodiscard]] std::string GetPreview(const std::string&) override { return {}; }

private:
    std::vector<std::string> _none;
};

// Makes a model for a listed id and keeps it alive as long as the factory itself, so the salon and
// the tests can hold plain pointers.
class TestFactory final : public IEquipmentFactory {
public:
    TestFactory(const TestCatalogue& catalogue, const ITimeService& time)
        : _catalogue(catalogue), _time(time) {}
    IEquipment* Create(const std::string& id) override {
        const CatalogueItem* item = _catalogue.Item(id);
        // Null tells the caller that no model could be made, either because the catalogue does not
        // list the id or because the test put it in refused.
        if (!item || refused.contains(id)) return nullptr;
        EquipmentConfig config(id, id, id, item->type);
        config.SetWorkType(item->work);
        std::unique_ptr<TestEquipment> model;
        // Only the Workplace type gets the class that accepts employees. Other types become plain
        // equipment, without the IWorkplace interface.
        if (item->type == EquipmentType::Workplace) {
            model = std::make_unique<TestWorkplace>(config, _time, item->skins);
        } else {
            model = std::make_unique<TestEquipment>(config, _time, item->skins);
        }
        // Recorded before the move below, which leaves the local pointer null. Creating the same
        // id twice makes the map show the newer model, while the older one stays owned and valid.
        models[id] = model.get();
        _owned.push_back(std::move(model));
        return _owned.back().get();
    }
    // May be changed between calls, as it is read on each Create.
    std::set<std::string> refused;
    std::map<std::string, TestEquipment*> models;

private:
    // Held by reference, so items added to the catalogue after the factory was built can still be
    // created.
    const TestCatalogue& _catalogue;
    const ITimeService& _time;
    std::vector<std::unique_ptr<TestEquipment>> _owned;
};

/// Lends every slot a view, as the salon's view does while shown.
class TestSlotPresenter final : public ISlotPresenter {
public:
    // The same view is returned for all slots and items and is never null, so the presenter itself
    // does not refuse a placing.
    IEquipmentView* SpawnView(EquipmentSlot&, EquipmentViewTemplate&, IEquipment&) override { return &view; }
    void PlayUpgradeAnimation(EquipmentSlot&) override {}
    TestView view;
};

/// A slot of `area` at `index` that takes the listed items.
inline EquipmentSlotConfig SlotConfig(std::string area, EquipmentType type, std::int32_t index,
                                      const std::vector<std::string>& allowed) {
    EquipmentSlotConfig config;
    config._area = std::move(area);
    config._type = type;
    config._index = index;
    for (const auto& id : allowed) config.AddAllowedEquipment(id);
    return config;
}

/// A salon container over the stand-ins, for the tests of the model and what reads it: fill `catalogue`
/// (with `AddPlace`) and `layout`, then `StartSalon`. `Factory` makes the placed items' models.
template <class Factory = TestFactory>
struct SalonParts {
    /// A place in both the catalogue and the layout that takes the listed items.
    void AddPlace(const std::string& area, EquipmentType type, std::int32_t index,
                  const std::vector<std::string>& allowed) {
        // The same place goes into both lists, so the layout's slots and the catalogue's answers
        // about them agree.
        catalogue.slots.push_back(SlotConfig(area, type, index, allowed));
        layout.slots.push_back({area, type, index, allowed});
    }
    /// Binds the container and lends every slot a view; false when the container refuses the data.
    [[nodiscard]] bool StartSalon() {
        // The catalogue is passed three times, as configs, construction prices and prefabs. The
        // null after the states stands where DesignedSalon passes its formulas service, so salons
        // started here run without one.
        salon.Inject(catalogue, factory, layout, scheduler, time, &catalogue, &catalogue, &states, nullptr,
                     {}, nullptr);
        // On refusal the slots are left without a presenter, so a test must check the result
        // before it places anything.
        if (!salon.InitializeSystem()) return false;
        // Needed before items are placed, since PlaceAt asks the slot for a view and gives up when
        // it gets none.
        for (const auto& slot : salon.OwnSlots()) slot->SetPresenter(&presenter);
        return true;
    }

    // The order of the members matters. The factory is built from the catalogue and time, and the
    // scheduler from the clock, so those must come first. The salon is last and is therefore
    // destroyed first, while what it was injected with still exists.
    TestCatalogue catalogue;
    TestTime time;
    // A replacement Factory must be constructible from a catalogue and a clock, in that order.
    Factory factory{catalogue, time};
    SalonLayout layout;
    engine::Time clock;
    engine::Scheduler scheduler{clock};
    TestSlotPresenter presenter;
    TestStates states;
    SalonContainer salon;
};

}  // namespace veloria::testing
