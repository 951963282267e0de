#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where something was written, for error messages: "content/templates/ui/shop.xml:12".
struct SourcePlace {
    std::string file;
    int line = 0;
    [[nodiscard]] std::string Text() const { return file + ":" + std::to_string(line); }
};

/// One element of a scene or template file, parsed once and instantiated many times.
struct MarkupElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  ///< in file order
    std::vector<MarkupElement> children;
    SourcePlace place;

    [[nodiscard]] const std::string* Attribute(std::string_view name) const;
};

/// Reads XML text into elements. A syntax error gives nothing and "file:line: reason" in `error`.
[[nodiscard]] std::optional<MarkupElement> ParseMarkup(std::string_view text, std::string_view fileName,
                                                       std::string* error);

}  // namespace engine
