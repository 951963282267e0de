#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace veloria {

class GDPRRequest;

/// A gallery button that tries one simulated platform screen: a purchase, a rewarded or interstitial advert,
/// or the consent form. What the service answered is written to a label beside it.
class PlatformDemo : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "PlatformDemo"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Run();
    void Buy();
    void ShowAdvert(bool rewarded);
    void AskConsent();
    void Report(std::string line);

    std::string _action;   ///< "buy", "rewarded", "interstitial" or "consent"
    std::string _product;  ///< for "buy"
    engine::Label* _result = nullptr;
    std::vector<std::string> _heard;
    std::unique_ptr<GDPRRequest> _consent;

    BOOST_DESCRIBE_CLASS(PlatformDemo, (), (), (), (_action, _product, _result))
};

}  // namespace veloria
