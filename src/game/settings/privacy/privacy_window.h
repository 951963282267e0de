#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class PrivacyPolicyShower;

/// The popup of the first start: the privacy policy and the terms of use, each a tap away, and accept.
class PrivacyWindow : public PopupWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    BaseWindow* Open(std::string source) override;
    void Hide() override;
    void ShowPrivacy();
    void ShowTermOfUse();
    [[nodiscard]] PrivacyPolicyShower* Viewer() const { return _windowTemplate; }
    [[nodiscard]] const char* TypeName() const override { return "PrivacyWindow"; }

private:
    engine::Image* _fillImage = nullptr;
    engine::Button* _termsOfUse = nullptr;
    engine::Button* _privacy = nullptr;
    /// The page viewer; one shows at a time.
    PrivacyPolicyShower* _windowTemplate = nullptr;
    /// The pages: full web addresses, or paths on the backend.
    std::string _privacyPage = "pages/privacy";
    std::string _termsPage = "pages/terms";

    BOOST_DESCRIBE_CLASS(PrivacyWindow, (PopupWindow), (), (),
                         (_fillImage, _termsOfUse, _privacy, _windowTemplate, _privacyPage, _termsPage))
};

}  // namespace veloria
