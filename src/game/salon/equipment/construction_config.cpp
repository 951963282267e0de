/*
 * Looks up prices and build settings in one flat list that mixes items, areas and skin prices,
 * told apart by how their ids are matched. Searches run front to back and the first match wins, so
 * the order of entries matters when ids overlap. Returned pointers point into the list and hold
 * only while it is unchanged.
 */
#include "game/salon/equipment/construction_config.h"

#include "engine/core/log.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

std::string Lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    return Lower(text).find(Lower(part)) != std::string::npos;
}

}  // namespace

const ConstructableConfig* ConstructionConfig::GetConstructionConfig(const std::string& id) const {
    if (ContainsIgnoringCase(id, "area")) {
        // Here the id names the area, not the entry: "area_2" finds the entry whose area is
        // "area_2" and whose own id is "area". Only the test for the word ignores case; both
        // comparisons are exact.
        const auto found =
            std::find_if(_constructables.begin(), _constructables.end(),
                         [&](const ConstructableConfig& c) { return c.Area() == id && c.Id() == "area"; });
        return found == _constructables.end() ? nullptr : &*found;
    }
    const auto found = std::find_if(_constructables.begin(), _constructables.end(),
                                    [&](const ConstructableConfig& c) { return c.Id() == id; });
    if (found != _constructables.end()) return &*found;
    engine::log::Error("{} doesn't have construction config", id);
    return nullptr;
}

std::int64_t ConstructionConfig::GetSkinCost(const std::string& areaId, SkinType type) const {
    const std::string typeName = boost::describe::enum_to_string(type, "");
    // A value without an enumerator has no name, and an empty name would be found in every id,
    // giving the price of an unrelated entry.
    if (typeName.empty()) return 0;
    const auto found =
        std::find_if(_constructables.begin(), _constructables.end(), [&](const ConstructableConfig& c) {
            return c.Area() == areaId && ContainsIgnoringCase(c.Id(), typeName);
        });
    return found == _constructables.end() ? 0 : found->HardCost();
}

std::vector<std::string> ConstructionConfig::GetActualAreasIds() const {
    std::vector<std::string> areas;
    // Areas are listed once each, in the order they first appear.
    for (const ConstructableConfig& c : _constructables)
        if (std::find(areas.begin(), areas.end(), c.Area()) == areas.end()) areas.push_back(c.Area());
    return areas;
}

}  // namespace veloria
