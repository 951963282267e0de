#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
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
    LoadingScreenDemo();
    ~LoadingScreenDemo() override;
    [[nodiscard]] const char* TypeName() const override { return "LoadingScreenDemo"; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] LoadingScreen* FindScreen() const;
    /// Gives the screen stand-ins for the start-up's services; a screen that cannot be wired is switched off.
    void Wire(LoadingScreen& screen);
    [[nodiscard]] std::string TextOf(std::size_t index) const;

    /// Hidden labels whose (translated) texts the demo puts on the status line: tips, then the failure.
    engine::RectTransform* _texts = nullptr;
    double _startedAt = 0;
    struct StandIns;
    std::unique_ptr<StandIns> _standIns;
    BOOST_DESCRIBE_CLASS(LoadingScreenDemo, (), (), (), (_texts))
};

}  // namespace veloria
