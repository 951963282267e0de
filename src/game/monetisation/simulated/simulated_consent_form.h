#pragma once

#include "game/framework/windows/popup_window.h"
#include "platform/consent.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>

namespace veloria {

/// The consent form of the simulated advertising: personalised or general adverts, the stored choice marked,
/// and a plain note that no advert is real and nothing leaves the device. Closing it keeps the choice as it
/// was.
class SimulatedConsentForm : public PopupWindow, public platform::IConsentForm {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "SimulatedConsentForm"; }

    void Open(std::optional<bool> current, std::function<void(std::optional<bool>)> answer) override;
    void Close() override;
    void Hide() override;
    using PopupWindow::Open;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Answer(std::optional<bool> personalised);

    std::function<void(std::optional<bool>)> _answer;
    engine::Button* _personalisedButton = nullptr;
    engine::Button* _generalButton = nullptr;
    engine::RectTransform* _personalisedMark = nullptr;
    engine::RectTransform* _generalMark = nullptr;

    BOOST_DESCRIBE_CLASS(SimulatedConsentForm, (PopupWindow), (), (),
                         (_personalisedButton, _generalButton, _personalisedMark, _generalMark))
};

}  // namespace veloria
