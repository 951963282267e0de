#pragma once

#include <string_view>

namespace engine {

class Node;

/// Copies templates into a running scene the way scene files use them: references bound by id, texts
/// translated, and every component injected by the container of the scene it lands in. The game provides it
/// on the runtime.
class ITemplateInstantiator {
public:
    virtual ~ITemplateInstantiator() = default;
    /// A new copy of the template ("ui/text_popup") under `parent`; null, with the reason logged, when it
    /// cannot be built.
    virtual Node* Instantiate(std::string_view templateName, Node& parent) = 0;
};

}  // namespace engine
