#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Camera;
}

namespace veloria {

class ApplicationState;
class BaseArea;
class EquipmentView;
class IApplicationStateMachine;
struct OnBuyBuyable;

/// Turns a purchase in the market into a short presentation: the salon pauses and the screens step aside,
/// the camera goes to the new item while it appears, and the mode the player was in comes back.
class ApplicationStatesObserver : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ApplicationStatesObserver"; }
    void Inject(IApplicationStateMachine& stateMachine) { _stateMachine = &stateMachine; }

    virtual void OnBuySomething(const OnBuyBuyable& record);

    /// How long the camera takes to reach a bought item.
    static constexpr float kCameraMoveSeconds = 0.3f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Plays the item's appearance and returns to the remembered mode at its end.
    void PresentEquipment(EquipmentView& view, bool moveCamera);
    void PresentArea(BaseArea& area);
    void ReturnToPreviousState();

    /// Remembers the present mode and enters the presentation; false when there is no machine to ask.
    bool EnterPresentation();

    IApplicationStateMachine* _stateMachine = nullptr;
    engine::Camera* _renderCam = nullptr;
    ApplicationState* _previousState = nullptr;
    engine::Tween _cameraMove;

private:
    BOOST_DESCRIBE_CLASS(ApplicationStatesObserver, (), (), (), (_renderCam))
};

/// The tutorial's observer: the same presentation, but the camera stays where the tutorial put it for
/// equipment.
class TutorialApplicationStatesObserver final : public ApplicationStatesObserver {
public:
    [[nodiscard]] const char* TypeName() const override { return "TutorialApplicationStatesObserver"; }
    void OnBuySomething(const OnBuyBuyable& record) override;
};

}  // namespace veloria
