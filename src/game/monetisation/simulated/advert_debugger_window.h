#pragma once

#include "engine/scene/component.h"
#include "game/framework/windows/popup_window.h"
#include "platform/adverts.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>

namespace engine {
class Label;
}

namespace veloria {

/// One kind of advert on the debugger: its state, its counts, the last error, and buttons to load and show.
class AdvertKindPanel : public engine::Component {
public:
    [[nodiscard]] platform::AdKind Kind() const {
        return _kind == "Interstitial" ? platform::AdKind::Interstitial : platform::AdKind::Rewarded;
    }
    void Show(const platform::AdvertDebugInfo::Kind& info);
    [[nodiscard]] const char* TypeName() const override { return "AdvertKindPanel"; }

protected:
    void OnCreate() override;

private:
    std::string _kind = "Rewarded";
    engine::RectTransform* _idle = nullptr;
    engine::RectTransform* _loading = nullptr;
    engine::RectTransform* _loaded = nullptr;
    engine::RectTransform* _showing = nullptr;
    engine::Label* _loads = nullptr;
    engine::Label* _fills = nullptr;
    engine::Label* _failures = nullptr;
    engine::Label* _shows = nullptr;
    engine::Label* _expiries = nullptr;
    engine::Label* _revenue = nullptr;
    engine::Label* _lastError = nullptr;
    engine::Button* _loadButton = nullptr;
    engine::Button* _showButton = nullptr;

    BOOST_DESCRIBE_CLASS(AdvertKindPanel, (), (), (),
                         (_kind, _idle, _loading, _loaded, _showing, _loads, _fills, _failures, _shows,
                          _expiries, _revenue, _lastError, _loadButton, _showButton))
};

/// The small screen that shows what the simulated advertising service is doing: whether it started, what
/// the player consented to, each kind's state and counts, and its latest notifications.
class AdvertDebuggerWindow : public PopupWindow, public engine::Updatable {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "AdvertDebuggerWindow"; }
    void OnUpdate() override;

    static constexpr std::size_t kRecentLines = 6;

private:
    engine::RectTransform* _startedOn = nullptr;
    engine::RectTransform* _startedOff = nullptr;
    engine::RectTransform* _consentOn = nullptr;
    engine::RectTransform* _consentOff = nullptr;
    engine::RectTransform* _consentUnknown = nullptr;
    engine::Label* _recentText = nullptr;

    BOOST_DESCRIBE_CLASS(AdvertDebuggerWindow, (PopupWindow), (), (),
                         (_startedOn, _startedOff, _consentOn, _consentOff, _consentUnknown, _recentText))
};

}  // namespace veloria
