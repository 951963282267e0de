/*
 * Keeps purchases as Base64 lines in one small file and reads that file again on each call, as no
 * copy of the lines stays in memory. Add and Remove take the raw lines, change that list and hand
 * the whole of it to WriteLines. A line that does not decode passes through both untouched, while
 * Read and Holds leave it out of their results.
 */
#include "game/monetisation/purchases/delayed_purchases_file.h"

#include "engine/core/log.h"
#include "game/framework/helpers/base64.h"
#include "platform/file_writer.h"

#include <algorithm>

namespace veloria {

DelayedPurchasesFile::DelayedPurchasesFile(platform::FileWriter& writer, const std::filesystem::path& folder)
    : _writer(writer), _file(folder / kFileName) {}

// The product id must not hold "@", because DecodeLine splits at the first one. Id "a.b" with
// receipt "r@1" is encoded from "a.b@r@1" and comes back as the same pair.
std::string DelayedPurchasesFile::EncodeLine(const DelayedPurchase& purchase) {
    return Base64Encode(purchase.ProductId + "@" + purchase.Receipt);
}

std::optional<DelayedPurchase> DelayedPurchasesFile::DecodeLine(std::string_view line) {
    const auto text = Base64Decode(line);
    if (!text) return std::nullopt;
    // A receipt may hold "@" itself: only the first one ends the product id.
    const auto at = text->find('@');
    // Both halves must have text: "@r1" has no product id and "a.b@" has no receipt, so neither
    // decodes.
    if (at == std::string::npos || at == 0 || at + 1 == text->size()) return std::nullopt;
    return DelayedPurchase{text->substr(0, at), text->substr(at + 1)};
}

std::vector<std::string> DelayedPurchasesFile::Lines() {
    std::vector<std::string> lines;
    const auto text = _writer.Read(_file);
    if (!text) return lines;
    std::size_t start = 0;
    // With "A\n" the second pass starts at 2, the size of the text; substr allows that and gives
    // an empty line, which is dropped. The next start is 3 and ends the loop.
    while (start <= text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<DelayedPurchase> DelayedPurchasesFile::Read() {
    std::vector<DelayedPurchase> purchases;
    for (const std::string& line : Lines()) {
        if (auto purchase = DecodeLine(line)) {
            purchases.push_back(std::move(*purchase));
        } else {
            engine::log::Error("A line of the delayed purchases in {} does not read; it is kept: {}",
                               _file.string(), line);
        }
    }
    return purchases;
}

bool DelayedPurchasesFile::Holds(const std::string& receipt) {
    return std::ranges::any_of(Read(), [&](const DelayedPurchase& p) { return p.Receipt == receipt; });
}

void DelayedPurchasesFile::Add(const DelayedPurchase& purchase,
                               std::function<void(const platform::FileResult&)> done) {
    auto lines = Lines();
    const std::string line = EncodeLine(purchase);
    // The whole encoded line is compared, so the same receipt under another product id is a line
    // of its own. A line already present is not added twice, but the file is still written and
    // `done` still gets an answer.
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
    WriteLines(lines, std::move(done));
}

void DelayedPurchasesFile::Remove(const std::string& receipt,
                                  std::function<void(const platform::FileResult&)> done) {
    auto lines = Lines();
    const auto before = lines.size();
    std::erase_if(lines, [&](const std::string& line) {
        const auto purchase = DecodeLine(line);
        return purchase && purchase->Receipt == receipt;
    });
    // Nothing matched, so the file is not touched and `done` runs before Remove returns.
    if (lines.size() == before) {
        if (done) done(platform::FileResult{});
        return;
    }
    WriteLines(lines, std::move(done));
}

void DelayedPurchasesFile::WriteLines(const std::vector<std::string>& lines,
                                      std::function<void(const platform::FileResult&)> done) {
    // The path is copied into the callback, so the report does not need this object when the
    // writer answers.
    auto report = [file = _file, done = std::move(done)](const platform::FileResult& result) {
        if (!result.Ok())
            engine::log::Error("The delayed purchases in {} were not written: {}", file.string(),
                               result.error);
        if (done) done(result);
    };
    if (lines.empty()) {
        _writer.Remove(_file, std::move(report));
        return;
    }
    // One purchase is one line without a line break; more are separated by them.
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    _writer.Write(_file, std::move(text), std::move(report), 0600);
}

}  // namespace veloria
