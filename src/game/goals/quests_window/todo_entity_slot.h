#pragma once

#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/pools/generic_pool.h"
#include "game/framework/widgets/button_colors.h"
#include "game/goals/todo/to_do_entity.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericButton;
class TodoExtendedSlot;
class ToDoManager;

/// One task of the current list: what to do, its progress, its gem, and one button that claims the gem of a
/// completed task or takes the player to the task's target. Each status has its own look:
///     <TodoEntitySlot palettes="Active,quests:task_row/active,Orange,TODO_BUTTON_GO,#5A3A6E; ..." .../>
class TodoEntitySlot final : public engine::Component {
public:
    /// The look of one status: the row's sprite, the button's colour and caption key, the description's
    /// colour.
    struct Palette {
        ToDoEntity::EntityStatus status = ToDoEntity::EntityStatus::Active;
        const engine::SpriteFrame* background = nullptr;
        Colors buttonColor = Colors::Green;
        std::string buttonKey;
        engine::Color textColor = engine::Color::White();
    };

    [[nodiscard]] const char* TypeName() const override { return "TodoEntitySlot"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows the task and follows its progress and status until the row shows another or is taken back. An
    /// additional task looks like a mandatory one.
    void Initialize(TodoExtendedSlot& root, ToDoEntity& entity, ToDoManager& manager, bool additional);
    /// Forgets the task.
    void Release();

    /// What the task asks, in the player's language.
    [[nodiscard]] static std::string CombineDescription(const ToDoEntity* entity);
    /// "value/target" as the row shows it: the value held within 0..target, two decimals below a target of
    /// 10, one from there on.
    [[nodiscard]] static std::string ValueText(double value, double target);

    /// A press: a completed task's gem is claimed, an open task's target is shown; a claimed task does
    /// nothing.
    void OnPressButton();
    /// A gem flies from a task whose own reward was not taken (it is part of the list's reward).
    void TryPlayCurrencyAnimation();

    [[nodiscard]] const ToDoEntity* Entity() const { return _entity; }
    [[nodiscard]] std::string AdditionalArgs() const { return _entity ? _entity->AdditionalArgs : ""; }
    [[nodiscard]] ToDoEntity::TargetAction TargetAction() const {
        return _entity ? _entity->Action : ToDoEntity::TargetAction::AddEquipment;
    }
    [[nodiscard]] bool IsCompleted() const { return _entity && _entity->IsCompleted(); }
    [[nodiscard]] GenericButton* ClaimButton() const { return _claimButton; }
    [[nodiscard]] const std::vector<Palette>& Palettes() const { return _palettes; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnValueChanged(double value);
    void Refresh();
    void OnTakeReward();
    void OnGoTo();

    TodoExtendedSlot* _root = nullptr;
    ToDoManager* _toDoManager = nullptr;
    ToDoEntity* _entity = nullptr;
    std::vector<Palette> _palettes;
    std::string _descriptionText;
    engine::Subscription _valueSubscription;
    engine::Subscription _statusSubscription;

    GenericButton* _claimButton = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::Label* _valueText = nullptr;
    engine::Image* _background = nullptr;
    engine::Image* _entitySlotFill = nullptr;
    engine::RectTransform* _rewardBackground = nullptr;
    engine::RectTransform* _completeMark = nullptr;
    engine::RectTransform* _sliderBlock = nullptr;

    BOOST_DESCRIBE_CLASS(TodoEntitySlot, (), (), (),
                         (_claimButton, _description, _rewardText, _valueText, _background, _entitySlotFill,
                          _rewardBackground, _completeMark, _sliderBlock))
};

/// The rows of the current list's tasks, built from their template and kept for the next list.
class TodoEntitiesSlotPool final : public GenericPool<TodoEntitySlot> {
public:
    [[nodiscard]] const char* TypeName() const override { return "TodoEntitiesSlotPool"; }

protected:
    void OnGet(TodoEntitySlot& slot) override;
    void OnPool(TodoEntitySlot& slot) override;
};

}  // namespace veloria
