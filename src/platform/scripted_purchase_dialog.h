#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/delayed_calls.h"
#include "platform/purchase_dialog.h"
#include "platform/script.h"

namespace platform {

/// A purchase dialog that answers from a script, for tests: each step buys, cancels or never answers, after
/// its delay. With nothing scripted it never answers.
class ScriptedPurchaseDialog : public IPurchaseDialog {
public:
    enum class Answer { Buy, Cancel, Ignore };

    explicit ScriptedPurchaseDialog(engine::Dispatcher& dispatcher) : _calls(dispatcher) {}

    Script<Answer>& Answers() { return _answers; }
    /// The products shown so far, in order.
    [[nodiscard]] const std::vector<std::string>& Opened() const { return _opened; }
    [[nodiscard]] int Closed() const { return _closed; }
    [[nodiscard]] bool IsOpen() const { return _open; }

    void Open(const Product& product, std::function<void(bool buy)> answer) override;
    void Close() override;

private:
    Script<Answer> _answers;
    DelayedCalls _calls;
    std::vector<std::string> _opened;
    int _closed = 0;
    bool _open = false;
    DelayedCalls::Id _pending = 0;
};

}  // namespace platform
