#pragma once

#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/work_type.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/import/balance_asset.h"
#include "game/startup/import/parse_dictionary.h"

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

class BalanceSnapshotsContainer;
class IDesignAsset;

/// One balance table of the designers: a document per A/B group and version.
struct TableInfo {
    bool IsParsed = false;
    std::string Name;
    std::string AbGroup;
    std::string Version;
    /// The published document's id.
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(TableInfo, (), (IsParsed, Name, AbGroup, Version, Id))

// Row records of the sheets; a cell left empty holds no value and changes nothing.
struct EmployeeSkillParseDTO {
    std::optional<veloria::ProgressType> ProgressType;
    std::optional<double> BeginMultiplier;
    std::optional<double> Value;
    std::optional<float> BeginCost;
    std::optional<float> CostPerLevel;
};
struct ServiceDataParseDTO {
    std::optional<std::int64_t> PurchaseCost;
    std::optional<std::int64_t> BeginCost;
    std::optional<float> CostPerLevel;
    std::optional<std::int64_t> StartProfit;
    std::optional<std::int32_t> RequiredLevel;
    std::optional<std::int32_t> RandomWeight;
};
struct EquipmentPropertyParseDTO {
    std::optional<std::string> ID;
    std::optional<std::int64_t> BeginCost;
    std::optional<float> CostPerLevel;
};

/// The service codes of the balance sheets.
[[nodiscard]] const ParseDictionary<WorkType>& WorkTypes();

/// The design assets a parse writes, by asset name.
using DesignAssets = std::map<std::string, IDesignAsset*, std::less<>>;

/// A sheet page whose rows fill some design assets.
class BalanceParseHandler : public BalanceAsset {
public:
    using BalanceAsset::BalanceAsset;
    /// Whether this page is left out of a table.
    [[nodiscard]] virtual bool SkipTable(const TableInfo& /*table*/) const { return false; }
    void SetTargets(DesignAssets* assets) { _assets = assets; }

    /// The target of that name; throws when the import was not given it.
    [[nodiscard]] IDesignAsset& Target(std::string_view name) const;
    /// Replaces one field of a target with the JSON text of a value.
    void WriteField(std::string_view asset, std::string_view field, const std::string& json) const;

private:
    DesignAssets* _assets = nullptr;
};

/// The list of balance tables; only those marked as parsed are imported.
class TablesInfoParseHandler final : public BalanceParseHandler {
public:
    using BalanceParseHandler::BalanceParseHandler;
    [[nodiscard]] std::vector<TableInfo> ParsedTables() const;
    [[nodiscard]] const std::vector<TableInfo>& Tables() const { return _tables; }

protected:
    void OnLoaded(BalanceTable& table) override;
    [[nodiscard]] std::string_view AssetTypeName() const override { return "TablesInfoParseHandler"; }

private:
    std::vector<TableInfo> _tables;
};

/// Settings of one import: the document that lists the tables and the page of every handler.
struct BalanceParserSettings {
    std::string _tablesDocument;
    GoogleSheetSetup _tables;
    GoogleSheetSetup _formulas;
    GoogleSheetSetup _levels;
    GoogleSheetSetup _migration;
    GoogleSheetSetup _employees;
    GoogleSheetSetup _equipmentProperties;
    GoogleSheetSetup _equipmentPrices;
    GoogleSheetSetup _areaCosts;
    GoogleSheetSetup _baffs;
    /// The customer services: prices, unlock levels and weights.
    GoogleSheetSetup _services;
    GoogleSheetSetup _serviceLevels;
    GoogleSheetSetup _serviceWeights;
    /// Prices, build times and order of every purchase, by area.
    GoogleSheetSetup _construction;
    /// The slots of every area and the equipment each accepts.
    GoogleSheetSetup _equipmentSlots;
    /// Whether the slots page also moves each equipment's view templates to the places it may stand.
    bool _parseEquipmentTemplates = true;
    /// Area codes of the sheets to area ids.
    ParseDictionary<std::string> _areaCodes;
    /// Equipment kind codes of the slots page.
    ParseDictionary<EquipmentType> _equipmentTypeCodes;
};
BOOST_DESCRIBE_STRUCT(BalanceParserSettings, (),
                      (_tablesDocument, _tables, _formulas, _levels, _migration, _employees,
                       _equipmentProperties, _equipmentPrices, _areaCosts, _baffs, _services, _serviceLevels,
                       _serviceWeights, _construction, _equipmentSlots, _parseEquipmentTemplates, _areaCodes,
                       _equipmentTypeCodes))

/// The design-time import: reads the table list, parses every page of each table into the design assets
/// and records them as a balance snapshot under the table's name and group.
class BalanceParser {
public:
    BalanceParser(BalanceParserSettings settings, DesignAssets assets, BalanceSnapshotsContainer& snapshots);
    ~BalanceParser();

    /// False, with the reason, when a download fails or a sheet cannot be read; the assets may then hold part
    /// of a table.
    bool Run(GoogleSheetLoader& loader, std::string& error);
    [[nodiscard]] const std::vector<TableInfo>& ImportedTables() const { return _imported; }

private:
    BalanceParserSettings _settings;
    DesignAssets _assets;
    BalanceSnapshotsContainer& _snapshots;
    TablesInfoParseHandler _tables;
    std::vector<std::unique_ptr<BalanceParseHandler>> _handlers;
    std::vector<TableInfo> _imported;
};

}  // namespace veloria
