#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/helpers/time_span.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/save/serialized_boosts.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Node;
class Canvas;
class Label;
class Random;
class Slider;
}  // namespace engine

namespace veloria {

class AsyncTimer;
class CleanRewardPopup;
class CleanableArea;
class IDayNightService;
class IIdentifiedObjectsContainer;
class InputController;
class ObjectsStatesContainer;
struct OnAvailableCleanArea;
struct OnCleanModeChanged;
struct OnCleanProcess;

/// Makes the salon dirty by day, one zone every four to five minutes of play, and runs the cleaning mode in
/// which the player rubs a zone clean: the camera on the zone, the rest of the screen hidden, the progress
/// shown, and the reward at 99 %. Its part of the save keeps the dirty zones and the timer.
class CleanManager final : public engine::Component, public ISwitchableFeature {
public:
    static constexpr float kDoneProgress = 0.99f;
    static constexpr float kCameraDuration = 0.75f;

    [[nodiscard]] const char* TypeName() const override { return "CleanManager"; }
    void Inject(IDayNightService& dayNight, InputController& input, IIdentifiedObjectsContainer& identified,
                CleanRewardPopup& rewardPopup);
    ~CleanManager() override;

    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::CleanManager; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override;

    [[nodiscard]] const std::vector<CleanableArea*>& CleanableAreas() const { return _cleanableAreas; }
    [[nodiscard]] CleanableArea* GetArea(std::string_view id) const;
    [[nodiscard]] CleanableArea* CurrentArea() const { return _currentArea; }
    /// For a tutorial step that needs a dirty zone now.
    void ForceUpdateCleanArea(CleanableArea* area);
    void CheatTimerTo3Second();
    [[nodiscard]] TimeSpan TimerCounter() const;
    [[nodiscard]] bool TimerStarted() const;

    /// "0.0%" below ten percent, whole percents from there; halves round up in both.
    [[nodiscard]] static std::string PercentText(float progress);

    [[nodiscard]] SerializedDirtManager Serialize() const;
    void Deserialize(const SerializedDirtManager& data);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool FeatureAvailable() const {
        return _isFeatureAvailable && _isFeatureAvailable->Value();
    }
    [[nodiscard]] bool IsDay() const;
    [[nodiscard]] TimeSpan RandomTime() const;
    void StartTimer(TimeSpan duration);
    void StopTimer();
    void SpawnDirt();
    [[nodiscard]] CleanableArea* CalculateRandomArea() const;
    [[nodiscard]] bool AnyCanBeDirty() const;
    void OnDayChanged(bool isDay);
    void SwitchCleanMode(const OnCleanModeChanged& change);
    void OnAreaOpened(const OnAvailableCleanArea&);
    void CalculateProgress(const OnCleanProcess& process);
    engine::Task<> CompleteClean(engine::CancellationToken token);
    void FindAreas();
    void HideCanvases(bool hide);

    IDayNightService* _dayNightService = nullptr;
    InputController* _inputController = nullptr;
    CleanRewardPopup* _rewardPopup = nullptr;
    std::unique_ptr<ObjectsStatesContainer> _objects;
    struct Hidden {
        engine::Ref<engine::Node> node;
        bool wasOn = true;
    };
    std::vector<Hidden> _hidden;
    const engine::ReadOnlyProperty<bool>* _isFeatureAvailable = nullptr;

    std::string _objectsToHide;  ///< ids of identified objects, separated by commas
    /// Names of the scene's canvases (switched off) and other objects (deactivated) that the mode hides.
    std::string _canvasToHide;
    engine::Canvas* _cleanModeCanvas = nullptr;
    engine::Slider* _progress = nullptr;
    engine::Label* _textPercent = nullptr;
    engine::Camera* _camera = nullptr;

    std::vector<CleanableArea*> _cleanableAreas;
    std::unique_ptr<AsyncTimer> _timer;
    engine::CancellationSource _cts;
    CleanableArea* _currentArea = nullptr;
    std::string _currentAreaId;
    std::optional<TimeSpan> _savedRemainder;
    float _originCameraSize = 0;
    bool _completing = false;

    BOOST_DESCRIBE_CLASS(CleanManager, (), (), (),
                         (_objectsToHide, _canvasToHide, _cleanModeCanvas, _progress, _textPercent, _camera))
};

}  // namespace veloria
