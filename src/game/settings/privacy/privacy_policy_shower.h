#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine
namespace platform {
class IWebClient;
}

namespace veloria {

/// The viewer of the privacy policy and the terms of use: downloads the page and shows it as plain text.
class PrivacyPolicyShower : public engine::Component {
public:
    void Inject(platform::IWebClient& web) { _web = &web; }

    /// Downloads `address` (a full web address, or a backend path such as "pages/privacy") and shows it.
    void Show(std::string address, bool isPrivacy);
    /// Stops the download and puts the viewer away.
    void Close();
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] const std::string& ShownText() const;

    /// A page as the viewer shows it: every tag removed, "&quot;" as a double quote and the mail-protection
    /// placeholder as the help address; blank runs tidied so paragraphs stay apart.
    [[nodiscard]] static std::string PageText(std::string_view html, std::string_view helpAddress);

    [[nodiscard]] const char* TypeName() const override { return "PrivacyPolicyShower"; }

protected:
    void OnCreate() override;

private:
    engine::Task<> Download(engine::CancellationToken token);
    void ShowPage(bool shown);

    platform::IWebClient* _web = nullptr;
    std::string _url;
    engine::CancellationSource _download;
    engine::Label* _title = nullptr;
    engine::Label* _termsTitle = nullptr;
    engine::Label* _text = nullptr;
    engine::Button* _closeButton = nullptr;
    /// The page's part that fades while its text is put in.
    engine::RectTransform* _page = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    std::string _helpAddress;

    BOOST_DESCRIBE_CLASS(PrivacyPolicyShower, (), (), (),
                         (_title, _termsTitle, _text, _closeButton, _page, _helpAddress))
};

}  // namespace veloria
