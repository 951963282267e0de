#pragma once

#include "game/monetisation/simulated/one_answer_popup.h"
#include "platform/consent.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace veloria {

/// The consent form of the simulated advertising: personalised or general adverts, the stored choice marked,
/// and a plain note that no advert is real and nothing leaves the device. Closing it keeps the choice as it
/// was.
class SimulatedConsentForm : public OneAnswerPopup<std::optional<bool>>, public platform::IConsentForm {
public:
    [[nodiscard]] const char* TypeName() const override { return "SimulatedConsentForm"; }
    void Open(std::optional<bool> current, std::function<void(std::optional<bool>)> answer) override;
    void Close() override { Withdraw(); }
    using PopupWindow::Open;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Button* _personalisedButton = nullptr;
    engine::Button* _generalButton = nullptr;
    engine::RectTransform* _personalisedMark = nullptr;
    engine::RectTransform* _generalMark = nullptr;

    BOOST_DESCRIBE_CLASS(SimulatedConsentForm, (OneAnswerPopup<std::optional<bool>>), (), (),
                         (_personalisedButton, _generalButton, _personalisedMark, _generalMark))
};

}  // namespace veloria
