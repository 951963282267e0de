#pragma once

#include <optional>
#include <vector>

#include "platform/consent.h"
#include "platform/delayed_calls.h"
#include "platform/script.h"

namespace platform {

/// A consent form for tests: each step accepts, declines, closes without a choice or never answers, after
/// its delay. With nothing scripted it never answers.
class ScriptedConsentForm : public IConsentForm {
public:
    enum class Answer { Accept, Decline, Dismiss, Ignore };

    explicit ScriptedConsentForm(engine::Dispatcher& dispatcher) : _calls(dispatcher) {}

    Script<Answer>& Answers() { return _answers; }
    /// The stored choice each opening showed, in order.
    [[nodiscard]] const std::vector<std::optional<bool>>& Opened() const { return _opened; }
    [[nodiscard]] int Closed() const { return _closed; }

    void Open(std::optional<bool> current, std::function<void(std::optional<bool>)> answer) override;
    void Close() override;

private:
    Script<Answer> _answers;
    DelayedCalls _calls;
    std::vector<std::optional<bool>> _opened;
    int _closed = 0;
    DelayedCalls::Id _pending = 0;
};

}  // namespace platform
