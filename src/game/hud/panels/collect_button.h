#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace veloria {

class ISalonTips;

/// Slides in from the screen edge while an employee has tips waiting, and collects every employee's tips at
/// once; only for players past the start (a hairdresser's table, or level 11 counted from 0).
class CollectButton final : public engine::Component {
public:
    static constexpr int THRESHOLD_LEVEL = 11;
    static constexpr std::string_view UNLOCKER_ID = "HairdressTable";

    [[nodiscard]] const char* TypeName() const override { return "CollectButton"; }
    void Inject(ISalonTips& salon) { _salon = &salon; }

    [[nodiscard]] bool IsEnabled() const;
    /// True while slid in (or sliding in).
    [[nodiscard]] bool IsShown() const { return _shown; }

protected:
    void OnStart() override;

private:
    void Refresh(bool hasTips);
    void Show();
    void Hide();
    void Slide(float from, float to);

    ISalonTips* _salon = nullptr;
    engine::Button* _collectButton = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    bool _shown = true;
    BOOST_DESCRIBE_CLASS(CollectButton, (), (), (), (_collectButton, _rectTransform))
};

}  // namespace veloria
