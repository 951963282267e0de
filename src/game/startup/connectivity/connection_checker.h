#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tween/tween.h"
#include "game/framework/seams/i_connection_checker.h"

#include <boost/describe/class.hpp>

#include <chrono>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
namespace platform {
class IWebClient;
}

namespace veloria {

class InGameToastMessage;

/// The backend probe and the program's one blocking notice: a lost connection, which probes until the
/// backend answers, or a message with one confirm button. It draws above the loading screen and the wait
/// overlay.
class ConnectionChecker final : public engine::Component, public IConnectionChecker {
public:
    /// How long one probe may take; a probe that runs out counts as offline.
    static constexpr std::chrono::milliseconds kProbeLimit{8000};

    void Inject(platform::IWebClient& web, InGameToastMessage& toast);
    /// The panel that registered first, while it lives.
    [[nodiscard]] static ConnectionChecker* Instance();

    engine::Task<bool> CheckConnection(engine::CancellationToken token) override;
    void ShowNotification(std::function<void()> onConfirm,
                          std::function<void()> onConnectionRestored) override;
    void ShowCustomNotification(const std::string& localizationKey, std::function<void()> onConfirm) override;
    void HideNotification() override;
    [[nodiscard]] bool IsHidden() const override { return _isHidden; }
    /// The connection-lost notice is the one showing.
    [[nodiscard]] bool ShowsConnectionLost() const { return !_isHidden && _connectionLost; }
    [[nodiscard]] const char* TypeName() const override { return "ConnectionChecker"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Open(bool connectionLost, const std::string& text, std::function<void()> onConfirm);
    engine::Task<> ProbeUntilOnline(engine::CancellationToken token);
    void RunRestored();

    platform::IWebClient* _web = nullptr;
    engine::Ref<InGameToastMessage> _toast;
    engine::RectTransform* _rt = nullptr;
    engine::RectTransform* _window = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Image* _internetIcon = nullptr;
    engine::Image* _errorIcon = nullptr;
    engine::Label* _text = nullptr;
    std::function<void()> _onRestored;
    engine::CancellationSource _loopCts;
    engine::Tween _tween;
    bool _isHidden = true;
    bool _connectionLost = false;

    BOOST_DESCRIBE_CLASS(ConnectionChecker, (), (), (),
                         (_rt, _window, _confirmButton, _internetIcon, _errorIcon, _text))
};

}  // namespace veloria
