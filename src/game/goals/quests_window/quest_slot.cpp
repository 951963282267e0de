/*
 * Keeps one daily quest row in step with its quest. `UpdateInfo` binds the row: it subscribes to
 * the quest's counter and completion, fills texts, pictures and button listeners, then draws.
 * Later changes of either value come back through `DrawButtons`, which joins them with the
 * service's swap flag held in `_isAbleToChangeQuest`. The service must be injected before
 * `OnCreate` runs, since it is dereferenced there unchecked. The pool at the end makes rows from a
 * template and shows or hides their nodes.
 */
#include "game/goals/quests_window/quest_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/widgets/quest_description.h"
#include "game/hud/popups/popup_texts.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(QuestSlot);
VELORIA_COMPONENT(QuestSlotPool);

namespace {

constexpr float kGreyTakeAlpha = 0.8f;
// Used only while the row has no quest; once one is bound, `DrawButtons` draws the grey swap
// button at full alpha.
constexpr float kGreyChangeAlpha = 0.5f;

}  // namespace

bool QuestSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                             std::string&) {
    if (key != "icons") return false;
    _pictures.Read(context, value);
    return true;
}

void QuestSlot::Inject(IDailyQuestService& questService) { _questService = &questService; }

void QuestSlot::OnCreate() {
    // Kept out of `_compositeDisposable`, so `DropSubscriptions` does not end it and the swap flag
    // keeps arriving when the row is bound to another quest.
    _questService->IsAbleToChangeQuest().Subscribe(
        *this, [this](const bool& able) { HandleIsAbleToChangeQuest(able); });
}

// `_quest` stays set here. The emptied subscription list is what makes the next `UpdateInfo`
// subscribe again, even for the same quest.
void QuestSlot::OnDisable() { DropSubscriptions(); }

void QuestSlot::OnDestroy() { DropSubscriptions(); }

void QuestSlot::DropSubscriptions() {
    for (auto& subscription : _compositeDisposable) subscription.Dispose();
    _compositeDisposable.clear();
}

void QuestSlot::HandleIsAbleToChangeQuest(bool able) {
    _isAbleToChangeQuest = able;
    if (_quest) {
        DrawButtons();
        return;
    }
    // `DrawButtons` returns early without a quest, so an unbound row has its swap button drawn
    // here instead.
    if (!_changeQuest) return;
    _changeQuest->InteractableFlag().Set(able);
    _changeQuest->BlickAnimation(able);
    _changeQuest->SetColor(able ? Colors::Green : Colors::Grey, able ? 1.0f : kGreyChangeAlpha);
}

void QuestSlot::UpdateInfo(DailyQuestBase& quest, const std::string& rewardText, std::function<void()> take,
                           std::function<void(DailyQuestBase&)> change, const BaseWindow* attachedWindow) {
    // Read from the service so that the draw at the end uses the present value, whatever the
    // callback has delivered so far.
    _isAbleToChangeQuest = _questService->IsAbleToChangeQuest().Value();
    SubscribeToConcreteQuest(quest);
    if (_description) _description->SetMarkup(DescribeQuest(quest));
    if (_rewardValues) _rewardValues->SetMarkup(rewardText);
    UpdateIconAndBackground(quest);
    if (_changeQuest) {
        SetButtonCaption(_changeQuest, fmt::format("<sprite=0>{} {}", kChangePrice, Localize("CHANGE")));
        // The listener passes on the quest bound at the moment of the press, not the one given to
        // this call.
        _changeQuest->SetListener([this, change = std::move(change)] {
            if (_quest && change) change(*_quest);
        });
        if (attachedWindow) _changeQuest->SetAttachedWindow(attachedWindow, true);
    }
    if (_getButton) _getButton->SetListener(std::move(take));
    ForceUpdate();
}

void QuestSlot::SubscribeToConcreteQuest(DailyQuestBase& quest) {
    // A second bind to the same quest with live subscriptions must not add another pair, or each
    // change would draw the buttons twice. A different quest first drops the old pair, so the
    // former quest can no longer redraw this row.
    if (!_compositeDisposable.empty() && _quest == &quest) return;
    DropSubscriptions();
    _quest = &quest;
    _compositeDisposable.push_back(
        quest.CurrentValue().SubscribeChanges(*this, [this](const std::int64_t&) { DrawButtons(); }));
    _compositeDisposable.push_back(
        quest.IsCompleted().SubscribeChanges(*this, [this](const bool&) { DrawButtons(); }));
}

void QuestSlot::ForceUpdate() { DrawButtons(); }

void QuestSlot::DrawButtons() {
    if (!_quest) return;
    const bool completed = _quest->IsCompleted().Value();
    // A quest at 3 of 5 shows "3/5" on a grey button that cannot be pressed; once completed, the
    // same button turns green, shows the "GAIN" text and accepts presses.
    if (_getButton) {
        // The target is the one the counter must reach: for coin quests, minutes of income in coins.
        _getButton->SetText(completed
                                ? Localize("GAIN")
                                : fmt::format("{}/{}", _quest->CurrentValue().Value(), _quest->MaxValue()));
        _getButton->InteractableFlag().Set(completed);
        _getButton->SetColor(completed ? Colors::Green : Colors::Grey, completed ? 1.0f : kGreyTakeAlpha);
    }
    if (_changeQuest) {
        // A completed quest cannot be swapped, even while the service allows swaps: it is there to
        // be collected.
        const bool able = !completed && _isAbleToChangeQuest;
        _changeQuest->GetNode().SetActive(true);
        _changeQuest->InteractableFlag().Set(able);
        _changeQuest->BlickAnimation(able);
        _changeQuest->SetColor(able ? Colors::Green : Colors::Grey, 1.0f);
    }
    // Moves a quest that completes while its row is shown to the top at once, without waiting for
    // the page to be rebuilt.
    if (completed) GetNode().SetSiblingIndex(0);
}

void QuestSlot::UpdateIconAndBackground(const DailyQuestBase& quest) {
    if (_iconBackground) _iconBackground->SetSprite(_pictures.Background(quest));
    if (_icon) _icon->SetSprite(_pictures.Icon(quest));
}

void QuestSlotPool::Prepare(engine::Node& container) {
    Setup(
        [this](engine::Node& parent) -> QuestSlot* {
            // Gives null when no instantiator is registered, the template yields no node, or the
            // copy carries no `QuestSlot`.
            auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
            engine::Node* copy = templates ? templates->Instantiate(kRowTemplate, parent) : nullptr;
            return copy ? copy->GetComponent<QuestSlot>() : nullptr;
        },
        &container, 0);
}

void QuestSlotPool::OnGet(QuestSlot& slot) { slot.GetNode().SetActive(true); }

void QuestSlotPool::OnPool(QuestSlot& slot) { slot.GetNode().SetActive(false); }

}  // namespace veloria
