/*
 * Fetches published sheet pages over the transport and hands them on as a BalanceTable.
 * GoogleSheetLoader builds the link from the page's setup, sends it through its own cookie-keeping
 * client, parses the body and then cuts heading rows and surplus columns. Refusals, transport
 * errors and bad statuses come back in DownloadResult. The transport is held by reference, so it
 * must outlive the loader and the clients it creates.
 */
#include "game/startup/import/sheet_loader.h"

#include "engine/core/log.h"
#include "platform/http_transport.h"
#include "platform/transport.h"

namespace veloria {

std::string GoogleSheetSetup::GetLink(const std::string& documentId, const std::string& host) const {
    if (_pageID.empty()) return {};
    return host + "spreadsheets/d/e/" + documentId + "/pub?gid=" + _pageID + "&single=true&output=csv";
}

WebClient::WebClient(platform::ITransport& transport, std::map<std::string, std::string> headers,
                     bool keepCookies, std::chrono::milliseconds timeLimit)
    : _transport(transport), _headers(std::move(headers)), _keepCookies(keepCookies), _timeLimit(timeLimit) {}

DownloadResult WebClient::Download(const std::string& address) {
    // Checked before a request is built, so a refused address never reaches the transport.
    if (!platform::IsAllowedAddress(address)) return {false, {}, "refused address " + address};
    backend::Request request;
    request.path = address;
    request.headers = _headers;
    if (_keepCookies && !_cookies.empty()) {
        std::string cookies;
        for (const auto& [name, value] : _cookies)
            cookies += (cookies.empty() ? "" : "; ") + name + "=" + value;
        request.headers["Cookie"] = cookies;
    }
    const platform::WireReply reply = _transport.Send(request, _timeLimit, nullptr);
    // Runs before the status is checked, so an error reply can set a cookie too. Only the part
    // before the first semicolon is kept: "sid=42; Path=/" stores 42 under sid. A pair without a
    // name is ignored.
    if (_keepCookies) {
        if (const auto found = reply.response.headers.find("set-cookie");
            found != reply.response.headers.end()) {
            const std::string pair = found->second.substr(0, found->second.find(';'));
            if (const auto equals = pair.find('='); equals != std::string::npos && equals > 0) {
                _cookies[pair.substr(0, equals)] = pair.substr(equals + 1);
            }
        }
    }
    if (reply.delivery != platform::Delivery::Answered) return {false, {}, reply.error};
    if (!reply.Ok())
        return {false, {}, "status " + std::to_string(reply.response.status) + " from " + address};
    return {true, reply.response.body, {}};
}

// The client takes its time limit from _settings, not from the moved-from parameter; this relies
// on _settings being declared before _client.
GoogleSheetLoader::GoogleSheetLoader(platform::ITransport& transport, SheetHostSettings settings)
    : _transport(transport), _settings(std::move(settings)), _client(transport, _settings.timeLimit) {}

// The table is emptied first, so a failed download never leaves old rows in it. An empty link
// still returns ok, and the caller sees only an empty table.
DownloadResult GoogleSheetLoader::DownloadTable(const std::string& documentId, const GoogleSheetSetup& setup,
                                                BalanceTable& table) {
    table = {};
    const std::string link = setup.GetLink(documentId, _settings.host);
    if (link.empty()) {
        engine::log::Error("Cannot get balance table, link is empty (probably page id is not specified)");
        return {true, {}, {}};
    }
    DownloadResult result = DownloadTable(link, table);
    if (!result.ok) return result;
    // FirstRowIndex is used as a count: 2 drops rows 0 and 1, while 0 and -1 drop nothing.
    if (setup.FirstRowIndex > 0) table.RemoveHeaderRows(static_cast<std::size_t>(setup.FirstRowIndex));
    if (setup.ColumnsCount > 0) table.RemoveColumns(static_cast<std::size_t>(setup.ColumnsCount));
    return result;
}

DownloadResult GoogleSheetLoader::DownloadTable(const std::string& link, BalanceTable& table) {
    table = {};
    if (link.empty()) {
        engine::log::Error("Cannot get balance table, link is empty");
        return {true, {}, {}};
    }
    DownloadResult result = _client.Download(link);
    if (result.ok) table = ByteArrayToTable(result.body);
    return result;
}

// Each client made here is independent of _client and shares none of its cookies.
WebClient GoogleSheetLoader::CreateWebClient() const {
    return WebClient(_transport, _settings.browserHeaders, /*keepCookies=*/false, _settings.timeLimit);
}

}  // namespace veloria
