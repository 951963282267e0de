#pragma once

#include <functional>

#include "platform/store.h"

namespace platform {

/// The view of the store's buy-or-cancel card. It blocks the game's input while open and says plainly that
/// the store is simulated and moves no money.
class IPurchaseDialog {
public:
    virtual ~IPurchaseDialog() = default;
    /// Shows the card for `product`; the view calls `answer` once, true for buy and false for cancel.
    virtual void Open(const Product& product, std::function<void(bool buy)> answer) = 0;
    /// Takes the card away without an answer, when the request ran out of time.
    virtual void Close() = 0;
};

}  // namespace platform
