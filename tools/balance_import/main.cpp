// veloria-balance-import: fills the design files from the published balance sheets.
//   veloria-balance-import --settings content/design/BalanceParser.json --design content/design
#include "game/devtools/balance/balance_import.h"
#include "game/devtools/balance/balance_parser.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/import/sheet_loader.h"
#include "platform/http_transport.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Runs one import from the command line: the options are parsed first, then the settings file is
// loaded, and only then are the transport and loader built and handed to ImportBalance with the
// design folder. Errors go to stderr, and the exit code tells the stages apart: 2 when the
// settings do not load, 1 when the import fails, 0 on success.
int main(int argc, char** argv) {
    CLI::App app("Fills the design files from the published balance sheets");
    std::string settingsFile;
    std::string designFolder = "content/design";
    veloria::SheetHostSettings host;
    app.add_option("--settings", settingsFile, "the import's pages (a BalanceParser JSON file)")->required();
    app.add_option("--design", designFolder, "the folder of the design files");
    // Without this option the host keeps the default that SheetHostSettings gives it.
    app.add_option("--host", host.host, "where the sheets are published, ending in /");
    CLI11_PARSE(app, argc, argv);

    veloria::BalanceParserSettings settings;
    std::string error;
    if (!veloria::LoadDesignAsset(settingsFile, settings, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    platform::HttpTransport transport;
    veloria::GoogleSheetLoader loader(transport, host);
    if (!veloria::ImportBalance(designFolder, settings, loader, error)) {
        std::fprintf(stderr, "import failed: %s\n", error.c_str());
        return 1;
    }
    std::printf("balance imported into %s\n", designFolder.c_str());
    return 0;
}
