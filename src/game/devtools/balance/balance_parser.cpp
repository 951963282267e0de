/*
 * Reads the balance pages and puts their figures into the design assets in memory. Run loads the
 * list of tables, then offers each table marked for parsing to the handlers in the order the
 * constructor added them. A handler passes its page to one parse function, which turns rows into
 * records and gives them as JSON to WriteField, the step that overwrites a field of the target
 * asset. Some functions replace a whole list, while others start from the asset's current content
 * and change what the row fills in, so later tables build on earlier ones. The dictionaries of
 * area and kind codes live in the parser's settings and are shared by the handlers that need them.
 * Exceptions that reach Run become its error text.
 */
#include "game/devtools/balance/balance_parser.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "engine/data/json_value.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/design_asset.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/veloria_class.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/formulas/formula.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace veloria {

namespace {

/// Whether a row has anything in its first cell; blank rows end or separate the sheet's blocks.
bool HasKey(BalanceRow& row) { return !row.GetRaw(0).empty(); }

template <class Number, class Read>
std::optional<Number> Optional(BalanceRow& row, std::size_t column, Read read) {
    // The blank check comes before the read so that a blank cell and a zero stay apart: blank
    // gives nothing and the caller keeps its figure, while a cell with 0 is read as a number and
    // replaces it.
    if (row.GetRaw(column).empty()) return std::nullopt;
    return read(row, column);
}

std::optional<double> OptionalDouble(BalanceRow& row, std::size_t column) {
    return Optional<double>(row, column, [](BalanceRow& r, std::size_t c) { return r.GetDouble(c); });
}
std::optional<float> OptionalFloat(BalanceRow& row, std::size_t column) {
    return Optional<float>(row, column, [](BalanceRow& r, std::size_t c) { return r.GetFloat(c); });
}
std::optional<std::int64_t> OptionalLong(BalanceRow& row, std::size_t column) {
    return Optional<std::int64_t>(row, column, [](BalanceRow& r, std::size_t c) { return r.GetLong(c); });
}

/// The rows that have a key in their first cell, each read into a record.
template <class Read>
auto KeyedRows(BalanceTable& table, Read read) {
    // The record type is whatever the reader returns, so a page needs no type named here.
    std::vector<std::invoke_result_t<Read, BalanceRow&>> records;
    for (auto& row : table.Rows) {
        // A blank row is skipped and does not end the page, so rows below a gap are still read.
        // Records keep the order of the sheet.
        if (HasKey(row)) records.push_back(read(row));
    }
    return records;
}

/// A handler whose page is read by one function.
class SheetParseHandler final : public BalanceParseHandler {
public:
    using Parse = std::function<void(BalanceTable&, const SheetParseHandler&)>;
    SheetParseHandler(GoogleSheetSetup setup, std::string_view name, Parse parse)
        : BalanceParseHandler(std::move(setup)), _name(name), _parse(std::move(parse)) {}

protected:
    void OnLoaded(BalanceTable& table) override { _parse(table, *this); }
    [[nodiscard]] std::string_view AssetTypeName() const override { return _name; }

private:
    // A view, not a copy: the name passed in must live as long as the handler. The constructor of
    // BalanceParser passes string literals, which do.
    std::string_view _name;
    Parse _parse;
};

/// Formulas: id, description, expression.
void ParseFormulas(BalanceTable& table, const SheetParseHandler& handler) {
    // The list is replaced as a whole, so a formula that is missing from the page is gone from the
    // asset afterwards.
    const auto formulas = KeyedRows(
        table, [](BalanceRow& row) { return Formula(row.GetRaw(0), row.GetRaw(1), row.GetRaw(2)); });
    handler.WriteField("FormulasContainer", "_formulas", engine::ToJsonText(formulas));
}

/// Levels: level (from 1), the experience at which it ends, then the economy row of that level.
void ParseLevels(BalanceTable& table, const SheetParseHandler& handler) {
    // Filled as a side effect of reading the rows, so both lists have the same length and order:
    // border i belongs to row i.
    std::vector<std::int32_t> borders;
    const auto rows = KeyedRows(table, [&](BalanceRow& row) {
        borders.push_back(row.GetInt(1));
        // Column 1 is left out here because it went into the borders.
        return PricesWrapper{row.GetInt(0), row.GetLong(2), row.GetLong(3), row.GetLong(4),
                             row.GetInt(5), row.GetLong(6), row.GetLong(7)};
    });
    if (borders.empty()) {
        // WriteField takes an empty list as a page without rows: it logs a warning and keeps the
        // old borders. The economy rows are left alone too, so the two stay matched.
        handler.WriteField("LevelsHandler", "_borders", "[]");
        return;
    }
    if (borders.size() < 2) throw std::runtime_error("the levels page needs at least two levels");
    // Equal neighbours pass: 0, 100, 100 is accepted, while 0, 100, 50 throws.
    if (!std::is_sorted(borders.begin(), borders.end())) {
        throw std::runtime_error("the experience of the levels must ascend");
    }
    // Both checks come before the first write, so a bad page changes neither of the two assets.
    handler.WriteField("LevelsHandler", "_borders", engine::ToJsonText(borders));
    handler.WriteField("GDMathHelper", "_data", engine::ToJsonText(rows));
}

/// Migration rewards: level (from 1), coins, gems.
void ParseMigration(BalanceTable& table, const SheetParseHandler& handler) {
    const auto rewards = KeyedRows(table, [](BalanceRow& row) {
        return LevelMigrationReward{row.GetInt(0), row.GetLong(1), row.GetLong(2)};
    });
    handler.WriteField("MigrationRewardsConfig", "_rewards", engine::ToJsonText(rewards));
}

/// Employee skills: type, begin multiplier, value, begin cost, cost per level. Skills keep their level
/// curves; empty cells keep the current figure.
void ParseEmployees(BalanceTable& table, const SheetParseHandler& handler) {
    // Starts from what the asset holds now, including changes from earlier tables of this run; if
    // that text cannot be read, from an empty handler.
    auto progress =
        engine::FromJsonText<EmployeeProgressHandler>(handler.Target("EmployeeProgressHandler").FieldJson())
            .value_or(EmployeeProgressHandler{});
    auto& skills = progress.MutableSkills();
    const auto rows = KeyedRows(table, [](BalanceRow& row) {
        return EmployeeSkillParseDTO{row.GetEnum<ProgressType>(0), OptionalDouble(row, 1),
                                     OptionalDouble(row, 2), OptionalFloat(row, 3), OptionalFloat(row, 4)};
    });
    for (const auto& dto : rows) {
        auto found = std::find_if(skills.begin(), skills.end(), [&](const EmployeeSkill& skill) {
            return skill.Type == *dto.ProgressType;
        });
        // For a type not yet listed, a default skill supplies the figures that the row leaves
        // blank.
        const EmployeeSkill current = found != skills.end() ? *found : EmployeeSkill{};
        // Example: a row that gives only a begin cost of 50 replaces that cost and takes both
        // multipliers, the cost per level and the borders from the current skill. The borders are
        // copied across because the sheet has no column for them.
        EmployeeSkill updated(*dto.ProgressType, dto.Value.value_or(current.CurrentMultiplier()),
                              dto.BeginMultiplier.value_or(current.BeginMultiplier()),
                              dto.BeginCost.value_or(current.BeginCost()),
                              dto.CostPerLevel.value_or(current.CostPerLevel()),
                              std::vector<LevelBorder>(current.Borders().begin(), current.Borders().end()));
        if (found != skills.end()) {
            *found = std::move(updated);
        } else {
            // This can move the list in memory, which is harmless as the next row searches again.
            // A second row of the same new type therefore finds this entry and updates it.
            skills.push_back(std::move(updated));
        }
    }
    handler.WriteField("EmployeeProgressHandler", "_skills", engine::ToJsonText(skills));
}

/// Old-style equipment properties: id, begin cost, cost per level; properties not on the sheet stay.
void ParseEquipmentProperties(BalanceTable& table, const SheetParseHandler& handler) {
    auto properties =
        engine::FromJsonText<EquipmentPropertyHandler>(handler.Target("EquipmentPropertyHandler").FieldJson())
            .value_or(EquipmentPropertyHandler{});
    const auto rows = KeyedRows(table, [](BalanceRow& row) {
        return EquipmentPropertyParseDTO{row.GetRaw(0), OptionalLong(row, 1), OptionalFloat(row, 2)};
    });
    for (const auto& dto : rows) {
        // Searched anew for every row, since adding a record below may move the earlier ones and
        // leave an old pointer dangling.
        EquipmentPropertyRecord* property = properties.Find(*dto.ID);
        if (property == nullptr) {
            // The sheet has no column for the kind of property, so a new id gets this fixed kind
            // and an empty text.
            properties.Wrappers().emplace_back(EquipmentPropertyRecord(
                *dto.ID, EquipmentPropertyRecord::PropertyType::WorkPlaceSpecial, ""));
            // Taken after the record is in the list, so the costs below go into the stored record
            // and not into a temporary one.
            property = &properties.Wrappers().back().Property;
        }
        // With a blank cell the record keeps its cost; in a new record that is the value its
        // constructor gave.
        if (dto.BeginCost) property->_beginCost = *dto.BeginCost;
        if (dto.CostPerLevel) property->_costPerLevel = *dto.CostPerLevel;
    }
    handler.WriteField("EquipmentPropertyHandler", "_properties", engine::ToJsonText(properties.Wrappers()));
}

/// Equipment prices: id, coins, gems.
void ParseEquipmentPrices(BalanceTable& table, const SheetParseHandler& handler) {
    // Unlike the properties above, the price list is rebuilt from the page alone: an id that is
    // not on the sheet drops out.
    const auto prices = KeyedRows(table, [](BalanceRow& row) {
        return EquipmentPriceDTO{row.GetRaw(0), row.GetLong(1), row.GetLong(2)};
    });
    handler.WriteField("EquipmentPricesHandler", "_collection", engine::ToJsonText(prices));
}

/// Sets a member of a record, adding it when the record lacks it.
void SetMember(engine::JsonValue& record, std::string_view key, engine::JsonValue value) {
    // A member that exists is replaced whatever type it had, so the caller must pass the type the
    // asset expects.
    if (auto* member = record.Find(key)) {
        *member = std::move(value);
    } else {
        record.Add(std::string(key), std::move(value));
    }
}

/// The area id of a sheet's area code; a code without one is registered for the designers, and the caller
/// leaves the row out.
std::optional<std::string> AreaOf(const std::string& code, ParseDictionary<std::string>& codes,
                                  std::string_view page) {
    // Registration comes before the lookup, so the code has an entry by the time it is read.
    codes.TryRegisterNew(code);
    std::string area = codes[code];
    // An empty area counts as not assigned yet. The row is dropped with a warning and the import
    // goes on, so one new code does not block the other rows.
    if (area.empty()) {
        engine::log::Warning("{}: area code {} has no area id yet; its row is left out", page, code);
        return std::nullopt;
    }
    return area;
}

/// Area prices: the sheet's area code, coins.
void ParseAreaCosts(BalanceTable& table, const SheetParseHandler& handler,
                    ParseDictionary<std::string>& codes) {
    std::vector<CostWrapper> costs;
    // KeyedRows does not fit here: it makes a record of each keyed row, while a row whose code has
    // no area must yield none.
    for (auto& row : table.Rows) {
        if (!HasKey(row)) continue;
        if (const auto area = AreaOf(row.GetRaw(0), codes, "area costs"))
            costs.emplace_back(*area, row.GetLong(1));
    }
    // The whole list is replaced. If no row yields an area the list is empty, and WriteField then
    // keeps the old costs.
    handler.WriteField("AreasCostsHandler", "_costWrappers", engine::ToJsonText(costs));
}

/// Construction entries: area code (a merged cell covers the rows below it), id ("area" for the area
/// itself, or a skin type's name), class, order, coins, gems and build seconds. An entry is found by its
/// area and id; empty cells keep the figure, and a new pair is added with what the row gives.
void ParseConstruction(BalanceTable& table, const SheetParseHandler& handler,
                       ParseDictionary<std::string>& codes) {
    auto config = engine::FromJsonText<ConstructionConfig>(handler.Target("ConstructionConfig").FieldJson())
                      .value_or(ConstructionConfig{});
    // A working copy: the asset changes when the finished list is written at the end, so a row
    // that throws halfway leaves it as it was.
    auto entries = config.Constructables();
    // Must run before the loop. The rows under a merged cell have a blank first cell and would
    // otherwise be skipped as rows without a key.
    table.FillColumn(0);
    for (auto& row : table.Rows) {
        if (!HasKey(row) || row.GetRaw(1).empty()) continue;
        const auto area = AreaOf(row.GetRaw(0), codes, "construction");
        if (!area) continue;
        const std::string id = row.GetRaw(1);
        // The area is part of the key because an id such as "area" occurs once for each area.
        auto found = std::find_if(entries.begin(), entries.end(), [&](const ConstructableConfig& entry) {
            return entry._area == *area && entry._id == id;
        });
        if (found == entries.end()) {
            ConstructableConfig added;
            added._area = *area;
            added._id = id;
            // The iterator is taken from the insert, as growing the list can invalidate the one
            // found before.
            found = entries.insert(entries.end(), added);
        }
        if (!row.GetRaw(2).empty()) found->_veloriaClass = row.GetEnum<VeloriaClass>(2);
        // Example: a row with only 500 in the coins column sets the coin cost to 500 and leaves
        // class, order, gems and build time alone. Entries that the sheet does not mention stay in
        // the list.
        if (const auto order = OptionalFloat(row, 3)) found->_order = *order;
        if (const auto soft = OptionalLong(row, 4)) found->_softCost = *soft;
        if (const auto hard = OptionalLong(row, 5)) found->_hardCost = *hard;
        if (!row.GetRaw(6).empty()) found->_durationInSeconds = row.GetInt(6);
    }
    handler.WriteField("ConstructionConfig", "_constructables", engine::ToJsonText(entries));
}

/// The JSON list a design asset holds under a field; throws when it has none.
engine::JsonValue ListOf(const SheetParseHandler& handler, std::string_view asset, std::string_view field) {
    // Works on the asset's JSON text and returns a copy of the list, so changes to the result
    // reach the asset only through WriteField.
    auto value = engine::ParseJson(handler.Target(asset).FieldJson());
    const auto* list = value ? value->Find(field) : nullptr;
    if (list == nullptr || list->AsArray() == nullptr)
        throw std::runtime_error(std::string(asset) + " holds no " + std::string(field));
    return *list;
}

// A missing member and one that is not text both give an empty string, so callers can compare the
// result without checking first.
std::string TextMember(const engine::JsonValue& record, std::string_view key) {
    const auto* member = record.Find(key);
    return member && member->AsString() ? *member->AsString() : std::string();
}

/// Every equipment view template stands where the slots allow its id: a template keeps the places it
/// still may take, and a place new to the id goes to the id's first template.
void MoveTemplates(const std::vector<EquipmentSlotConfig>& slots, const SheetParseHandler& handler) {
    // Edited as plain JSON, so members of a variant or template that this function does not touch
    // are written back with it.
    engine::JsonValue variants = ListOf(handler, "EquipmentPrefabsContainer", "_prefabVariants");
    for (engine::JsonValue& variant : *variants.AsArray()) {
        const std::string id = TextMember(variant, "_id");
        // The places where this id may stand, as pairs of area and index, in the order of the slot
        // list.
        std::vector<std::pair<std::string, std::int32_t>> places;
        for (const EquipmentSlotConfig& slot : slots)
            if (std::find(slot._allowedEquipments.begin(), slot._allowedEquipments.end(), id) !=
                slot._allowedEquipments.end())
                places.emplace_back(slot._area, slot._index);
        auto* prefabs = variant.Find("_prefabs");
        auto* templates = prefabs ? prefabs->AsArray() : nullptr;
        // Pointers into the template list, which must not grow or shrink until the places are set
        // at the end. Entries that are not objects are passed over and stay in the list.
        std::vector<engine::JsonValue*> usable;
        if (templates != nullptr)
            for (engine::JsonValue& view : *templates)
                if (view.AsObject() != nullptr) usable.push_back(&view);
        // Without a template there is nothing to carry places, so the variant stays as it is; the
        // warning appears when some slot accepts the id.
        if (usable.empty()) {
            if (!places.empty()) engine::log::Warning("slots: {} has no view template to place", id);
            continue;
        }
        // Runs parallel to the usable templates: the places that each one ends up with.
        std::vector<engine::JsonValue::Array> kept(usable.size());
        // Runs parallel to the places and marks those already taken, so that a place goes to one
        // template and the first to claim it wins.
        std::vector<bool> placed(places.size(), false);
        for (std::size_t t = 0; t < usable.size(); ++t) {
            const auto* current = usable[t]->Find("_allowedPlaces");
            if (current == nullptr || current->AsArray() == nullptr) continue;
            for (const engine::JsonValue& place : *current->AsArray()) {
                const auto* index = place.Find("_index");
                const auto at = std::find_if(places.begin(), places.end(), [&](const auto& p) {
                    return p.first == TextMember(place, "_area") && index && index->AsInt64() &&
                           *index->AsInt64() == p.second;
                });
                // Drops a place that no slot allows for this id any more, or that an earlier entry
                // already took.
                if (at == places.end() || placed[at - places.begin()]) continue;
                placed[at - places.begin()] = true;
                // The old record itself is kept, along with further members it may hold.
                kept[t].push_back(place);
            }
        }
        // Example: the slots allow A 0, A 1 and B 2; the first template holds A 0 and C 5, the
        // second A 1. C 5 is dropped, B 2 is new, so the first ends with A 0 and B 2 and the
        // second with A 1.
        for (std::size_t p = 0; p < places.size(); ++p) {
            if (placed[p]) continue;
            engine::JsonValue place = engine::JsonValue::Object{};
            place.Add("_area", places[p].first);
            place.Add("_index", static_cast<std::int64_t>(places[p].second));
            kept[0].push_back(std::move(place));
        }
        // The lists are replaced even when empty, so an id that no slot accepts loses its places
        // in its usable templates.
        for (std::size_t t = 0; t < usable.size(); ++t)
            SetMember(*usable[t], "_allowedPlaces", engine::JsonValue(std::move(kept[t])));
    }
    handler.WriteField("EquipmentPrefabsContainer", "_prefabVariants", engine::WriteJson(variants));
}

/// Equipment slots: area code (merged down), kind code, slot index, then the ids the slot accepts, one a
/// cell. The page is the whole slot list. Ids the equipment catalogue lacks are left out, and a slot listed
/// twice is an error.
void ParseEquipmentSlots(BalanceTable& table, const SheetParseHandler& handler,
                         ParseDictionary<std::string>& areaCodes, ParseDictionary<EquipmentType>& typeCodes,
                         bool moveTemplates) {
    // A missing catalogue ends the import here, since without it no id could be checked.
    const engine::JsonValue equipments = ListOf(handler, "EquipmentsConfigs", "_equipments");
    std::vector<std::string> known;
    for (const engine::JsonValue& equipment : *equipments.AsArray())
        known.push_back(TextMember(equipment, "_id"));
    // As with the construction page, merged area cells are spread downwards first, or their lower
    // rows would count as blank.
    table.FillColumn(0);
    std::vector<EquipmentSlotConfig> slots;
    // Goes by index because the reading of the accepted ids below needs the row's number.
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        BalanceRow& row = table.Rows[r];
        if (!HasKey(row) || row.GetRaw(1).empty()) continue;
        const auto area = AreaOf(row.GetRaw(0), areaCodes, "slots");
        if (!area) continue;
        const std::string code = row.GetRaw(1);
        // Kind codes work like area codes: registered first, then looked up, and a code still
        // without a kind costs the row and not the import.
        typeCodes.TryRegisterNew(code);
        const EquipmentType type = typeCodes[code];
        if (type == EquipmentType::None) {
            engine::log::Warning("slots: kind code {} has no equipment kind yet; its row is left out", code);
            continue;
        }
        EquipmentSlotConfig slot;
        slot._area = *area;
        slot._type = type;
        slot._index = row.GetInt(2);
        // Area and index identify a slot, and the kind does not count: index 1 of one area listed
        // under two kinds is a clash.
        const bool twice = std::any_of(slots.begin(), slots.end(), [&](const EquipmentSlotConfig& other) {
            return other._area == slot._area && other._index == slot._index;
        });
        // Thrown before anything is written, so the old slots and template places stay together.
        if (twice) {
            throw std::runtime_error("slot " + std::to_string(slot._index) + " of " + slot._area +
                                     " is listed twice");
        }
        // From column 3 on, the cells of the row hold ids.
        table.ForEach(r, 3, [&](const std::string& cell) {
            // Wrapped in a row of one cell so that the id goes through the same GetRaw as the
            // cells read elsewhere.
            const std::string id = BalanceRow({cell}).GetRaw(0);
            if (std::find(known.begin(), known.end(), id) == known.end()) {
                engine::log::Warning("slots: {} is not in the equipment catalogue; left out of {} {}", id,
                                     slot._area, slot._index);
                return;
            }
            auto& allowed = slot._allowedEquipments;
            // An id repeated within a row is taken once.
            if (std::find(allowed.begin(), allowed.end(), id) == allowed.end()) allowed.push_back(id);
        });
        // A slot is kept even when none of its ids was accepted; its list is then empty.
        slots.push_back(std::move(slot));
    }
    handler.WriteField("EquipmentsConfigs", "_slots", engine::ToJsonText(slots));
    // The check for empty matches WriteField, which keeps the old slots when the page gives none.
    // Moving templates by an empty list would strip them of their places while the slots stayed.
    if (moveTemplates && !slots.empty()) MoveTemplates(slots, handler);
}

/// Which page of the services a sheet is.
enum class ServicesPage { Prices, Levels, Weights };

/// Customer services by id: prices (id, purchase cost, begin cost, cost per level, start profit), unlock
/// levels (id, level) or weights (id, weight). Empty cells keep the figure; an id the design data does not
/// list is left out, since the sheet does not say which work it is.
void ParseServices(BalanceTable& table, const SheetParseHandler& handler, ServicesPage page) {
    // Kept as JSON and not read into a type, so members of a service that the sheets do not cover
    // survive the round trip.
    auto asset = engine::ParseJson(handler.Target("CustomerServicesHandler").FieldJson());
    // Points into the parsed asset above, so edits through it are made there; that value must stay
    // in place until the write.
    engine::JsonValue::Array* services = nullptr;
    if (asset) {
        if (auto* list = asset->Find("_services")) services = list->AsArray();
    }
    if (services == nullptr) throw std::runtime_error("the customer services hold no list");
    const auto rows = KeyedRows(table, [page](BalanceRow& row) {
        // Each page fills its own part of the record and leaves the rest blank, which lets one
        // loop below serve the three pages.
        std::pair<std::string, ServiceDataParseDTO> read{row.GetRaw(0), {}};
        auto& dto = read.second;
        if (page == ServicesPage::Prices) {
            dto.PurchaseCost = OptionalLong(row, 1);
            dto.BeginCost = OptionalLong(row, 2);
            dto.CostPerLevel = OptionalFloat(row, 3);
            dto.StartProfit = OptionalLong(row, 4);
        } else if (page == ServicesPage::Levels) {
            if (!row.GetRaw(1).empty()) dto.RequiredLevel = row.GetInt(1);
        } else if (!row.GetRaw(1).empty()) {
            dto.RandomWeight = row.GetInt(1);
        }
        return read;
    });
    for (const auto& [id, dto] : rows) {
        // Found by id, and an entry without a text id matches nothing.
        auto found =
            std::find_if(services->begin(), services->end(), [&id](const engine::JsonValue& service) {
                const auto* key = service.Find("_id");
                return key && key->AsString() && *key->AsString() == id;
            });
        if (found == services->end()) {
            engine::log::Warning("Service {} is not in the design data; its row is left out", id);
            continue;
        }
        // A blank cell leaves the member untouched. A member that the service lacks is added.
        if (dto.PurchaseCost) SetMember(*found, "_purchaseCost", *dto.PurchaseCost);
        if (dto.BeginCost) SetMember(*found, "_beginCost", *dto.BeginCost);
        if (dto.CostPerLevel) SetMember(*found, "_costPerLevel", static_cast<double>(*dto.CostPerLevel));
        if (dto.StartProfit) SetMember(*found, "_profit", *dto.StartProfit);
        if (dto.RequiredLevel) SetMember(*found, "_levelRequired", *dto.RequiredLevel);
        if (dto.RandomWeight) SetMember(*found, "_randomWeight", *dto.RandomWeight);
    }
    // The full list goes back with the changes in it. The next services page reads the asset again
    // and so starts from this result.
    handler.WriteField("CustomerServicesHandler", "_services",
                       engine::WriteJson(engine::JsonValue(*services)));
}

/// Buffs: buff type, level required, longest duration in minutes, a way to collect it, its duration in
/// minutes and its value. A buff may take several rows, one per way; empty cells keep the figure, and only
/// buffs the design data lists are touched, since the sheet does not say how they show.
void ParseBaffs(BalanceTable& table, const SheetParseHandler& handler) {
    // The current buffs are the base, because the page changes figures of listed buffs and adds
    // none.
    auto baffs = engine::FromJsonText<SerializedBaffs>(handler.Target("BaffsHandler").FieldJson())
                     .value_or(SerializedBaffs{});
    for (auto& row : table.Rows) {
        if (!HasKey(row)) continue;
        const BaffType type = row.GetEnum<BaffType>(0);
        auto found = std::find_if(baffs.SerializedBaffs.begin(), baffs.SerializedBaffs.end(),
                                  [type](const BaffData& baff) { return baff.BaffType == type; });
        if (found == baffs.SerializedBaffs.end()) {
            engine::log::Warning("Buff {} is not in the design data; its row is left out", row.GetRaw(0));
            continue;
        }
        // Level and longest duration belong to the buff, not to the way. If several rows of one
        // buff fill them, the lowest row wins.
        if (!row.GetRaw(1).empty()) found->LevelRequired = row.GetInt(1);
        if (!row.GetRaw(2).empty()) found->MaxDuration = row.GetInt(2);
        // A row without a way still counts for the two figures above.
        if (row.GetRaw(3).empty()) continue;
        const BaffCollectType collect = row.GetEnum<BaffCollectType>(3);
        // The list of ways is optional in the data, so it is created when the first way arrives.
        if (!found->AvailableCollectTypes) found->AvailableCollectTypes.emplace();
        auto& ways = *found->AvailableCollectTypes;
        auto way = std::find_if(ways.begin(), ways.end(), [collect](const BaffCollectTypeConfig& config) {
            return config.CollectType == collect;
        });
        // A new way starts with zeros, which remain where the row's cells are blank. The iterator
        // comes from the insert, as the list may have moved.
        if (way == ways.end()) way = ways.insert(ways.end(), BaffCollectTypeConfig{collect, 0, 0});
        if (!row.GetRaw(4).empty()) way->DurationInMinutes = row.GetInt(4);
        if (const auto value = OptionalLong(row, 5)) way->BaffValue = *value;
    }
    handler.WriteField("BaffsHandler", "SerializedBaffs", engine::ToJsonText(baffs.SerializedBaffs));
}

}  // namespace

const ParseDictionary<WorkType>& WorkTypes() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference.
    static const ParseDictionary<WorkType> codes = {
        {"мнк", WorkType::Manicure},  {"пдк", WorkType::Pedicure},      {"пркм", WorkType::Haircut},
        {"взж", WorkType::Makeup},    {"дпл", WorkType::Depilation},    {"саун", WorkType::Sauna},
        {"мссж", WorkType::Massage},  {"гдрв", WorkType::Hydromassage}, {"солр", WorkType::Solarium},
        {"обрт", WorkType::Wrapping}, {"плнг", WorkType::Pilling},
    };
    return codes;
}

IDesignAsset& BalanceParseHandler::Target(std::string_view name) const {
    // An asset that is absent, one listed with a null pointer and a handler that has no targets
    // yet all end in the same exception, so callers can use the reference without a check.
    if (_assets != nullptr) {
        if (const auto found = _assets->find(name); found != _assets->end() && found->second)
            return *found->second;
    }
    throw std::runtime_error("the import has no asset " + std::string(name));
}

void BalanceParseHandler::WriteField(std::string_view asset, std::string_view field,
                                     const std::string& json) const {
    // This guard is why the parse functions can pass on an empty list without checking it
    // themselves.
    if (json == "[]") {
        // An empty or unpublished page must not wipe the designers' data.
        engine::log::Warning("{}: the sheet has no rows; {} keeps its {}", AssetTypeName(), asset, field);
        return;
    }
    std::string error;
    // Field name and value are joined as they are, so the value must already be valid JSON:
    // "_borders" with [0,100] becomes {"_borders":[0,100]}. The other fields of the asset are not
    // part of the text.
    const std::string fields = "{\"" + std::string(field) + "\":" + json + "}";
    // A refusal is thrown, so the parse function stops before any write that would follow.
    if (!Target(asset).OverwriteFields(fields, &error)) {
        throw std::runtime_error(std::string(asset) + " does not take the sheet: " + error);
    }
}

void TablesInfoParseHandler::OnLoaded(BalanceTable& table) {
    // A second load replaces the list and does not append to it.
    _tables.clear();
    for (auto& row : table.Rows) {
        // The test is on the second cell, as the first holds the flag that decides whether the
        // table is parsed.
        if (row.GetRaw(1).empty()) continue;
        _tables.push_back({row.GetBool(0), row.GetRaw(1), row.GetRaw(2), row.GetRaw(3), row.GetRaw(4)});
    }
}

// The filter works on copies; rows without the flag stay in the loaded list.
std::vector<TableInfo> TablesInfoParseHandler::ParsedTables() const {
    std::vector<TableInfo> parsed;
    for (const auto& table : _tables) {
        if (table.IsParsed) parsed.push_back(table);
    }
    return parsed;
}

BalanceParser::BalanceParser(BalanceParserSettings settings, DesignAssets assets,
                             BalanceSnapshotsContainer& snapshots)
    : _settings(std::move(settings)),
      _assets(std::move(assets)),
      _snapshots(snapshots),
      _tables(_settings._tables) {
    // The order of these calls is the order in which Run offers a table to the handlers.
    const auto add = [this](const GoogleSheetSetup& setup, std::string_view name,
                            SheetParseHandler::Parse parse) {
        _handlers.push_back(std::make_unique<SheetParseHandler>(setup, name, std::move(parse)));
    };
    add(_settings._formulas, "FormulasParseHandler", ParseFormulas);
    add(_settings._levels, "LevelsParseHandler", ParseLevels);
    add(_settings._migration, "MigrationParseHandler", ParseMigration);
    add(_settings._employees, "EmployeesParseHandler", ParseEmployees);
    add(_settings._equipmentProperties, "EquipmentParseHandlerOld (properties)", ParseEquipmentProperties);
    add(_settings._equipmentPrices, "EquipmentParseHandlerOld (prices)", ParseEquipmentPrices);
    add(_settings._areaCosts, "EquipmentParseHandlerOld (area costs)",
        [this](BalanceTable& table, const SheetParseHandler& handler) {
            ParseAreaCosts(table, handler, _settings._areaCodes);
        });
    add(_settings._baffs, "BaffsParseHandler", ParseBaffs);
    add(_settings._construction, "ConstructionParseHandler",
        [this](BalanceTable& table, const SheetParseHandler& handler) {
            ParseConstruction(table, handler, _settings._areaCodes);
        });
    add(_settings._equipmentSlots, "EquipmentSlotsParseHandler",
        [this](BalanceTable& table, const SheetParseHandler& handler) {
            // The template switch is read when the page is parsed, not when the handler is made.
            ParseEquipmentSlots(table, handler, _settings._areaCodes, _settings._equipmentTypeCodes,
                                _settings._parseEquipmentTemplates);
        });
    // The pointers refer to the parser's own settings and are used just in the loop below, where
    // each handler gets its setup.
    const std::pair<const GoogleSheetSetup*, ServicesPage> servicePages[] = {
        {&_settings._services, ServicesPage::Prices},
        {&_settings._serviceLevels, ServicesPage::Levels},
        {&_settings._serviceWeights, ServicesPage::Weights}};
    for (const auto& [setup, page] : servicePages) {
        // The page is captured by value, because the loop variable is gone when the handler runs.
        add(*setup, "ServicesParseHandler", [page](BalanceTable& table, const SheetParseHandler& handler) {
            ParseServices(table, handler, page);
        });
    }
    // Comes after the last add, so that no handler misses its targets. The handlers share the
    // address of this member, another reason why the parser must not move.
    for (auto& handler : _handlers) handler->SetTargets(&_assets);
}

BalanceParser::~BalanceParser() = default;

bool BalanceParser::Run(GoogleSheetLoader& loader, std::string& error) {
    // A new run forgets the tables of the last one, even if it then fails at once.
    _imported.clear();
    if (_settings._tables._pageID.empty()) {
        error = "the settings name no page for the table list";
        return false;
    }
    std::vector<IDesignAsset*> targets;
    for (const auto& [name, asset] : _assets) targets.push_back(asset);
    // The snapshots get the targets before a page is read, as OnParsed is called after each table.
    _snapshots.SetTargets(targets);
    try {
        // The list comes from its own document and must load first, since it supplies the ids of
        // the tables below.
        if (auto listed = _tables.Load(loader, _settings._tablesDocument); !listed.ok) {
            error = "the table list: " + listed.error;
            return false;
        }
        for (const TableInfo& table : _tables.ParsedTables()) {
            // Each table meets each of the 13 handlers, so two tables cause at most 26 page loads.
            for (auto& handler : _handlers) {
                // A page the settings do not name is not part of this import.
                if (handler->Setup()._pageID.empty() || handler->SkipTable(table)) continue;
                if (auto page = handler->Load(loader, table.Id); !page.ok) {
                    // Stops at the first bad page. Fields written before it stay changed in the
                    // assets in memory, so the caller must drop them on failure, as ImportBalance
                    // does by returning before it writes files.
                    error = table.Name + ": " + page.error;
                    return false;
                }
            }
            // Called once the handlers are done with this table, when the assets hold its full set
            // of figures. The next table goes on from the same assets.
            _snapshots.OnParsed(table.Name, table.AbGroup);
            // Reached when the whole table succeeded, so after a failure the list holds the tables
            // finished before it.
            _imported.push_back(table);
        }
    } catch (const std::exception& failure) {
        // Parse functions report bad data by throwing; an exception that gets this far becomes an
        // ordinary failure, without the table's name.
        error = failure.what();
        return false;
    }
    return true;
}

}  // namespace veloria
