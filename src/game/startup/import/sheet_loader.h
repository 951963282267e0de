#pragma once

#include "game/startup/import/balance_table.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace platform {
class ITransport;
}

namespace veloria {

/// One published page of a balance spreadsheet.
struct GoogleSheetSetup {
    std::string _pageID;
    /// Heading rows to drop; -1 drops none.
    std::int32_t FirstRowIndex = -1;
    /// Columns to keep; -1 keeps all.
    std::int32_t ColumnsCount = -1;

    /// The page's CSV address under `host` (ending in "/"); empty without a page id.
    [[nodiscard]] std::string GetLink(const std::string& documentId, const std::string& host) const;
};
BOOST_DESCRIBE_STRUCT(GoogleSheetSetup, (), (_pageID, FirstRowIndex, ColumnsCount))

/// Where the sheets are published, and the browser headers that a plain client sends.
struct SheetHostSettings {
    std::string host = "https://docs.google.com/";
    std::map<std::string, std::string> browserHeaders = {
        {"User-Agent", "Mozilla/5.0 (Windows NT 6.2; WOW64; rv:22.0) Gecko/20100101 Firefox/22.0"},
        {"DNT", "1"},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Encoding", "deflate"},
        {"Accept-Language", "en-US,en;q=0.5"},
    };
    std::chrono::milliseconds timeLimit{30000};
};

/// The result of one download: the bytes, or why there are none.
struct DownloadResult {
    bool ok = false;
    std::string body;
    std::string error;
};

/// A web client with fixed request headers and, when asked, a cookie container that every response adds to.
class WebClient {
public:
    WebClient(platform::ITransport& transport, std::map<std::string, std::string> headers, bool keepCookies,
              std::chrono::milliseconds timeLimit);

    /// GETs the address; a status outside 2xx fails.
    DownloadResult Download(const std::string& address);
    [[nodiscard]] const std::map<std::string, std::string>& Headers() const { return _headers; }
    [[nodiscard]] const std::map<std::string, std::string>& Cookies() const { return _cookies; }

private:
    platform::ITransport& _transport;
    std::map<std::string, std::string> _headers;
    bool _keepCookies;
    std::chrono::milliseconds _timeLimit;
    std::map<std::string, std::string> _cookies;
};

/// A web client with its own cookie container: every request sends the cookies that earlier responses set.
class WebClientEx final : public WebClient {
public:
    WebClientEx(platform::ITransport& transport, std::chrono::milliseconds timeLimit)
        : WebClient(transport, {}, /*keepCookies=*/true, timeLimit) {}
};

/// Downloads published sheet pages as tables.
class GoogleSheetLoader {
public:
    GoogleSheetLoader(platform::ITransport& transport, SheetHostSettings settings);

    /// The page as a table with its heading rows and extra columns dropped. An empty link logs an error and
    /// gives an empty table; a failed download fails with its error.
    DownloadResult DownloadTable(const std::string& documentId, const GoogleSheetSetup& setup,
                                 BalanceTable& table);
    DownloadResult DownloadTable(const std::string& link, BalanceTable& table);

    /// The bytes read as UTF-8 CSV.
    [[nodiscard]] static BalanceTable ByteArrayToTable(const std::string& bytes) {
        return BalanceTable(bytes);
    }
    /// A client that presents itself as a browser, without cookies.
    [[nodiscard]] WebClient CreateWebClient() const;

private:
    platform::ITransport& _transport;
    SheetHostSettings _settings;
    WebClientEx _client;
};

}  // namespace veloria
