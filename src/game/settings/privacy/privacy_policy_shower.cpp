/*
 * Shows a downloaded web page as plain text. Show resets the viewer and starts Download, which
 * waits for the reply, turns the HTML into paragraphs with PageText and swaps the text in while
 * the page is transparent. A failed download puts its error in the same label. Each Show replaces
 * the cancellation source, so Close and a later Show stop the download that is current at that
 * moment.
 */
#include "game/settings/privacy/privacy_policy_shower.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/button_action.h"
#include "platform/web_client.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <regex>

namespace veloria {

VELORIA_COMPONENT(PrivacyPolicyShower);

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the search would match everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Trims each line, joins neighbouring lines with a space and turns a run of blank lines into one
// paragraph break: "a\nb\n\n\nc" becomes "a b\n\nc". Blank lines at the start and end leave
// nothing behind.
std::string Tidy(const std::string& text) {
    std::string out;
    int blank = 0;
    std::size_t start = 0;
    // `start` may equal the size: that is the empty line after a final newline, or the one line of
    // an empty text. The next step goes past the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        if (line.empty()) {
            ++blank;
        } else {
            if (!out.empty()) out += blank > 0 ? "\n\n" : " ";
            out += line;
            blank = 0;
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

// The order of the steps matters: headings go while their tags can still be found, and block ends
// become breaks before the remaining tags are dropped. "<h1>T</h1><p>One</p><p>Two</p>" ends as
// "One\n\nTwo". Entities other than the ones replaced below stay as written.
std::string PrivacyPolicyShower::PageText(std::string_view html, std::string_view helpAddress) {
    static const std::regex kTag("<[^>]*>");
    // The page's own title and main heading repeat the name that the viewer's ribbon already shows.
    static const std::regex kHead("<(head|h1)[\\s>][\\s\\S]*?</\\1>", std::regex::icase);
    // Block ends become paragraph breaks before the tags go, so the text keeps the page's paragraphs.
    static const std::regex kBlockEnd("</(p|h[1-6]|li|div|title)>|<br\\s*/?>", std::regex::icase);
    // The pattern asks for a space or ">" after the name, so "<header>" is not taken for "<head>".
    std::string text = std::regex_replace(std::string(html), kHead, "");
    text = std::regex_replace(text, kBlockEnd, "\n\n");
    text = std::regex_replace(text, kTag, "");
    ReplaceAll(text, "&quot;", "\"");
    ReplaceAll(text, "[email&#160;protected]", helpAddress);
    return Tidy(text);
}

void PrivacyPolicyShower::OnCreate() {
    if (_page) {
        _canvasGroup = _page->GetNode().GetComponent<engine::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = &_page->GetNode().AddComponent<engine::CanvasGroup>();
    }
    if (_closeButton) ButtonAction::Set(*_closeButton, [this] { Close(); });
    ShowPage(false);
}

// The canvas and the children are switched together, but IsShown reads the canvas alone, so a node
// without one reports itself as not shown.
void PrivacyPolicyShower::ShowPage(bool shown) {
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
    for (const auto& child : GetNode().Children()) child->SetActive(shown);
}

bool PrivacyPolicyShower::IsShown() const {
    auto* canvas = GetNode().GetComponent<engine::Canvas>();
    return canvas && canvas->Enabled();
}

const std::string& PrivacyPolicyShower::ShownText() const {
    static const std::string kNone;
    return _text ? _text->PlainText() : kNone;
}

void PrivacyPolicyShower::Show(std::string address, bool isPrivacy) {
    ShowPage(true);
    if (_title) _title->GetNode().SetActive(isPrivacy);
    if (_termsTitle) _termsTitle->GetNode().SetActive(!isPrivacy);
    if (_text) _text->SetText("");
    _url = std::move(address);
    // Stops a page that is still loading, so its text cannot replace this one; the new task then
    // gets a token from a fresh source.
    _download.Cancel();
    _download = engine::CancellationSource();
    StartTask(Download(_download.Token()));
}

void PrivacyPolicyShower::Close() {
    _download.Cancel();
    ShowPage(false);
}

engine::Task<> PrivacyPolicyShower::Download(engine::CancellationToken token) {
    // Shared with the reply's callback, which can then store its answer even after this task has
    // been cancelled.
    auto response = std::make_shared<std::optional<platform::WebResponse>>();
    if (_web) {
        const bool absolute = _url.starts_with("https://") || _url.starts_with("http://");
        _web->Get(absolute ? _url : _web->FunctionAddress(_url), {},
                  [response](const platform::WebResponse& r) { *response = r; });
    } else {
        *response = platform::WebResponse{.error = "no web client"};
    }
    // Without a web client the response is already filled in, so the wait is met and the error is
    // shown like any other.
    co_await engine::WaitUntil([response] { return response->has_value(); }, token);
    const auto& answer = **response;
    std::string shown;
    if (answer.Ok()) {
        engine::log::Info("Page {}: {} bytes", _url, answer.body.size());
        shown = PageText(answer.body, _helpAddress);
    } else {
        // The client's own message comes first; a 404 without one reads "Error 404".
        shown = answer.error.empty() ? fmt::format("Error {}", answer.status) : answer.error;
    }
    // The text is set between two frames at zero alpha, so the change of layout is not seen.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    co_await engine::NextFrame(token);
    if (_text) _text->SetText(shown);
    co_await engine::NextFrame(token);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

}  // namespace veloria
