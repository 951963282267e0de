#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// Graphics named in markup as a comma-separated list of child node names ("Fill,Icon,Caption"), found
/// under the owner's node at first use; the owner's own graphic when the list is empty.
class GraphicList {
public:
    void SetNames(std::string_view names) { _names = std::string(names); }
    void Set(std::vector<engine::Graphic*> graphics) {
        _graphics = std::move(graphics);
        _resolved = true;
    }
    const std::vector<engine::Graphic*>& Resolve(const engine::Node& owner) {
        if (_resolved) return _graphics;
        _resolved = true;
        std::string_view rest = _names;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (const engine::Node* node = owner.FindDeep(name)) {
                if (auto* graphic = node->GetComponent<engine::Graphic>()) _graphics.push_back(graphic);
            }
        }
        if (_names.empty()) {
            if (auto* own = owner.GetComponent<engine::Graphic>()) _graphics.push_back(own);
        }
        return _graphics;
    }
    void Paint(const engine::Node& owner, const engine::Color& color) {
        for (engine::Graphic* graphic : Resolve(owner)) graphic->SetColor(color);
    }

private:
    std::string _names;
    std::vector<engine::Graphic*> _graphics;
    bool _resolved = false;
};

}  // namespace veloria
