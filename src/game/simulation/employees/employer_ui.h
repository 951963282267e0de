#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace veloria {

class Employee;
class CollectedMoneyIndicator;
class EmployeeRestWindow;
class IDayNightService;
class IFeaturesAvailabilityService;
class ISalonContainer;

/// The little interface floating over an employee: the flow bar, the tired button with its emoji, the work
/// ring, the thought bubble that says no rest seat is free and the sparkle after a rest.
class EmployerUI : public engine::Component {
public:
    static constexpr engine::Color kFlowColor{108 / 255.0f, 216 / 255.0f, 0, 1};
    static constexpr engine::Color kBoostColor{216 / 255.0f, 137 / 255.0f, 0, 1};
    /// The widgets' scale while shown.
    static constexpr float kShownScale = 0.7f;

    [[nodiscard]] const char* TypeName() const override { return "EmployerUI"; }
    void Inject(ISalonContainer& salon, IFeaturesAvailabilityService& features, IDayNightService& dayNight);
    void SetRoot(Employee* root) { _root = root; }

    /// What the tired button does once the rest window is paid: the employee's request to rest.
    void SetTiredAction(std::function<void()> action);
    void ShowFlowBar();
    void HideFlowBar();
    /// The tired button shows while the employee is tired by day and the rest window is closed.
    void UpdateTiredEmoji();
    void ShowWorkUI(bool show);
    void UpdateFillWork(float fill);
    void NoPlacesForRestTween();
    void ShowPersonalSticker();
    void HideRestWindow();
    /// Bigger buttons the further the camera is zoomed out.
    void ChangeScale(float cameraSize);

    [[nodiscard]] EmployeeRestWindow* RestWindow() const { return _employeeRestWindow; }
    [[nodiscard]] engine::Button* TiredButton() const { return _tiredButton; }
    /// The coin over the employee while tips wait.
    [[nodiscard]] CollectedMoneyIndicator* CollectedTips() const { return _collectedTips; }
    [[nodiscard]] bool IsFlowBarShown() const;
    [[nodiscard]] bool IsTiredButtonShown() const;
    [[nodiscard]] float FlowFill() const;
    [[nodiscard]] engine::Color FlowColor() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetFlow(float amount, engine::Color colour);
    [[nodiscard]] engine::Color CurrentFlowColor() const;
    [[nodiscard]] bool IsDay() const;
    [[nodiscard]] bool RestWindowShown() const;
    engine::Task<> PersonalSticker(engine::CancellationToken token);

    ISalonContainer* _salonContainer = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    IDayNightService* _dayNightService = nullptr;
    Employee* _root = nullptr;
    EmployeeRestWindow* _employeeRestWindow = nullptr;
    engine::SkeletonGraphic* _emojiSkeleton = nullptr;
    std::string _tired = "tired";
    engine::Button* _tiredButton = nullptr;
    engine::SkeletonGraphic* _employerRestEmote = nullptr;
    engine::RectTransform* _workContainer = nullptr;
    engine::Image* _fillAmountWork = nullptr;
    engine::RectTransform* _flowObject = nullptr;
    engine::Image* _flowFillAmount = nullptr;
    engine::RectTransform* _thoughtsContainer = nullptr;
    CollectedMoneyIndicator* _collectedTips = nullptr;
    std::function<void()> _tiredAction;
    engine::Sequence _sequence;
    engine::CancellationSource _stickerCts;
    bool _started = false;
    BOOST_DESCRIBE_CLASS(EmployerUI, (), (), (),
                         (_employeeRestWindow, _emojiSkeleton, _tired, _tiredButton, _employerRestEmote,
                          _workContainer, _fillAmountWork, _flowObject, _flowFillAmount, _thoughtsContainer,
                          _collectedTips))
};

}  // namespace veloria
