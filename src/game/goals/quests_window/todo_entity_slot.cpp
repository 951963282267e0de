/*
 * Drives one task row, from its markup looks to the claim of its gem. Initialize binds the row to
 * a task and subscribes to it; from then on progress changes arrive in OnValueChanged and status
 * changes in Refresh, which redraws the row from the task's current status. A press reads that
 * same status and ends in OnTakeReward or OnGoTo. The bound task, the owning block and the two
 * subscriptions are let go together in Release, which runs on rebinding, on disabling and on
 * return to the pool.
 */
#include "game/goals/quests_window/todo_entity_slot.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/decimal_text.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/goals/quests_window/todo_extended_slot.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(TodoEntitySlot);
VELORIA_COMPONENT(TodoEntitiesSlotPool);

namespace {

using Action = ToDoEntity::TargetAction;
using Status = ToDoEntity::EntityStatus;

// Upper-cases the key before the lookup, so callers can build keys from ids in mixed case. An
// empty key gives an empty text without touching the localization.
std::string Localize(std::string_view key) {
    if (key.empty()) return {};
    return Localization::Instance()->GetText(boost::algorithm::to_upper_copy(std::string(key)));
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

}  // namespace

// Returns false in two cases: a key other than "palettes" leaves `error` as it was, while a
// malformed entry describes itself there. Parsing stops at the first bad entry, and the entries
// before it stay in `_palettes`.
bool TodoEntitySlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key != "palettes") return false;
    _palettes.clear();
    for (std::string_view entry : SplitFields(value, ';')) {
        // Lets the list end with a ';' or hold an empty piece between two of them.
        if (entry.empty()) continue;
        const auto fields = SplitFields(entry, ',');
        // The field count is tested before each index, so a short entry such as "Active,sprite"
        // yields three empty optionals and falls into the error below instead of reading past the
        // end.
        const auto status = fields.size() == 5 ? engine::ParseValue<Status>(fields[0]) : std::nullopt;
        const auto color = fields.size() == 5 ? engine::ParseValue<Colors>(fields[2]) : std::nullopt;
        const auto text = fields.size() == 5 ? engine::ParseValue<engine::Color>(fields[4]) : std::nullopt;
        if (!status || !color || !text) {
            error = "a palette is \"status,sprite,button colour,caption key,text colour\", not \"" +
                    std::string(entry) + "\"";
            return false;
        }
        Palette palette{*status, FindSprite(context, fields[1], error), *color, std::string(fields[3]),
                        *text};
        // FindSprite was handed `error` above, so nothing is written to it here.
        if (!palette.background) return false;
        // The caption key is checked only when the build context supplies `defines`; without it an
        // unknown key passes.
        if (context.lookup.defines && !context.lookup.defines(palette.buttonKey)) {
            error = "no language has a text for " + palette.buttonKey;
            return false;
        }
        _palettes.push_back(std::move(palette));
    }
    return true;
}

void TodoEntitySlot::OnCreate() {
    // Set once for the life of the row: the handler looks up `_entity` at the moment of the press,
    // so rebinding the row needs no new listener.
    if (_claimButton) _claimButton->SetListener([this] { OnPressButton(); });
}

// Disabling unbinds the row, and nothing here binds it again on enabling: it needs another
// Initialize to show a task.
void TodoEntitySlot::OnDisable() { Release(); }

// The subscriptions go first, so no callback is left that would expect a task. Can be called on a
// row that is already unbound. `_toDoManager` is kept; the next Initialize overwrites it.
void TodoEntitySlot::Release() {
    _valueSubscription.Dispose();
    _statusSubscription.Dispose();
    _entity = nullptr;
    _root = nullptr;
}

void TodoEntitySlot::Initialize(TodoExtendedSlot& root, ToDoEntity& entity, ToDoManager& manager,
                                bool /*additional*/) {
    // A reused row must drop the previous task's subscriptions first, or that task's changes would
    // go on redrawing this row.
    Release();
    _root = &root;
    _toDoManager = &manager;
    _entity = &entity;
    // Built once per binding, since Refresh reuses it on each status change and only adds or
    // removes the strike-through.
    _descriptionText = CombineDescription(&entity);
    if (_rewardText) _rewardText->SetMarkup("<sprite=0>" + std::to_string(entity.RewardValue()));
    _valueSubscription =
        entity.Value().Subscribe(*this, [this](const double& value) { OnValueChanged(value); });
    // Only changes are subscribed to here, so the explicit Refresh below is what draws the initial
    // status.
    _statusSubscription = entity.Status().SubscribeChanges(*this, [this](const Status&) { Refresh(); });
    Refresh();
}

// Picks a text key by the kind of task, then fills the placeholders of the localized text: "*"
// takes the target value and "@" the localized name, if the kind has one. Null gives an empty
// text.
std::string TodoEntitySlot::CombineDescription(const ToDoEntity* entity) {
    if (!entity) return {};
    const std::string& args = entity->AdditionalArgs;
    const std::string name =
        args.find("Upgrade") != std::string::npos && args.size() >= 7 ? args.substr(0, args.size() - 7) : "";
    // The text's key, and the name that takes the place of its "@" (none for most kinds).
    auto [key, inserted] = [&]() -> std::pair<std::string, std::optional<std::string>> {
        switch (entity->Action) {
            case Action::AddEquipment:
            case Action::BuyArea:
                return {"TODO_BUILD", Localize(args)};
            case Action::UpgradeProperty:
            case Action::ClaimAdsBonus:
                return {"TODO_" + args, std::nullopt};
            case Action::ReachCustomerFlow:
                return {"TODO_CUSTOMERFLOW", std::nullopt};
            case Action::UpgradeEquipment:
                return {"TODO_UPGRADE_" + name, Localize(name)};
            case Action::FortuneSpinner:
                return {"TODO_FORTUNESPINNER", std::nullopt};
            case Action::ReachCommonEquipmentLevel:
                return {"TODO_COMMON_EQUIPMENT_LEVEL", std::nullopt};
            case Action::BuySkinForEquipment:
                return {"TODO_BUY_EQUIPMENT_SKIN", Localize(args)};
            case Action::CleanArea:
                return {"TODO_CLEANAREA_" + args, std::nullopt};
            case Action::ReachLevel:
                return {"TODO_REACH_LEVEL", std::nullopt};
            case Action::CalmScandalist:
                return {"CALM_SCANDALIST", std::nullopt};
            case Action::SendEmployeeToRest:
                return {"SEND_EMPLOYEE_TO_REST", std::nullopt};
            case Action::GetInfluencer:
                return {"TODO_GETINFLUENCER", std::nullopt};
            case Action::AssignInfluencer:
                return {"TODO_ASSIGNINFLUENCER", std::nullopt};
            // Other kinds carry their text key in the arguments themselves; empty arguments end as
            // an empty description.
            default:
                return {args, std::nullopt};
        }
    }();
    std::string text = Localize(key);
    boost::algorithm::replace_all(text, "*", FormatDecimal(entity->TargetValue, 15));
    // The name goes in last and as it is: nothing inside it is read as a placeholder.
    if (inserted) boost::algorithm::replace_all(text, "@", *inserted);
    return text;
}

std::string TodoEntitySlot::ValueText(double value, double target) {
    // Progress past the target is shown as the target: 7 of 5 reads as 5 of 5. The inner max keeps
    // the upper bound from falling below 0, because std::clamp requires its bounds in order.
    const double shown = std::clamp(value, 0.0, std::max(target, 0.0));
    return FormatDecimal(shown, target < 10 ? 2 : 1) + "/" + FormatDecimal(target, 15);
}

// Updates the progress text and the bar. With a value of 1 and a target of 500 the share is 0.002,
// raised to 0.01; at a value of 0 the share is 0.01 too, but the fill is disabled and does not
// show. A target of 0 or less counts as full, which also avoids the division.
void TodoEntitySlot::OnValueChanged(double value) {
    if (!_entity) return;
    const double target = _entity->TargetValue;
    if (_valueText) _valueText->SetText(ValueText(value, target));
    if (_entitySlotFill) {
        _entitySlotFill->SetEnabled(value > 0);
        // A started bar never looks empty.
        const double share = target > 0 ? std::clamp(value / target, 0.01, 1.0) : 1.0;
        _entitySlotFill->SetFillAmount(static_cast<float>(share));
    }
}

// Redraws what depends on the status. Visibility comes from the status alone, while sprite,
// colours and caption come from the matching palette.
void TodoEntitySlot::Refresh() {
    if (!_entity) return;
    const Status status = _entity->Status().Value();
    const bool obtained = status == Status::Obtained;
    if (_description)
        _description->SetMarkup(obtained ? "<s>" + _descriptionText + "</s>" : _descriptionText);
    SetActive(_sliderBlock, !obtained);
    SetActive(_completeMark, obtained);
    SetActive(_rewardBackground, status == Status::Completed);
    // A claimed task has nothing left to press: a press on a completed task claims.
    SetActive(_claimButton, !obtained);
    // The first palette with the status wins if the markup lists it twice. A status without a
    // palette leaves the sprite, colours and caption as they were, possibly from the task this row
    // showed before.
    const auto palette = std::ranges::find(_palettes, status, &Palette::status);
    if (palette == _palettes.end()) return;
    if (_background) _background->SetSprite(palette->background);
    if (_description) _description->SetColor(palette->textColor);
    if (_claimButton) {
        _claimButton->SetColor(palette->buttonColor, 1);
        _claimButton->SetText(Localize(palette->buttonKey));
    }
}

// Works from the status at the time of the press, not from what was last drawn. An unbound row has
// no target to go to, so OnGoTo then does no more than hide the current window.
void TodoEntitySlot::OnPressButton() {
    if (!_entity) {
        OnGoTo();
        return;
    }
    switch (_entity->Status().Value()) {
        case Status::Obtained:
            return;  // its gem was paid once
        case Status::Completed:
            OnTakeReward();
            return;
        default:
            OnGoTo();
            return;
    }
}

// Reached only from a press on a bound, completed task, so `_entity` is not checked again. The
// pointer is copied before the reward event goes out, so Collect still gets the task if a listener
// unbinds the row.
void TodoEntitySlot::OnTakeReward() {
    ToDoEntity* entity = _entity;
    const ToDoList* list = _toDoManager ? _toDoManager->CurrentList().Value() : nullptr;
    OnGetReward reward;
    reward.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt, entity->RewardValue(), 0,
                                   std::nullopt, false)};
    reward.Sender = TypeIdentity(std::string(ToDoEntity::TypeName));
    // Joins the action's name and the current list's id with "_"; with no current list the text
    // ends at the "_".
    reward.SubSource = std::string(ToDoEntity::ActionName(entity->Action)) + "_" + (list ? list->ID : "");
    EventsHolder<OnGetReward>::Invoke(reward);
    // Has to come before Collect: the animation is skipped for a task whose reward is already
    // obtained.
    TryPlayCurrencyAnimation();
    // Marks the gem taken and saves, in the same frame as the grant.
    _toDoManager->Collect(*entity);
    // Lifts the claimed row to the top, matching where the block puts claimed rows when it is
    // filled.
    if (_root) GetNode().SetSiblingIndex(_root->FirstRowIndex());
    Refresh();
}

// Called for this row's own claim and, through the block, for each of its rows when the whole list
// is claimed. In the second case the check on the obtained reward keeps gems claimed earlier from
// flying again.
void TodoEntitySlot::TryPlayCurrencyAnimation() {
    if (!_entity || _entity->IsRewardObtained() || !_claimButton) return;
    // The flights are the HUD's; a scene without them shows none.
    auto* flights = CurrenciesAnimationsController::Instance();
    if (!flights) return;
    const engine::Vec2 from = _claimButton->GetNode().WorldPosition();
    flights->Play(CurrencyType::Hard, from, false, 1, 0, 0.3f, 0.5f, true);
    // The callback captures nothing, so it does not depend on the row still being bound or alive
    // when it runs.
    flights->PlayFireflyAnimation(from, [] { EventsHolder<OnCollectTodoEntityReward>::Invoke({}); });
}

void TodoEntitySlot::OnGoTo() {
    if (FullscreenWindow* window = FullscreenWindow::CurrentWindow()) window->Hide();
    if (!_entity) return;
    // A task may offer no destination; then no request goes out.
    if (auto request = _entity->GetDTO()) {
        request->Source = "to_do_entity";
        // Qualified with the namespace because inside this class the plain name means the method,
        // not the event.
        EventsHolder<veloria::OnGoTo>::Invoke(*request);
    }
}

void TodoEntitiesSlotPool::OnGet(TodoEntitySlot& slot) { slot.GetNode().SetActive(true); }

// Unbinds explicitly instead of relying on OnDisable, so an idle row in the pool holds no
// subscription to a task.
void TodoEntitiesSlotPool::OnPool(TodoEntitySlot& slot) {
    slot.Release();
    slot.GetNode().SetActive(false);
}

}  // namespace veloria
