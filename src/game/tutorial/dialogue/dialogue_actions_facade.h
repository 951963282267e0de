#pragma once

#include "engine/core/ref.h"
#include "engine/inject/container.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/seams/i_dialogue_registrable.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/tutorial/dialogue/i_dialogue_stage.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace veloria {

class Customer;
class Employee;
class ICustomersFabric;
class ICustomersPool;
class IDayNightService;
class ISalonContainer;
class RuntimeManager;

/// What dialogues do on the salon scene, as named functions: camera moves and follows, the player character
/// (the employee "Jane") and the staff placed, walked and animated, the first customer walked, equipment
/// added or hidden, counters paused, waits, analytics steps. Actions that take time are long actions, so a
/// dialogue can wait until the scene is ready.
class DialogueActionsFacade final : public engine::Component,
                                    public engine::Updatable,
                                    public IDialogueRegistrable,
                                    public ILongDialogueActions,
                                    public IDialogueStage {
public:
    static constexpr const char* kPlayerName = "Jane";
    static constexpr float kCameraMoveSeconds = 0.7f;

    [[nodiscard]] const char* TypeName() const override { return "DialogueActionsFacade"; }
    void Inject(ISalonContainer& salon, ICustomersFabric& customers, ICustomersPool& pool,
                RuntimeManager& runtime, IDayNightService& dayNight,
                engine::Named<engine::Camera, "mainCam"> camera);

    /// "ForceStopLongActions": the camera stops following, the fade screen goes and the table is emptied.
    static void OnSkipDialogue();
    /// The text of a placeholder's variable.
    [[nodiscard]] static std::string GetValue(std::string_view name);

    // ILongDialogueActions
    void UpdateLongAction(int hash, bool isDone) override;

    // IDialogueStage
    void PauseRuntimeCounters() override;
    void UnpauseRuntimeCounters() override;
    void SpawnCustomersAfterDialogue() override;
    [[nodiscard]] bool IsDay() const override;

    void Register() override;
    void Unregister();
    void OnUpdate() override;

    /// A location of the dialogues ("Enter", "Center" or an equipment id) as a point for a character or, with
    /// `forCustomer`, for a customer; a location that names nothing placed gives the camera's position.
    [[nodiscard]] engine::Vec2 ResolveLocation(std::string_view location, bool forCustomer) const;

    void MoveCameraTo(engine::Vec2 target);
    void MoveCharacter(Employee& character, std::string_view location);
    void MoveVisitorTo(std::string_view location);
    void AwaitSeconds(float seconds);
    void AddEquipment(std::string_view id);
    void RemoveEquipment(std::string_view id);

    [[nodiscard]] Employee* FindCharacter(std::string_view name) const;
    [[nodiscard]] Customer* FirstVisitor() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Task<> Wait(float seconds, engine::CancellationToken token);
    void WithCharacter(std::string_view name, const std::function<void(Employee&)>& action) const;

    ISalonContainer* _salonContainer = nullptr;
    ICustomersFabric* _customers = nullptr;
    ICustomersPool* _pool = nullptr;
    RuntimeManager* _runtimeManager = nullptr;
    IDayNightService* _dayNight = nullptr;
    engine::Camera* _mainCam = nullptr;
    engine::CancellationSource _waits;

    /// The street door, where "Enter" points.
    engine::Node* _startPlayerPos = nullptr;
    float _centerX = -11.5f;
    float _centerY = -34;
    float _enterX = -20.4f;
    float _enterY = -23.2f;

    BOOST_DESCRIBE_CLASS(DialogueActionsFacade, (), (), (), (_centerX, _centerY, _enterX, _enterY))
};

}  // namespace veloria
