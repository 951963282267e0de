/*
 * Implements the cheat rows that hand out rewards, boxes and boosts or push timed features from
 * one state to another. OnCreate wires the buttons once, rows whose content can change refill it
 * in OnRefresh on expansion, and a press reads the widgets at that moment and calls a service or
 * raises an event. Drop-downs carry names or ids as text. Where a widget both shows and edits a
 * value, a flag marks the row's own writes so that they aren't taken for edits.
 */
#include "game/devtools/cheats/reward_rows.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/boosts/events/random_event_data.h"
#include "game/boosts/gems/gem_spawner.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/i_influencer_config.h"
#include "game/devtools/cheats/cheat_apply.h"
#include "game/devtools/cheats/enum_names.h"
#include "game/devtools/cheats/scene_search.h"
#include "game/events/bigevents/big_event_base.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/wheel/fortune_spinner_sector.h"
#include "game/events/wheel/fortune_spinner_service.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/windows/button_action.h"
#include "game/monetisation/chained/chained_rewards_service.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/piggy/piggie_bank.h"
#include "game/monetisation/piggy/piggie_bank_service.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(AddRewardCheatSlot);
VELORIA_COMPONENT(GemSpawnCheatSlot);
VELORIA_COMPONENT(LootBoxCheatSlot);
VELORIA_COMPONENT(OpenRandomLootbox);
VELORIA_COMPONENT(SpinnerCheatSlot);
VELORIA_COMPONENT(ChainedRewardsCheatSlot);
VELORIA_COMPONENT(OfferCheatSlot);
VELORIA_COMPONENT(CurrentDevelopmentCheatSlot);
VELORIA_COMPONENT(MiniGameCheatSlot);
VELORIA_COMPONENT(RandomEventCheatSlot);

namespace {

/// The panel's rows grant as the cheat panel.
struct CheatPanelSender {
    static constexpr std::string_view TypeName = "CheatPanel";
};
// A sender type of its own keeps the boxes added by OpenRandomLootbox distinct from those added by
// the loot box row.
struct OpenRandomLootboxSender {
    static constexpr std::string_view TypeName = "OpenRandomLootbox";
};

/// A text input read as a whole number; 0 when it is none.
std::int64_t Number(const engine::InputField& field) {
    return cheats::ParseInteger(field.Text().Value()).value_or(0);
}

RewardConfig Reward(RewardType type, std::int64_t amount) {
    return RewardConfig(type, std::string(), std::string(), amount, 0, std::string(), false);
}

}  // namespace

void AddRewardCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    // The six fields are read when the button is pressed, and all six rewards go out in one event,
    // including those whose amount is 0. Soft keeps its 64-bit amount; the other five are narrowed
    // to 32 bits, so an amount has to fit that range to arrive unchanged.
    ButtonAction::Set(*_addBaffButton, [this] {
        OnGetReward reward;
        reward.Rewards = {
            Reward(RewardType::Hard, static_cast<std::int32_t>(Number(*_hardText))),
            Reward(RewardType::Soft, Number(*_coinText)),
            Reward(RewardType::Experience, static_cast<std::int32_t>(Number(*_expText))),
            Reward(RewardType::BuyServiceTickets, static_cast<std::int32_t>(Number(*_buyServiceText))),
            Reward(RewardType::UpgradeServiceTickets, static_cast<std::int32_t>(Number(*_upgradesText))),
            Reward(RewardType::AdTickets, static_cast<std::int32_t>(Number(*_noAdsText))),
        };
        EventsHolder<OnGetReward>::Invoke(reward);
    });
}

void GemSpawnCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    // Looked up once, so a spawner created later isn't noticed. If none is found, the pointer is
    // null and the four buttons do nothing.
    _gemSpawner = cheats::FindInScenes<GemSpawner>(GetRuntime());
    auto wire = [this](engine::Button& button, void (GemSpawner::*call)()) {
        ButtonAction::Set(button, [this, call] {
            if (_gemSpawner) (_gemSpawner->*call)();
        });
    };
    wire(*_gemsTimerToOneMinute, &GemSpawner::GemsTimerToOneMinute);
    wire(*_manyGemsTimerToOneMinute, &GemSpawner::ManyGemsTimerToOneMinute);
    wire(*_resetGems, &GemSpawner::ResetGems);
    wire(*_resetManyGems, &GemSpawner::ResetManyGems);
}

void LootBoxCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_collectButton, [this] {
        // The option text is an enumerator's name, so it converts straight back to a value.
        // Without options there is no name to convert, and the press ends on the next line with
        // the panel still open.
        const auto type = cheats::EnumByName<LootBoxType>(SelectedText(*_lootBoxDropDown));
        if (!type || *type == LootBoxType::None) return;
        const LootBoxType types[] = {*type};
        _lootBoxService->Add(TypeIdentity::Of<CheatPanelSender>(), types);
        CloseCheats();
    });
}

void LootBoxCheatSlot::OnRefresh() {
    std::vector<std::string> names = cheats::EnumNames<LootBoxType>();
    std::erase(names, cheats::EnumName(LootBoxType::None));
    RefreshDropDown(*_lootBoxDropDown, std::move(names));
}

void OpenRandomLootbox::OnCreate() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::log::Error("OpenRandomLootbox: {} has no button", GetNode().Name());
        return;
    }
    ButtonAction::Set(*button, [this] {
        const LootBoxType types[] = {LootBoxType::Regular};
        _lootBoxService->Add(TypeIdentity::Of<OpenRandomLootboxSender>(), types);
    });
}

void SpinnerCheatSlot::Inject(FortuneSpinnerService& fortuneSpinnerService,
                              const FortuneSpinnerSectorsHolder& sectorsHolder) {
    _fortuneSpinnerService = &fortuneSpinnerService;
    _sectorsHolder = &sectorsHolder;
}

void SpinnerCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_applySpinnerResultButton, [this] {
        // The options are the sector ids themselves, so the text goes to the service as it is.
        // With no sectors there is nothing to set and the panel stays open.
        const std::string sector = SelectedText(*_spinnerResults);
        if (sector.empty()) return;
        _fortuneSpinnerService->SetTutorialSector(sector);
        CloseCheats();
    });
    ButtonAction::Set(*_spinnerCoolDownButton, [this] {
        // The countdown starts with it, so the free spin comes back in ten seconds.
        _fortuneSpinnerService->SetRemainingCooldown(
            std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(10)));
        CloseCheats();
    });
}

void SpinnerCheatSlot::OnRefresh() {
    std::vector<std::string> ids;
    for (const auto& sector : _sectorsHolder->Sectors()) ids.push_back(sector.Id());
    RefreshDropDown(*_spinnerResults, std::move(ids));
}

void ChainedRewardsCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    // This subscription isn't put in ActiveDisposables, so collapsing or disabling the row doesn't
    // end it. It shows exactly one of the two buttons: deactivate in the Active state, activate in
    // every other.
    _service->State().Subscribe(*this, [this](ChainedRewardsState state) {
        _activateButton->GetNode().SetActive(state != ChainedRewardsState::Active);
        _deactivateButton->GetNode().SetActive(state == ChainedRewardsState::Active);
    });
    ButtonAction::Set(*_activateButton, [this] { Run([this] { _service->CheatForceActivation(); }); });
    ButtonAction::Set(*_deactivateButton, [this] { Run([this] { _service->CheatForceDeactivation(); }); });
    ButtonAction::Set(*_skip10SecondsButton, [this] { Run([this] { _service->CheatSkipStateTime(10); }); });
    ButtonAction::Set(*_skipMinuteButton, [this] { Run([this] { _service->CheatSkipStateTime(60); }); });
}

// Shared by the four buttons. The save request comes last, so that it follows the change the
// action made and that change can be part of what is saved.
void ChainedRewardsCheatSlot::Run(const std::function<void()>& action) {
    CloseCheats();
    action();
    EventsHolder<OnNeedsToSave>::Invoke({});
}

// ToggleExpansion empties ActiveDisposables just before it calls this, so repeated expansions
// don't pile up handlers. ShowStatus reads both the state and the time itself, which is why the
// handlers ignore the values they are given.
void ChainedRewardsCheatSlot::OnRefresh() {
    ActiveDisposables.push_back(
        _service->State().Subscribe(*this, [this](ChainedRewardsState) { ShowStatus(); }));
    ActiveDisposables.push_back(
        _service->LeftStateTime().Subscribe(*this, [this](std::int32_t) { ShowStatus(); }));
}

void ChainedRewardsCheatSlot::ShowStatus() {
    const ChainedRewardsState state = _service->State().Value();
    // Only Delayed and Active are treated as having time left. In those two the status has both
    // parts and the skip buttons show; in any other state it names the state alone and the buttons
    // are hidden.
    const bool timed = state == ChainedRewardsState::Delayed || state == ChainedRewardsState::Active;
    _skip10SecondsButton->GetNode().SetActive(timed);
    _skipMinuteButton->GetNode().SetActive(timed);
    std::string status = fmt::format("state: {}", cheats::EnumName(state));
    if (timed) status += "\tleftTime: " + SecondsToFormattedTime(_service->LeftStateTime().Value());
    _status->SetText(status);
}

void OfferCheatSlot::Inject(IOffersService& offerService, const OffersServiceConfig& offerServiceConfig) {
    _offerService = &offerService;
    _offerServiceConfig = &offerServiceConfig;
}

// Looks the offer up at each press, so no offer pointer is kept between presses. No selection, or
// an id for which the service returns null, ends the call without a message.
void OfferCheatSlot::WithOffer(const std::function<void(IOfferModel&)>& action) const {
    const std::string id = SelectedText(*_offerDropDown);
    if (id.empty()) return;
    if (IOfferModel* offer = _offerService->GetOffer(id)) action(*offer);
}

void OfferCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_offerGetInfoButton, [this] {
        WithOffer([](IOfferModel& offer) { engine::log::Info("{}", offer.GetInfo()); });
    });
    ButtonAction::Set(*_offerActivateButton,
                      [this] { WithOffer([](IOfferModel& offer) { offer.TryForceActivation(); }); });
    ButtonAction::Set(*_offerCancelButton,
                      [this] { WithOffer([](IOfferModel& offer) { offer.TryCancel(); }); });
    ButtonAction::Set(*_offerFinishTimerButton,
                      [this] { WithOffer([](IOfferModel& offer) { offer.TryFinishTimer(); }); });
    // This button and the two after it pass only states, not an offer, so the drop-down's choice
    // has no effect on them.
    ButtonAction::Set(*_offerForceActiveButton,
                      [this] { _offerService->TryForceTimings({OfferState::Active}); });
    ButtonAction::Set(*_offerForceCooldownButton,
                      [this] { _offerService->TryForceTimings({OfferState::Cooldown}); });
    ButtonAction::Set(*_offerForceAllButton,
                      [this] { _offerService->TryForceTimings({OfferState::Active, OfferState::Cooldown}); });
}

void OfferCheatSlot::OnRefresh() {
    std::vector<std::string> ids = _offerServiceConfig->AllOffers();
    // Keeps the drop-down from being empty. WithOffer still asks the service for this id and does
    // nothing if it gets null.
    if (ids.empty()) ids.emplace_back("test");
    RefreshDropDown(*_offerDropDown, std::move(ids));
}

void CurrentDevelopmentCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_announceButton,
                      [this] { Run([](BigEventBase& event) { event.TryAnnounce(true); }); });
    ButtonAction::Set(*_nextStateButton,
                      [this] { Run([](BigEventBase& event) { event.DevSetNextState(); }); });
    ButtonAction::Set(*_skipStateTimeButton1,
                      [this] { Run([](BigEventBase& event) { event.DevSkipStateTime(5); }); });
    ButtonAction::Set(*_skipStateTimeButton2,
                      [this] { Run([](BigEventBase& event) { event.DevSkipStateTime(60); }); });
    ButtonAction::Set(*_forgetCompletedTutorialsButton, [this] { Run([](BigEventBase&) {}); });
    Bind();
}

// The result of GetEvent goes through dynamic_cast, so both a null result and an event of another
// class end in the error branch. The panel is closed and the save request raised in either case.
void CurrentDevelopmentCheatSlot::Run(const std::function<void(BigEventBase&)>& action) {
    CloseCheats();
    if (auto* event = dynamic_cast<BigEventBase*>(_bigEventsService->GetEvent(kEventId)))
        action(*event);
    else
        engine::log::Error("{}: there is no big event {}", TypeName(), kEventId);
    EventsHolder<OnNeedsToSave>::Invoke({});
}

// Ties two inputs to the event in both directions. The handlers keep the raw event pointer, so the
// event has to outlive these subscriptions. Without an event the fields stay unbound, while the
// buttons still go through Run, which logs the error again at each press.
void CurrentDevelopmentCheatSlot::Bind() {
    auto* event = dynamic_cast<BigEventBase*>(_bigEventsService->GetEvent(kEventId));
    if (!event) {
        engine::log::Error("{}: there is no big event {}", TypeName(), kEventId);
        return;
    }
    // SetText sets off the field's own change handler, and the flag makes that handler return at
    // once. Without it, a value coming from the event would be treated as typed and sent back. The
    // handlers below copy this lambda, since it is a local that ends with Bind.
    auto show = [this](engine::InputField& field, std::int32_t value) {
        _writing = true;
        field.SetText(fmt::format("{}", value));
        _writing = false;
    };
    event->Stars().Subscribe(*this, [this, show](std::int32_t v) { show(*_starsValue, v); });
    event->Tickets().Subscribe(*this, [this, show](std::int32_t v) { show(*_ticketsValue, v); });
    // Stars stay within the event's scale and tickets at 0 or more, as every other change keeps them.
    _starsValue->Text().SubscribeChanges(*this, [this, event](const std::string& text) {
        if (_writing) return;
        // The event takes differences, not totals: with 7 stars, typing 10 asks for 3 more and
        // typing 4 asks for -3. Text that is no whole number counts as 0 and so asks for -7.
        const auto wanted = static_cast<std::int32_t>(cheats::ParseInteger(text).value_or(0));
        event->AddStars(wanted - event->Stars().Value());
    });
    _ticketsValue->Text().SubscribeChanges(*this, [this, event](const std::string& text) {
        if (_writing) return;
        const auto wanted = static_cast<std::int32_t>(cheats::ParseInteger(text).value_or(0));
        event->AddTickets(wanted - event->Tickets().Value());
    });
    event->State().Subscribe(*this, [this](BigEventState state) {
        _starsValue->GetNode().SetActive(state == BigEventState::Active);
        _ticketsValue->GetNode().SetActive(state == BigEventState::Active);
    });
}

void MiniGameCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_manicureButton, [this] {
        _miniGamesService->Start(MiniGameType::Manicure, MiniGameRunSource::FromHud);
    });
}

void RandomEventCheatSlot::Inject(const RandomEventsHandler& randomEventsHandler, ISalonContainer& salon) {
    _randomEventsHandler = &randomEventsHandler;
    _salon = &salon;
}

void RandomEventCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    ButtonAction::Set(*_spawnRandom, [this] {
        // The draw takes the player's level, the salon and the runtime's random source. A null
        // result means that nothing suits them, so the press logs a warning and leaves the panel
        // open.
        const RandomEventData* event = _randomEventsHandler->GetRandomEvent(PlayerData::CurrentLevel(),
                                                                            _salon, GetRuntime().GetRandom());
        if (!event) {
            engine::log::Warning("{}: no random event suits level {} and the salon", TypeName(),
                                 PlayerData::CurrentLevel());
            return;
        }
        EventsHolder<OnRandomEventDropped>::Invoke({.EventData = event});
        CloseCheats();
    });
}

}  // namespace veloria

namespace veloria {

VELORIA_COMPONENT(BaffCheatSlot);
VELORIA_COMPONENT(PiggieCheatSlot);
VELORIA_COMPONENT(InfluencersCheatSlot);

void BaffCheatSlot::Inject(BaffsHandler& baffsHandler, BaffsContainer& baffsContainer,
                           BonusPopupWindow& popupWindow) {
    _baffsHandler = &baffsHandler;
    _baffsContainer = &baffsContainer;
    _popupWindow = &popupWindow;
}

void BaffCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    _baffTypesDropdown->Selected().SubscribeChanges(*this, [this](int index) { ChooseType(index); });
    _baffCollectTypeDropdown->Selected().SubscribeChanges(*this, [this](int) {
        if (const auto type = cheats::EnumByName<BaffCollectType>(SelectedText(*_baffCollectTypeDropdown)))
            _currentCollectType = *type;
    });
    ButtonAction::Set(*_applyBaffButton, [this] {
        // The two choices are stored separately, so the pair is checked before it is used. None
        // means that there is no buff to apply.
        if (_currentType == BaffType::None ||
            !_baffsHandler->DoesBaffHasCollectType(_currentType, _currentCollectType))
            return;
        _baffsContainer->CollectBaff(_currentType, _currentCollectType);
    });
    ButtonAction::Set(*_openWindowButton, [this] {
        if (_currentType == BaffType::None) return;
        _popupWindow->Open(_currentType, {});
        CloseCheats();
    });
    // CheatSlot::OnCreate can only collapse the row and doesn't refresh it, so the list is filled
    // here for the time before the first expansion.
    OnRefresh();
}

void BaffCheatSlot::OnRefresh() {
    std::vector<std::string> names;
    for (const BaffType type : _baffsHandler->GetAllHUDBaffs()) names.push_back(cheats::EnumName(type));
    // Shown without choosing: a buff counts as chosen only once the developer picks one.
    _baffTypesDropdown->SetOptions(std::move(names));
}

void BaffCheatSlot::ChooseType(int) {
    const auto type = cheats::EnumByName<BaffType>(SelectedText(*_baffTypesDropdown));
    if (!type) return;
    _currentType = *type;
    std::vector<std::string> names;
    const auto collectTypes = _baffsHandler->GetAllCollectTypesOfBaff(_currentType);
    for (const BaffCollectType collect : collectTypes) names.push_back(cheats::EnumName(collect));
    RefreshDropDown(*_baffCollectTypeDropdown, std::move(names));
    // Set directly, so the first type is current even if selecting option 0 again raises no
    // change. With no collect types the old value stays, and the check in the apply button decides
    // whether it fits the new buff.
    if (!collectTypes.empty()) _currentCollectType = collectTypes.front();
}

void PiggieCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    _piggieSlider->SetRange(0, 1);
    _piggieSlider->Value().SubscribeChanges(*this, [this](float value) {
        if (_showing) return;
        // The slider holds a fraction of the maximum: 0.25 stores a quarter of MAX_SECONDS_AMOUNT,
        // with any part of a second cut off by the cast.
        _piggies->Bank().CheatSetSeconds(static_cast<std::int32_t>(PiggieBank::MAX_SECONDS_AMOUNT * value));
        ShowPercent(value);
    });
}

void PiggieCheatSlot::OnRefresh() {
    // Showing the stored value never writes it back.
    _showing = true;
    _piggieSlider->SetValue(static_cast<float>(_piggies->Bank().SecondsAmount()) /
                            PiggieBank::MAX_SECONDS_AMOUNT);
    _showing = false;
    // Needed because the slider's handler returns early while _showing is set and so doesn't
    // update the label.
    ShowPercent(_piggieSlider->Value().Value());
}

void PiggieCheatSlot::ShowPercent(float value) {
    _currentPercentText->SetText(GetShortNumber(value * 100) + "%");
}

void InfluencersCheatSlot::Inject(const IInfluencersConfigsContainer& configsContainer,
                                  IInfluencersService& service) {
    _configsContainer = &configsContainer;
    _service = &service;
}

void InfluencersCheatSlot::OnCreate() {
    CheatSlot::OnCreate();
    std::vector<std::string> names;
    for (const IInfluencerConfig* config : _configsContainer->GetAll()) {
        IInfluencer* influencer = _service->GetInfluencer(config->Id());
        // A config without an influencer is left out of both lists, which keeps them in step. With
        // configs A, B and C and no influencer for B, the options are A and C, and index 1 leads
        // to C in _influencers.
        if (!influencer) continue;
        _influencers.push_back(influencer);
        names.push_back(config->Name());
    }
    _influencersDropdown->SetOptions(std::move(names));
    // Subscribed after the options are set, so filling the list isn't taken for a choice. Until an
    // option is picked _current isn't assigned, and the two fields below ignore edits while it is
    // null.
    _influencersDropdown->Selected().SubscribeChanges(*this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(_influencers.size())) return;
        _current = _influencers[index];
        // Both fields are filled under the flag, so that switching to an influencer doesn't write
        // the shown values back to it.
        _writing = true;
        _levelValue->SetText(fmt::format("{}", _current->Level().Value()));
        _cardsValue->SetText(fmt::format("{}", _current->Cards().Value()));
        _writing = false;
    });
    _levelValue->Text().SubscribeChanges(*this, [this](const std::string& text) {
        const auto level = cheats::ParseInteger(text);
        // Text that is no whole number is ignored here, not taken as 0 as in the star field, so it
        // leaves the influencer unchanged.
        if (_writing || !_current || !level) return;
        _current->ApplyCheatValues(static_cast<std::int32_t>(*level), std::nullopt);
    });
    _cardsValue->Text().SubscribeChanges(*this, [this](const std::string& text) {
        const auto cards = cheats::ParseInteger(text);
        if (_writing || !_current || !cards) return;
        _current->ApplyCheatValues(std::nullopt, static_cast<std::int32_t>(*cards));
    });
}

}  // namespace veloria
