/*
 * Parses XML text with pugixml and copies it into a tree of MarkupElement values that remembers
 * the file and line of each element. ParseMarkup indexes the line starts once, then uses them both
 * for error messages and, through Convert, for every element's place. The result owns its strings,
 * so it outlives the pugixml document.
 */
#include "engine/data/markup.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// Offsets where lines start, so a line number costs a binary search.
std::vector<std::size_t> LineStarts(std::string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

int LineAt(const std::vector<std::size_t>& starts, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto it = std::upper_bound(starts.begin(), starts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - starts.begin());
}

MarkupElement Convert(const pugi::xml_node& node, const std::vector<std::size_t>& starts,
                      const std::string& file) {
    MarkupElement element;
    element.tag = node.name();
    element.place = {file, LineAt(starts, node.offset_debug())};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        // Only child elements are kept; text and comments between them are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, starts, file));
    }
    return element;
}

}  // namespace

const std::string* MarkupElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::optional<MarkupElement> ParseMarkup(std::string_view text, std::string_view fileName,
                                         std::string* error) {
    pugi::xml_document document;
    // Fixing the encoding to UTF-8 avoids a conversion, so pugixml's offsets match the bytes that
    // LineStarts counts.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    const auto starts = LineStarts(text);
    if (!result) {
        if (error)
            *error = std::string(fileName) + ":" + std::to_string(LineAt(starts, result.offset)) + ": " +
                     result.description();
        return std::nullopt;
    }
    const auto root = document.document_element();
    if (!root) {
        if (error) *error = std::string(fileName) + ":1: no element";
        return std::nullopt;
    }
    return Convert(root, starts, std::string(fileName));
}

}  // namespace engine
