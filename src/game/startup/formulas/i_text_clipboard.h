#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// The system clipboard, as the formula editor uses it to move formula sets in and out of the game.
class ITextClipboard {
public:
    virtual ~ITextClipboard() = default;
    [[nodiscard]] virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace veloria
