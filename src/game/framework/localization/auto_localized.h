#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class Localization;

/// Keeps the label on its node in the current language: `<AutoLocalized token="SHOP_TITLE"/>`. The text is
/// set when the localization is injected and again whenever the language changes.
class AutoLocalized : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "AutoLocalized"; }
    void Inject(Localization& localization);

    void SetToken(std::string token) { _token = std::move(token); }

private:
    std::string _token;

    BOOST_DESCRIBE_CLASS(AutoLocalized, (), (), (), (_token))
};

}  // namespace veloria
