#include "engine/data/markup.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

MarkupElement Convert(const pugi::xml_node& node, std::string_view text, std::string_view file) {
    MarkupElement element;
    element.tag = node.name();
    element.place = {std::string(file), LineAt(text, node.offset_debug())};
    for (const auto& attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, text, file));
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

std::optional<MarkupElement> ParseMarkup(std::string_view text, std::string_view fileName, std::string* error) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        if (error) *error = std::string(fileName) + ":" + std::to_string(LineAt(text, result.offset)) + ": " + result.description();
        return std::nullopt;
    }
    const auto root = document.document_element();
    if (!root) {
        if (error) *error = std::string(fileName) + ":1: no element";
        return std::nullopt;
    }
    return Convert(root, text, fileName);
}

}  // namespace engine
