/*
 * Imports the balance sheets into the design assets. Run loads the list of tables, then for each
 * table marked for parsing lets the handlers download their pages, turn rows into structs and
 * write them as JSON into named fields of the assets. After each table the snapshots container is
 * told, before the next table writes to the same assets. Download failures come back as results
 * and parse failures as exceptions; Run turns both into an error text. It undoes nothing when it
 * stops, so earlier writes stay.
 */
#include "game/startup/import/balance_parser.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/startup/balance/balance_snapshots_container.h"
#include "game/startup/balance/design_asset.h"
#include "game/startup/balance/migration_rewards_config.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/formulas/formula.h"

#include <stdexcept>

namespace veloria {

namespace {

/// Whether a row has anything in its first cell; blank rows end or separate the sheet's blocks.
bool HasKey(BalanceRow& row) { return !row.GetRaw(0).empty(); }

// Keeps an empty cell apart from a zero: an empty cell gives nullopt, which the handlers take as
// "leave unchanged", while "0" goes through read and gives 0. Number must be named in the call
// because it cannot be deduced from the arguments.
template <class Number, class Read>
std::optional<Number> Optional(BalanceRow& row, std::size_t column, Read read) {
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

/// Formulas: id, description, expression.
class FormulasParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        std::vector<Formula> formulas;
        for (auto& row : table.Rows) {
            // Skipping rather than stopping lets blank rows separate blocks; rows below them are
            // still read.
            if (!HasKey(row)) continue;
            formulas.emplace_back(row.GetRaw(0), row.GetRaw(1), row.GetRaw(2));
        }
        WriteField("FormulasContainer", "_formulas", engine::ToJsonText(formulas));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "FormulasParseHandler"; }
};

/// Levels: level (from 1), the experience at which it ends, then the economy row of that level.
class LevelsParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        std::vector<std::int32_t> borders;
        std::vector<PricesWrapper> rows;
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            PricesWrapper prices;
            prices.Level = row.GetInt(0);
            borders.push_back(row.GetInt(1));
            prices.AverageCoinsRevenue = row.GetLong(2);
            prices.WorkPlacePrice = row.GetLong(3);
            prices.AverageBill = row.GetLong(4);
            prices.CustomersPerMinute = row.GetInt(5);
            prices.AverageRevenuePerMinute = row.GetLong(6);
            prices.LevelUpReward = row.GetLong(7);
            rows.push_back(prices);
        }
        // WriteField skips an empty list with a warning, so this call only logs. The return keeps
        // an empty page from reaching the size check below, which would throw.
        if (borders.empty()) {
            WriteField("LevelsHandler", "_borders", "[]");
            return;
        }
        if (borders.size() < 2) throw std::runtime_error("the levels page needs at least two levels");
        // Equal neighbours pass: 0, 100, 100 is accepted, while 0, 300, 250 throws. Both checks
        // come before the first write, so a page they reject changes neither asset.
        if (!std::is_sorted(borders.begin(), borders.end())) {
            throw std::runtime_error("the experience of the levels must ascend");
        }
        WriteField("LevelsHandler", "_borders", engine::ToJsonText(borders));
        WriteField("GDMathHelper", "_data", engine::ToJsonText(rows));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "LevelsParseHandler"; }
};

/// Migration rewards: level (from 1), coins, gems.
class MigrationParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        std::vector<LevelMigrationReward> rewards;
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            rewards.push_back({row.GetInt(0), row.GetLong(1), row.GetLong(2)});
        }
        WriteField("MigrationRewardsConfig", "_rewards", engine::ToJsonText(rewards));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "MigrationParseHandler"; }
};

/// Employee skills: type, begin multiplier, value, begin cost, cost per level. Skills keep their level
/// curves; empty cells keep the current figure.
class EmployeesParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        // Starts from the skills the asset holds now, since the write at the end sends the whole
        // list; without them, skills not on the sheet would be lost. JSON that does not convert
        // gives a default handler.
        auto handler =
            engine::FromJsonText<EmployeeProgressHandler>(Target("EmployeeProgressHandler").FieldJson())
                .value_or(EmployeeProgressHandler{});
        auto& skills = handler.MutableSkills();
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            EmployeeSkillParseDTO dto;
            dto.ProgressType = row.GetEnum<ProgressType>(0);
            dto.BeginMultiplier = OptionalDouble(row, 1);
            dto.Value = OptionalDouble(row, 2);
            dto.BeginCost = OptionalFloat(row, 3);
            dto.CostPerLevel = OptionalFloat(row, 4);
            auto found = std::find_if(skills.begin(), skills.end(), [&](const EmployeeSkill& skill) {
                return skill.Type == *dto.ProgressType;
            });
            // A copy, not a reference: its figures and borders feed updated, which then replaces
            // the found element. A type not yet in the list starts from the default figures.
            const EmployeeSkill current = found != skills.end() ? *found : EmployeeSkill{};
            // The constructor takes the value before the begin multiplier, the reverse of the
            // sheet. A row with only 1.5 in column 2 sets the current multiplier to 1.5 and keeps
            // the begin multiplier, both costs and the level borders.
            EmployeeSkill updated(
                *dto.ProgressType, dto.Value.value_or(current.CurrentMultiplier()),
                dto.BeginMultiplier.value_or(current.BeginMultiplier()),
                dto.BeginCost.value_or(current.BeginCost()),
                dto.CostPerLevel.value_or(current.CostPerLevel()),
                std::vector<LevelBorder>(current.Borders().begin(), current.Borders().end()));
            if (found != skills.end()) {
                *found = std::move(updated);
            } else {
                skills.push_back(std::move(updated));
            }
        }
        WriteField("EmployeeProgressHandler", "_skills", engine::ToJsonText(skills));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "EmployeesParseHandler"; }
};

/// Old-style equipment properties: id, begin cost, cost per level; properties not on the sheet stay.
class EquipmentPropertiesParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        auto handler =
            engine::FromJsonText<EquipmentPropertyHandler>(Target("EquipmentPropertyHandler").FieldJson())
                .value_or(EquipmentPropertyHandler{});
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            EquipmentPropertyParseDTO dto{row.GetRaw(0), OptionalLong(row, 1), OptionalFloat(row, 2)};
            EquipmentPropertyOld* property = handler.Find(*dto.ID);
            if (property == nullptr) {
                handler.Wrappers().emplace_back(
                    EquipmentPropertyOld(*dto.ID, EquipmentPropertyOld::PropertyType::WorkPlaceSpecial, ""));
                // Points at the entry just added, so it must come after emplace_back; the two
                // assignments below then serve old and new entries alike.
                property = &handler.Wrappers().back().Property;
            }
            // A cost of 0 on the sheet is written, since the test is for presence and not for the
            // number; an empty cell keeps the old cost.
            if (dto.BeginCost) property->_beginCost = *dto.BeginCost;
            if (dto.CostPerLevel) property->_costPerLevel = *dto.CostPerLevel;
        }
        WriteField("EquipmentPropertyHandler", "_properties", engine::ToJsonText(handler.Wrappers()));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override {
        return "EquipmentPropertiesParseHandler";
    }
};

/// Equipment prices: id, coins, gems.
class EquipmentPricesParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;

protected:
    void OnLoaded(BalanceTable& table) override {
        std::vector<EquipmentPriceDTO> prices;
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            prices.push_back({row.GetRaw(0), row.GetLong(1), row.GetLong(2)});
        }
        // This list is built from the sheet alone; nothing is merged in from the asset, as the
        // properties handler above does.
        WriteField("EquipmentPricesHandler", "_collection", engine::ToJsonText(prices));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "EquipmentPricesParseHandler"; }
};

/// Area prices: the sheet's area code, coins.
class AreaCostsParseHandler final : public BalanceParseHandler {
public:
    // Holds a reference to the dictionary, so codes registered during the import land in the
    // caller's object, which must outlive the handler.
    AreaCostsParseHandler(GoogleSheetSetup setup, ParseDictionary<std::string>& codes)
        : BalanceParseHandler(std::move(setup)), _codes(codes) {}

protected:
    void OnLoaded(BalanceTable& table) override {
        std::vector<CostWrapper> costs;
        for (auto& row : table.Rows) {
            if (!HasKey(row)) continue;
            const std::string code = row.GetRaw(0);
            // Registering comes before the lookup, so a new code is recorded even when its cost is
            // left out below. Once the dictionary holds an area id for it, a later import includes
            // the cost.
            _codes.TryRegisterNew(code);
            const std::string area = _codes[code];
            if (area.empty()) {
                engine::log::Warning("Area code {} has no area id yet; its cost is left out", code);
                continue;
            }
            costs.emplace_back(area, row.GetLong(1));
        }
        WriteField("AreasCostsHandler", "_costWrappers", engine::ToJsonText(costs));
    }
    [[nodiscard]] std::string_view AssetTypeName() const override { return "AreaCostsParseHandler"; }

private:
    ParseDictionary<std::string>& _codes;
};

}  // namespace

const ParseDictionary<WorkType>& WorkTypes() {
    static const ParseDictionary<WorkType> codes = {
        {"мнк", WorkType::Manicure},  {"пдк", WorkType::Pedicure},      {"пркм", WorkType::Haircut},
        {"взж", WorkType::Makeup},    {"дпл", WorkType::Depilation},    {"саун", WorkType::Sauna},
        {"мссж", WorkType::Massage},  {"гдрв", WorkType::Hydromassage}, {"солр", WorkType::Solarium},
        {"обрт", WorkType::Wrapping}, {"плнг", WorkType::Pilling},
    };
    return codes;
}

// A null entry counts as missing. Throwing here ends the import, since Run catches it and returns
// the text as its error.
IDesignAsset& BalanceParseHandler::Target(std::string_view name) const {
    if (_assets != nullptr) {
        if (const auto found = _assets->find(name); found != _assets->end() && found->second)
            return *found->second;
    }
    throw std::runtime_error("the import has no asset " + std::string(name));
}

// Wraps the list as one-field JSON: field _borders with [0,100] becomes {"_borders":[0,100]}. The
// field name goes in as it is, so it must need no escaping. Both a missing asset and a refused
// write throw; an empty list returns before the asset is looked up.
void BalanceParseHandler::WriteField(std::string_view asset, std::string_view field,
                                     const std::string& json) const {
    if (json == "[]") {
        // An empty or unpublished page must not wipe the designers' data.
        engine::log::Warning("{}: the sheet has no rows; {} keeps its {}", AssetTypeName(), asset, field);
        return;
    }
    std::string error;
    const std::string fields = "{\"" + std::string(field) + "\":" + json + "}";
    if (!Target(asset).OverwriteFields(fields, &error)) {
        throw std::runtime_error(std::string(asset) + " does not take the sheet: " + error);
    }
}

void TablesInfoParseHandler::OnLoaded(BalanceTable& table) {
    _tables.clear();
    for (auto& row : table.Rows) {
        // The key is in column 1 here, because column 0 holds a flag; HasKey would test the wrong
        // cell.
        if (row.GetRaw(1).empty()) continue;
        _tables.push_back({row.GetBool(0), row.GetRaw(1), row.GetRaw(2), row.GetRaw(3), row.GetRaw(4)});
    }
}

std::vector<TableInfo> TablesInfoParseHandler::ParsedTables() const {
    std::vector<TableInfo> parsed;
    for (const auto& table : _tables) {
        if (table.IsParsed) parsed.push_back(table);
    }
    return parsed;
}

// Members are initialised in declaration order, so _settings must stay declared before _tables,
// which reads it. Reading the parameter in the body instead would see a moved-from object.
BalanceParser::BalanceParser(BalanceParserSettings settings, DesignAssets assets,
                             BalanceSnapshotsContainer& snapshots)
    : _settings(std::move(settings)),
      _assets(std::move(assets)),
      _snapshots(snapshots),
      _tables(_settings._tables) {
    _handlers.push_back(std::make_unique<FormulasParseHandler>(_settings._formulas));
    _handlers.push_back(std::make_unique<LevelsParseHandler>(_settings._levels));
    _handlers.push_back(std::make_unique<MigrationParseHandler>(_settings._migration));
    _handlers.push_back(std::make_unique<EmployeesParseHandler>(_settings._employees));
    _handlers.push_back(std::make_unique<EquipmentPropertiesParseHandler>(_settings._equipmentProperties));
    _handlers.push_back(std::make_unique<EquipmentPricesParseHandler>(_settings._equipmentPrices));
    // Passes the dictionary inside _settings, so newly met codes are kept in this parser's
    // settings.
    _handlers.push_back(std::make_unique<AreaCostsParseHandler>(_settings._areaCosts, _settings._areaCodes));
    // The handlers keep the address of _assets, so the map must stay in place while they are in
    // use.
    for (auto& handler : _handlers) handler->SetTargets(&_assets);
}

BalanceParser::~BalanceParser() = default;

// Returns false with error set on the first failure; _imported then lists the tables finished
// before it. On success error is left untouched.
bool BalanceParser::Run(GoogleSheetLoader& loader, std::string& error) {
    _imported.clear();
    if (_settings._tables._pageID.empty()) {
        error = "the settings name no page for the table list";
        return false;
    }
    std::vector<IDesignAsset*> targets;
    for (const auto& [name, asset] : _assets) targets.push_back(asset);
    _snapshots.SetTargets(targets);
    try {
        // The list comes from its own document; the pages after it come from the document named by
        // each table's Id.
        if (auto listed = _tables.Load(loader, _settings._tablesDocument); !listed.ok) {
            error = "the table list: " + listed.error;
            return false;
        }
        for (const TableInfo& table : _tables.ParsedTables()) {
            for (auto& handler : _handlers) {
                // A page the settings do not name is not part of this import.
                if (handler->Setup()._pageID.empty() || handler->SkipTable(table)) continue;
                if (auto page = handler->Load(loader, table.Id); !page.ok) {
                    error = table.Name + ": " + page.error;
                    return false;
                }
            }
            // Reached only when the pages wanted from this table have loaded, so _imported never
            // lists a half-read table. It must stay ahead of the next table, which writes to the
            // same assets.
            _snapshots.OnParsed(table.Name, table.AbGroup);
            _imported.push_back(table);
        }
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

}  // namespace veloria
