#pragma once

#include <filesystem>
#include <string>

namespace veloria {

class GoogleSheetLoader;
struct BalanceParserSettings;

/// Imports the published balance into the design files of `designFolder`: each asset the sheets fill and
/// the balance snapshots are written back. On failure nothing is written and `error` says why.
bool ImportBalance(const std::filesystem::path& designFolder, const BalanceParserSettings& settings,
                   GoogleSheetLoader& loader, std::string& error);

}  // namespace veloria
