#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veloria {

struct StartupServices;

/// One step of the start-up chain: it either hands on to the next step or reports its failure through
/// `OnFailedCORS`, which stops the chain.
class ResponsibilityBase : public engine::Owner {
public:
    explicit ResponsibilityBase(StartupServices& services, std::function<void()> onSuccess = {})
        : _services(services), _onSuccess(std::move(onSuccess)) {}

    void SetNextHandler(ResponsibilityBase* next) { _nextHandler = next; }
    virtual void Handle() = 0;
    /// For the log.
    [[nodiscard]] virtual std::string_view Name() const = 0;

    [[nodiscard]] const std::string& ErrorMessage() const { return _errorMessage; }
    [[nodiscard]] bool IsSucceed() const { return _isSucceed; }
    /// The failure put up a notice of its own, which stands instead of the general one.
    [[nodiscard]] bool ShowedOwnNotice() const { return _showedOwnNotice; }

protected:
    /// What a failure reports besides its text.
    struct Failure {
        std::string_view errorKey;
        /// The "cors_fail" values; none sends no event.
        std::optional<std::string> analyticsMessage;
        bool analyticsLast = false;
        /// Runs first (the version check's own notice).
        std::function<void()> before;
    };

    void OnSuccess();
    void OnFail(Failure failure);
    [[nodiscard]] virtual std::string_view AnalyticsName() const { return {}; }
    StartupServices& Services() { return _services; }

private:
    void SendAnalytics(const std::string& message) const;

    StartupServices& _services;
    ResponsibilityBase* _nextHandler = nullptr;
    std::function<void()> _onSuccess;
    std::string _errorMessage;
    bool _isSucceed = false;
    bool _showedOwnNotice = false;
};

}  // namespace veloria
