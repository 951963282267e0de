#pragma once

namespace veloria {

/// Whether a big event runs now: features that pay event tickets ask before they offer them.
class IBigEventActivity {
public:
    virtual ~IBigEventActivity() = default;
    [[nodiscard]] virtual bool HasActiveEvent() const = 0;
};

}  // namespace veloria
