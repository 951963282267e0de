#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FileWriter;
struct FileResult;
}  // namespace platform

namespace veloria {

/// A purchase that completed while the save could not take it: the store id and the receipt.
struct DelayedPurchase {
    std::string ProductId;
    std::string Receipt;

    bool operator==(const DelayedPurchase&) const = default;
};

/// The delayed-purchase file "d.p": one line per purchase, each the Base64 form of "<product id>@<receipt>".
/// A line that does not read is logged and kept, and the others are still replayed.
class DelayedPurchasesFile {
public:
    static constexpr std::string_view kFileName = "d.p";

    DelayedPurchasesFile(platform::FileWriter& writer, const std::filesystem::path& folder);

    /// Every line that reads, in file order.
    [[nodiscard]] std::vector<DelayedPurchase> Read();
    /// Adds one line; `done` gets the writer's answer.
    void Add(const DelayedPurchase& purchase, std::function<void(const platform::FileResult&)> done);
    /// Takes the line of `receipt` away; the file goes when no line is left.
    void Remove(const std::string& receipt, std::function<void(const platform::FileResult&)> done = {});
    [[nodiscard]] bool Holds(const std::string& receipt);

    /// The line of one purchase, and back; none for a line that is not Base64 or has no "@".
    [[nodiscard]] static std::string EncodeLine(const DelayedPurchase& purchase);
    [[nodiscard]] static std::optional<DelayedPurchase> DecodeLine(std::string_view line);

private:
    [[nodiscard]] std::vector<std::string> Lines();
    void WriteLines(const std::vector<std::string>& lines,
                    std::function<void(const platform::FileResult&)> done);

    platform::FileWriter& _writer;
    std::filesystem::path _file;
};

}  // namespace veloria
