#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace veloria {

class EquipmentView;

/// Adds the view of a class that has behaviour of its own (the stations, the cash register, the seats, the
/// tips cabinet) to the node; null for every other class.
EquipmentView* AddStationView(engine::Node& node, std::string_view viewClass);

}  // namespace veloria
