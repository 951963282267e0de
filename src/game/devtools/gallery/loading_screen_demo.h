#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class LoadingScreen;

/// A gallery button that runs the loading screen through a start: the bar fills over a few seconds, tips
/// change, a failure brings up the contact button, and the overlay closes by itself.
class LoadingScreenDemo : public engine::Component {
public:
    static constexpr float kSeconds = 9;
    [[nodiscard]] const char* TypeName() const override { return "LoadingScreenDemo"; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] LoadingScreen* FindScreen() const;
    [[nodiscard]] std::string TextOf(std::size_t index) const;

    /// Hidden labels whose (translated) texts the demo puts on the status line: tips, then the failure.
    engine::RectTransform* _texts = nullptr;
    double _startedAt = 0;
    BOOST_DESCRIBE_CLASS(LoadingScreenDemo, (), (), (), (_texts))
};

}  // namespace veloria
