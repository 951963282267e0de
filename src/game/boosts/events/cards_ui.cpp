/*
 * Runs the random event popup from the dropped event to the applied outcome. Open asks the roll
 * manager for the outcome before the dice are set up, OnFirstRollFinished reveals it on a result
 * card, and OnRerollFinished replaces it with a new one. The two result cards take turns, with
 * ChangeResultCard preparing the next. OnApply ends the round, whether an outcome is there to
 * apply or not. The current result is the shared state: while it is empty there is nothing to show
 * or take.
 */
#include "game/boosts/events/cards_ui.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/startup/adverts/is_handler.h"
#include "game/startup/player/player_data.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/describe/enum_from_string.hpp>

namespace veloria {

VELORIA_COMPONENT(CardsUI);

// Neither object is owned. Open and the card callbacks use these pointers unchecked, so injection
// has to come first.
void CardsUI::Inject(EventsRollManager& rolls, ITutorialService& tutorial) {
    _eventsRollManager = &rolls;
    _tutorial = &tutorial;
}

bool CardsUI::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                           std::string& error) {
    if (key != "colors") return false;
    std::vector<std::string> presets;
    boost::algorithm::split(presets, value, [](char c) { return c == ';'; });
    std::size_t index = 0;
    for (const std::string& preset : presets) {
        std::vector<std::string> parts;
        boost::algorithm::split(parts, preset, [](char c) { return c == ':'; });
        ResultType type{};
        // The part count is tested before parts[0] is read, and the index before the array is
        // written. A trailing ';' yields an empty fourth preset after three good ones and is
        // refused; presets stored before an error stay stored.
        if (parts.size() != 4 || index >= _colorSettings.size() ||
            !boost::describe::enum_from_string(parts[0].c_str(), type)) {
            error = "a colour preset is \"Positive:#text:#top:#bottom\", three of them: " + preset;
            return false;
        }
        _colorSettings[index++] = {type, ColorSetting{parts[1], parts[2], parts[3]}};
    }
    return true;
}

// A type without a preset gets blank colours; that object is static so the returned reference
// stays valid.
const ColorSetting& CardsUI::ColorsOf(ResultType type) const {
    static const ColorSetting none;
    for (const auto& [preset, colors] : _colorSettings)
        if (preset == type) return colors;
    return none;
}

// A missing card leaves a null in its place, so callers test each entry.
std::array<Dice*, 3> CardsUI::AllDice() const {
    return {_firstResultCard ? _firstResultCard->GetDice() : nullptr,
            _secondResultCard ? _secondResultCard->GetDice() : nullptr,
            _descriptionCard ? _descriptionCard->GetDice() : nullptr};
}

void CardsUI::OnCreate() {
    PopupWindow::OnCreate();
    EventsHolder<OnRandomEventDropped>::Subscribe(*this, &CardsUI::OnEventDropped);
    EventsHolder<OnOpenWindow>::Subscribe(*this, &CardsUI::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Subscribe(*this, &CardsUI::OnWindowClosed);
    for (ResultCard* card : {_firstResultCard, _secondResultCard}) {
        if (!card) continue;
        card->Initialize({.collect = [this] { OnApply(); },
                          .advert = [this] { _eventsRollManager->AddRoll(); },
                          .gems = [this] { TryPurchaseRoll(); },
                          .finished = [this](ResultCard& shown) { ChangeResultCard(shown); }});
    }
}

// Mirrors the subscriptions of OnCreate, so the event holders keep no handler of a destroyed
// window.
void CardsUI::OnDestroy() {
    EventsHolder<OnRandomEventDropped>::Unsubscribe(*this, &CardsUI::OnEventDropped);
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &CardsUI::OnWindowOpened);
    EventsHolder<OnCloseWindow>::Unsubscribe(*this, &CardsUI::OnWindowClosed);
    PopupWindow::OnDestroy();
}

void CardsUI::OnEventDropped(const OnRandomEventDropped& record) {
    _currentEventData = record.EventData;
    OnAnalyticsEvent::Push("dice", {{"result", std::string("init")}});
}

BaseWindow* CardsUI::Open(std::string source) {
    // This gate comes before the advert and before another popup is hidden, so a refused opening
    // disturbs nothing.
    if (!_currentEventData || !_tutorial->IsAbleToOpen(*this)) return nullptr;
    if (auto* adverts = ISHandler::Instance()) adverts->ShowInterstial("randomEvent_button");
    if (PopupWindow* open = PopupWindow::CurrentWindow(); open && open != this) open->Hide();
    for (ResultCard* card : {_firstResultCard, _secondResultCard})
        if (card) card->ResetCard();
    if (!_currentResultCard) _currentResultCard = _firstResultCard;
    _edgeNum = 0;
    // Cleared before rolling, so an outcome left from an earlier opening cannot pass for the new
    // one when Roll returns nothing.
    _currentResult.reset();
    if (auto rolled = _eventsRollManager->Roll(*_currentEventData)) {
        _currentResult = std::move(rolled->result);
        _edgeNum = rolled->dice;
    }
    if (!_currentResult) {
        // With no result OnApply applies nothing; it resets the round and hides the window if it
        // is showing.
        OnApply();
        return nullptr;
    }
    if (_descriptionCard) {
        _descriptionCard->HideAnimation();
        _descriptionCard->UpdateView(_currentEventData);
        _descriptionCard->EnableIcon(true);
        if (Dice* dice = _descriptionCard->GetDice(); dice && dice->RollButton())
            dice->RollButton()->GetNode().SetActive(true);
    }
    // Has to follow Roll, because the dice are given the number that was rolled.
    InitializeDice([this] { OnFirstRollFinished(); });
    return PopupWindow::Open(std::move(source));
}

void CardsUI::InitializeDice(std::function<void()> finished) {
    for (Dice* dice : AllDice())
        if (dice) dice->Initialize([this] { LockCollectButtons(); }, finished, _edgeNum);
}

// Runs when a dice finishes the opening roll; the outcome was already chosen in Open and is only
// revealed here.
void CardsUI::OnFirstRollFinished() {
    if (!_currentResult) return;
    if (!_currentResultCard) _currentResultCard = _firstResultCard;
    _eventsRollManager->Show(_currentEventData);
    // The question's own dice has done its part: the outcome cards carry the rerolls.
    if (_descriptionCard) {
        if (Dice* dice = _descriptionCard->GetDice(); dice && dice->RollButton())
            dice->RollButton()->GetNode().SetActive(false);
        _descriptionCard->EnableIcon(false);
    }
    // From now on a finished dice leads to a reroll instead of revealing the first outcome again.
    InitializeDice([this] { OnRerollFinished(); });
    EventsHolder<OnDiceResult>::Invoke({_edgeNum});
    Show(*_currentResult);
}

void CardsUI::Show(const ResultEvents& result) {
    // Remembered separately because ChangeResultCard moves _currentResultCard on to the other
    // card, while OnApply still needs the card on display.
    _shownCard = _currentResultCard;
    if (_currentResultCard) _currentResultCard->UpdateView(ColorsOf(result.ResultType), result);
}

// After the first card has been shown, the second is reset and becomes current for the next roll,
// and the other way round. If the other card is missing, the current card stays as it was.
void CardsUI::ChangeResultCard(ResultCard& shown) {
    if (_descriptionCard && _currentResult) _descriptionCard->RestartAnim(_currentResult->ResultType);
    for (ResultCard* card : {_firstResultCard, _secondResultCard}) {
        if (!card || card == &shown) continue;
        card->ResetCard();
        _currentResultCard = card;
    }
}

void CardsUI::OnRerollFinished() {
    EventsHolder<OnDiceResult>::Invoke({_edgeNum});
    auto rolled = _eventsRollManager->OnReroll();
    if (!rolled) {
        // Dropping the old outcome first makes OnApply close the window without applying what the
        // player rolled away.
        _currentResult.reset();
        OnApply();
        return;
    }
    _currentResult = std::move(rolled->result);
    _edgeNum = rolled->dice;
    // The save is requested once the new outcome and dice number are both in place.
    OnNeedsToSave::Invoke();
    LockCollectButtons();
    Show(*_currentResult);
}

void CardsUI::LockCollectButtons() {
    for (ResultCard* card : {_firstResultCard, _secondResultCard})
        if (card) card->LockButton();
}

void CardsUI::OnApply() {
    if (_currentResult) {
        ResultEvents applied = std::move(*_currentResult);
        _currentResult.reset();
        for (EventData& effect : applied.Events) effect.IsRandomEventResult = true;
        // The emptiness test guards front(). The first effect alone decides whether gems fly from
        // the collect button.
        if (!applied.Events.empty() && applied.Events.front().EventResultType == EventType::AddHardMoney) {
            engine::Button* from = _shownCard ? _shownCard->CollectButton() : nullptr;
            if (auto* flights = CurrenciesAnimationsController::Instance(); flights && from)
                flights->Play(CurrencyType::Hard, from->GetNode().WorldPosition());
        }
        // Taken before it is applied: a second tap, or a save meanwhile, can never apply it again.
        EventsHolder<OnRandomEventHappened>::Invoke({&applied, "random_event"});
        // Requested after the effects were announced, so changes made by handlers during that call
        // can be part of the save.
        OnNeedsToSave::Invoke();
    }
    _edgeNum = 0;
    _awaitingShopOpen = false;
    if (!IsHidden()) Hide();
}

// The price is 20 gems: a balance of 19 reports a failed purchase with this window as the one to
// return to. A roll is added only when the purchase itself succeeds.
void CardsUI::TryPurchaseRoll() {
    if (PlayerData::HardMoney() < kRollsGemPrice) {
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        _awaitingShopOpen = true;
    }
    if (PlayerData::TryPurchaseByHard(kRollsGemPrice, "random_event_roll", "", false, false))
        _eventsRollManager->AddRoll();
}

void CardsUI::OnWindowOpened(const OnOpenWindow& record) {
    if (!_awaitingShopOpen || !record.Window || record.Window->GetWindowType() != WindowType::IAPStore)
        return;
    // Just the canvas is switched off while the store is up, so the outcome and the cards keep
    // their state.
    if (GetCanvas()) GetCanvas()->SetEnabled(false);
}

void CardsUI::OnWindowClosed(const OnCloseWindow& record) {
    if (!_awaitingShopOpen || !record.Window || record.Window->GetWindowType() != WindowType::IAPStore)
        return;
    // Cleared so that later store visits, not started by a failed roll purchase, leave this canvas
    // alone.
    _awaitingShopOpen = false;
    if (GetCanvas()) GetCanvas()->SetEnabled(true);
}

}  // namespace veloria
