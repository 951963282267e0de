#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class IBillsData;
class IInputController;
struct OnCloseLocalPopup;
struct OnTutorialStart;

/// The panel over an employee with tips waiting: take them, twice, or ten times for 10 gems.
class EmployeeTipsPopup : public engine::Component {
public:
    static constexpr std::int64_t kGemPrice = 10;
    static constexpr float kShownScale = 0.5f;
    static constexpr float kArrowHiddenFrom = 1.7f;

    [[nodiscard]] const char* TypeName() const override { return "EmployeeTipsPopup"; }
    void Inject(IInputController& input, IBillsData& billsData) {
        _inputController = &input;
        _billsData = &billsData;
    }

    /// Shows the tips as they grow; `collect` takes them with the multiplier chosen.
    void Open(const engine::ReadOnlyProperty<std::int64_t>& tips, std::function<void(std::int64_t)> collect);
    void Hide();
    [[nodiscard]] bool IsHidden() const { return _isHidden; }
    /// The content's scale for a camera of that orthographic size.
    [[nodiscard]] static float ScaleForZoom(float cameraSize);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Take(std::int64_t multiplier);
    void OnGems();
    void ApplyZoom(float cameraSize);
    void OnTutorialStarted(const OnTutorialStart&) { Hide(); }
    void OnLocalPopupClosed(const OnCloseLocalPopup&) { Hide(); }

    IInputController* _inputController = nullptr;
    IBillsData* _billsData = nullptr;
    std::function<void(std::int64_t)> _collectCallback;
    engine::Subscription _tipsValue;
    bool _isHidden = true;

    engine::RectTransform* _contentRT = nullptr;
    engine::RectTransform* _arrow = nullptr;
    engine::Button* _takeButton = nullptr;
    engine::Button* _adsButton = nullptr;
    engine::Button* _gemsButton = nullptr;
    engine::Label* _tipsNumberText = nullptr;

    BOOST_DESCRIBE_CLASS(EmployeeTipsPopup, (), (), (),
                         (_contentRT, _arrow, _takeButton, _adsButton, _gemsButton, _tipsNumberText))
};

}  // namespace veloria
