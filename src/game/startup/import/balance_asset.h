#pragma once

#include "game/startup/import/sheet_loader.h"

#include <string>
#include <string_view>

namespace veloria {

/// A sheet page that fills design data: it downloads its table, keeps it and parses it.
class BalanceAsset {
public:
    explicit BalanceAsset(GoogleSheetSetup setup) : _setup(std::move(setup)) {}
    virtual ~BalanceAsset() = default;

    /// Downloads the page of that document and parses it. A page without an id parses an empty table; a
    /// failed download parses nothing. A parser error is logged and thrown on.
    DownloadResult Load(GoogleSheetLoader& loader, const std::string& documentId);
    /// Parses the table already held.
    void Parse();

    [[nodiscard]] const GoogleSheetSetup& Setup() const { return _setup; }
    BalanceTable Table;

protected:
    virtual void OnLoaded(BalanceTable& table) = 0;
    [[nodiscard]] virtual std::string_view AssetTypeName() const = 0;

private:
    GoogleSheetSetup _setup;
};

}  // namespace veloria
