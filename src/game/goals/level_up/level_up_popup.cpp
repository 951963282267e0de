/*
 * Offers the reward of each reached level in a popup and pays it once per level. OnLevelUpdate
 * compares the player's level with the taken levels and the waiting queue, and files an opening
 * for each missing one; OnOpenFromQueue then shows the front level and wires its three buttons.
 * The plain and advert buttons lead straight to GetReward, the gem button through OnGems, and
 * GetReward moves the level from the queue to the taken set, grants, saves and hides. Hide decides
 * whether the next level follows. A failed gem purchase empties and blocks the queue until the
 * other windows are gone, after which OnLevelUpdate builds it again from the taken set.
 */
#include "game/goals/level_up/level_up_popup.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/lootboxes/lootbox_window.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/framework/windows/window_tweens.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/popup_texts.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(LevelUpPopup);

namespace {

// Used for each opening of this popup; the source handed to OnOpenFromQueue is ignored in favour
// of it.
constexpr std::string_view kOpenSource = "level_up";
constexpr std::string_view kGemsSender = "clean_reward_popup";
/// How far from the middle of their box the fireworks burst, in canvas pixels.
constexpr float kFireworkSpreadX = 400;
constexpr float kFireworkSpreadY = 200;
// The pause after each firework is drawn in whole milliseconds and turned into seconds, so 250
// becomes 0.25.
constexpr std::int64_t kFireworkDelayMinMs = 250;
constexpr std::int64_t kFireworkDelayMaxMs = 999;
/// The lootbox of the gem choice flies from this far below its button.
constexpr float kLootboxFlightDrop = 200;

// Puts the text in place of each star: "Level *" with "7" gives "Level 7". Going byte by byte does
// not harm UTF-8 text, because a star never occurs inside a longer character. A text without stars
// comes back unchanged.
std::string ReplaceStars(std::string_view text, std::string_view with) {
    std::string out;
    for (const char c : text) {
        if (c == '*')
            out += with;
        else
            out += c;
    }
    return out;
}

// Only the visual flight; the caller grants the currency itself, so nothing is lost when there is
// no controller.
void FlyCurrency(CurrencyType currency, engine::Vec2 from) {
    if (auto* flights = CurrenciesAnimationsController::Instance())
        flights->Play(currency, from, false, 1, 5, 0.3f, 0.5f, false);
}

}  // namespace

// Keeps plain pointers to the services, so they must outlive the popup. Only the mini games
// service may be absent, and it is tested before use.
void LevelUpPopup::Inject(IDeferredWindowsService& windowsService, ILootboxService& lootBoxService,
                          ITutorialService& tutorial, IDevConfig& devConfig,
                          IFormulasService& formulasService, IBillsData& bills,
                          engine::Optional<IMiniGamesService> miniGamesService) {
    DeferredWindow::Inject(windowsService);
    _lootBoxService = &lootBoxService;
    _tutorial = &tutorial;
    _devConfig = &devConfig;
    _formulasService = &formulasService;
    _bills = &bills;
    _miniGamesService = miniGamesService;
}

void LevelUpPopup::OnCreate() {
    EventsHolder<OnClosePopupWindow>::Subscribe(*this, &LevelUpPopup::OnClosePopup);
    EventsHolder<OnCloseWindow>::Subscribe(*this, &LevelUpPopup::OnAnyWindowClosed);
    EventsHolder<veloria::OnFailedPurchase>::Subscribe(*this, &LevelUpPopup::OnFailedPurchaseReceived);
    DeferredWindow::OnCreate();
    // Taken before any opening moves the popup; both opening animations and SkipAnimation end at
    // this position.
    if (_rect) _restPosition = _rect->AnchoredPosition();
    if (_fireworks) _particles = _fireworks->GetNode().GetComponentsInChildren<engine::ParticleGraphic>(true);
    if (_particles.empty())
        engine::log::Error("{}: the level-up popup has no fireworks to fire", GetNode().Name());
    // Needs the particle list filled above, since it switches off each firework in it.
    StopFx();
    if (_skipButton) _skipButton->Clicked.Subscribe(*this, [this] { SkipAnimation(); });
}

void LevelUpPopup::OnDestroy() {
    EventsHolder<OnClosePopupWindow>::Unsubscribe(*this, &LevelUpPopup::OnClosePopup);
    EventsHolder<OnCloseWindow>::Unsubscribe(*this, &LevelUpPopup::OnAnyWindowClosed);
    EventsHolder<veloria::OnFailedPurchase>::Unsubscribe(*this, &LevelUpPopup::OnFailedPurchaseReceived);
    _levelSubscription.Dispose();
    _readySubscription.Dispose();
    // Ends a running ShowFx, which would otherwise go on moving fireworks.
    _fxDelaysCts.Cancel();
    DeferredWindow::OnDestroy();
}

// The set keeps the levels ascending and without duplicates, and so is the saved list.
std::vector<std::int32_t> LevelUpPopup::Serialize() const {
    return {_gainedLevels.begin(), _gainedLevels.end()};
}

// The taken levels must be in place before OnLevelUpdate runs, or levels already paid would be
// queued again. A null list leaves the set empty, so each level from 1 up to the current one is
// offered.
void LevelUpPopup::Deserialize(const std::vector<std::int32_t>* gainedLevels) {
    _gainedLevels.clear();
    if (gainedLevels) _gainedLevels.insert(gainedLevels->begin(), gainedLevels->end());
    OnLevelUpdate();
    WriteFixedTexts();
    SubscribeToLevels();
}

void LevelUpPopup::WriteFixedTexts() {
    if (_rewardTitleText) _rewardTitleText->SetText(Localize("LVLUP_REWARD_TITLE"));
    SetButtonCaption(_getButton, Localize("GAIN"));
}

void LevelUpPopup::SubscribeToLevels() {
    // A repeated Deserialize keeps the first subscription, so one level event does not run the
    // handler twice.
    if (!_readySubscription.Empty()) return;
    // Level events count only once the whole save is back: the restore itself raises them.
    _readySubscription = ProgressSerializer::IsReady().Subscribe(*this, [this](const bool& ready) {
        if (!ready || !_levelSubscription.Empty()) return;
        // Both event values are ignored: OnLevelUpdate reads the current level itself and so also
        // catches several levels gained in one step.
        _levelSubscription = PlayerData::OnLevelUpdate().Subscribe(
            *this, [this](const std::int32_t&, const std::int32_t&) { OnLevelUpdate(); });
    });
}

// Scans from level 1 each time, so a call that returned early loses nothing: the next one that
// gets through finds the same gaps. With current level 3, level 1 taken and level 2 waiting, only
// 3 is added.
void LevelUpPopup::OnLevelUpdate() {
    if (_blockQueue) return;
    if (_miniGamesService && _miniGamesService->IsRunning()) return;
    const std::int32_t current = PlayerData::CurrentLevel();
    for (std::int32_t level = 1; level <= current; ++level) {
        if (_gainedLevels.contains(level) || std::ranges::find(_queue, level) != _queue.end()) continue;
        _queue.push_back(level);
        // With the developer switch on, the level still joins the queue but no opening is
        // requested.
        if (!_devConfig->SkipLevelUpPopup()) Open(std::string(kOpenSource));
    }
}

BaseWindow* LevelUpPopup::OnOpenFromQueue(std::string /*forcedSource*/) {
    // A refusal leaves the queue as it is, so the level goes on waiting.
    if (_queue.empty() || !_tutorial->IsAbleToOpen(*this) || WindowGates::Get().DialogueRunning())
        return nullptr;
    // The level is only read here. It stays at the front until GetReward removes it, so a popup
    // closed without a choice still owes it.
    const std::int32_t level = _queue.front();
    _shownLevel = level;
    ReinitializeView(level);
    const std::string shown = std::to_string(level + 1);
    if (_titleText) _titleText->SetText(ReplaceStars(Localize("LVLUP_TITLE"), shown));
    if (_levelText) _levelText->SetText(shown);
    if (_getButton) {
        // The level is captured by value, so the button pays the level it was set up for, whatever
        // the front of the queue is by then.
        SetButtonView(*_getButton, Localize("GAIN"), [this, level] { GetReward(level, 1, _getButton); });
    }
    if (_adsButton) {
        _adsButton->ChangeLocalization("", true);
        _adsButton->Setup(
            [self = engine::Ref<LevelUpPopup>(this), level] {
                // The advert may finish after the popup is gone; the reference is tested before
                // anything is touched.
                if (!self) return;
                engine::Button* from =
                    self->_adsButton->GetNode().GetComponentInChildren<engine::Button>(true);
                self->GetReward(level, kAdvertMultiplier, from);
            },
            Localize("TAKE_X2_REWARD"), GetNode().Name(), {}, this);
        _adsButton->SetInteractable(true);
        _adsButton->SetActive(true);
    }
    // Worked out once, so the price on the button is the price charged: index 6, shown as level 7,
    // costs 20 and index 7 costs 10.
    const std::int32_t price = GemPriceOf(level);
    if (_adsX10Button) {
        SetButtonView(*_adsX10Button, fmt::format("{} <sprite=0>{}", Localize("TAKE_X10_REWARD"), price),
                      [this, level, price] { OnGems(level, price); });
        if (auto* label = _adsX10Button->GetNode().GetComponentInChildren<engine::Label>(true))
            label->SetMarkup(fmt::format("{} <sprite=0>{}", Localize("TAKE_X10_REWARD"), price));
    }
    // Stops the loop of the previous showing, or two loops would move the same fireworks. The
    // reset must follow, because the new loop would end at once on a cancelled token.
    _fxDelaysCts.Cancel();
    _fxDelaysCts.Reset();
    if (_fxBoxRT) _fxBoxRT->GetNode().SetActive(true);
    GetRuntime().GetScheduler().Start(*this, ShowFx(_fxDelaysCts.Token()));

    engine::log::Info("Opening window {}", GetNode().Name());
    DeferredWindow::OnOpenFromQueue(std::string(kOpenSource));
    OpenAnimation();
    return this;
}

// Shows the reward of the plain choice; the advert and gem multipliers are applied later, in
// GetReward.
void LevelUpPopup::ReinitializeView(std::int32_t level) {
    const std::int64_t coins = _formulasService->GetLevelUpReward(level);
    if (_coinsRewardText)
        _coinsRewardText->SetText(AddMultiplierPostFix("x" + GetShortNumber(coins, kShortNumberThreshold),
                                                       _bills->SoftMultiplier()));
    if (_lootBoxIcon) _lootBoxIcon->GetNode().SetActive(IsLootBoxRewardedLevel(level));
}

// The common end of all three choices. The button is only the starting point of the flights and
// may be null; the grants do not depend on it.
void LevelUpPopup::GetReward(std::int32_t level, std::int32_t multiplier, engine::Button* from,
                             bool withLootbox) {
    // The buttons stay pressable while the popup scales out: a level pays once.
    if (_gainedLevels.contains(level)) return;
    engine::log::Info("Level reward: {}", level);
    // Multiplied as a double, so the product cannot wrap around as an integer would, and then cast
    // back with saturation. A level worth 500 gives 500, 1000 for the advert or 5000 for gems.
    const std::int64_t coins = SaturatingCast<std::int64_t>(
        static_cast<double>(_formulasService->GetLevelUpReward(level)) * multiplier);
    // The level is marked as taken before anything is granted: a save written by a grant (a lootbox saves at
    // once) already holds it, and the save below holds the level with all it paid.
    _blockQueue = false;
    // Removes the level by value, wherever it stands in the queue.
    std::erase(_queue, level);
    _gainedLevels.insert(level);
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Soft, std::nullopt, std::nullopt,
                                                                coins, 0, std::nullopt, false)},
                                       .Sender = TypeIdentity("LevelUpPopup")});
    if (withLootbox) {
        const std::array types{LootBoxType::Regular};
        _lootBoxService->Add(TypeIdentity("LevelUpPopup"), types);
        if (from) {
            engine::Vec2 at = from->GetNode().WorldPosition();
            at.y += kLootboxFlightDrop;
            FlyCurrency(CurrencyType::LootBox_Regular, at);
        }
    }
    OnNeedsToSave::Invoke();
    if (from) FlyCurrency(CurrencyType::Soft, from->GetNode().WorldPosition());
    // Must be set before Hide, which reads it to choose between showing the next level now and
    // filing it again.
    _reopenAtOnce = true;
    Hide();
}

void LevelUpPopup::OnGems(std::int32_t level, std::int32_t price) {
    // Checked before paying: GetReward would refuse a taken level too, but by then the gems would
    // be spent.
    if (_gainedLevels.contains(level)) return;
    if (!PlayerData::TryPurchaseByHard(price, kGemsSender, "", false, false, this)) {
        // This popup listens to the same event; OnFailedPurchaseReceived decides whether the
        // failure concerns it.
        EventsHolder<veloria::OnFailedPurchase>::Invoke(
            {.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        return;
    }
    // For index 6 this pays ten times the coins and adds a lootbox; for index 7 just the coins.
    GetReward(level, kGemsMultiplier, _adsX10Button, IsLootBoxRewardedLevel(level));
}

void LevelUpPopup::Hide() {
    if (IsHidden()) return;
    _shownLevel.reset();
    StopFx();
    DeferredWindow::Hide();
    // An empty queue ends the series, so the next opening flies out of the badge again. A failed
    // purchase also lands here, because it has cleared the queue.
    if (_queue.empty()) {
        _isFirst = true;
        return;
    }
    // After a reward the next level follows at once. Hidden by anything else (its close button, a tutorial
    // step, a window that takes the screen), the popup goes back to the queue, which shows the waiting level
    // once the screen is free: never two windows at once.
    if (std::exchange(_reopenAtOnce, false)) {
        OnOpenFromQueue("");
        return;
    }
    GetRuntime().GetScheduler().Start(*this, Refile());
}

// Looks again after a frame, because by then the popup may have been shown or the queue emptied.
engine::Task<> LevelUpPopup::Refile() {
    co_await engine::NextFrame();
    if (IsHidden() && !_queue.empty() && !_devConfig->SkipLevelUpPopup()) Open(std::string(kOpenSource));
}

// Cancelling ends the ShowFx loop, and the reset makes the source usable again. The fireworks are
// switched off here because the cancelled loop returns without doing so.
void LevelUpPopup::StopFx() {
    _fxDelaysCts.Cancel();
    _fxDelaysCts.Reset();
    for (engine::ParticleGraphic* firework : _particles) firework->GetNode().SetActive(false);
    if (_fxBoxRT) _fxBoxRT->GetNode().SetActive(false);
    if (_shine) _shine->GetNode().SetActive(false);
}

void LevelUpPopup::OpenAnimation() {
    if (!_rect) return;
    auto& tweens = GetRuntime().GetTweens();
    // The scaling runs on the node and the movement on the rect, so both targets must be cleared
    // of older tweens.
    tweens.KillTarget(&_rect->GetNode());
    tweens.KillTarget(_rect);
    if (_canvas) _canvas->SetEnabled(true);
    SetTakesTaps(*_rect, true);
    if (_isFirst && _target) {
        // The first level of a series flies out of the level badge.
        const engine::Vec2 rest = _restPosition;
        const engine::Vec2 from =
            _rect->GetNode().Parent()->InverseTransformPoint(_target->GetNode().WorldPosition());
        // Anchored and local positions may have different origins, so only the difference is
        // carried over. With the badge at (110, 220) and the popup at local (10, 20), an anchored
        // (0, -50) becomes (100, 150).
        _rect->SetAnchoredPosition(_rect->AnchoredPosition() + (from - _rect->GetNode().LocalPosition()));
        _rect->GetNode().SetLocalScale({0, 0});
        // The movement takes two durations and the scaling three, so the popup is in place before
        // it reaches full size.
        engine::tween::MoveAnchored(tweens, *_rect, rest, Duration() * 2).SetEase(engine::Ease::OutCubic);
        engine::tween::Scale(tweens, _rect->GetNode(), {1, 1}, Duration() * 3)
            .SetEase(engine::Ease::OutBack, {.overshoot = kWindowOvershoot});
        _isFirst = false;
    } else {
        _rect->SetAnchoredPosition(_restPosition);
        _rect->GetNode().SetLocalScale({0, 0});
        engine::tween::Scale(tweens, _rect->GetNode(), {1, 1}, Duration())
            .SetEase(engine::Ease::OutBack, {.overshoot = kWindowOvershoot});
    }
    if (_shine) _shine->GetNode().SetActive(true);
}

// Killed tweens leave the popup wherever they had brought it, so the final scale and position are
// written by hand. A hidden popup is left alone, or it would be put back on screen.
void LevelUpPopup::SkipAnimation() {
    if (!_rect || IsHidden()) return;
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&_rect->GetNode());
    tweens.KillTarget(_rect);
    if (_canvas) _canvas->SetEnabled(true);
    _rect->GetNode().SetLocalScale({1, 1});
    _rect->SetAnchoredPosition(_restPosition);
    if (_shine) _shine->GetNode().SetActive(true);
}

engine::Task<> LevelUpPopup::ShowFx(engine::CancellationToken token) {
    // Without fireworks the outer loop would never reach a wait and would hang the game.
    if (_particles.empty()) co_return;
    auto& random = GetRuntime().GetRandom();
    while (!token.IsCancellationRequested()) {
        for (engine::ParticleGraphic* firework : _particles) {
            engine::Node& node = firework->GetNode();
            // Switched off while it is moved, so it does not appear to jump from its last place.
            node.SetActive(false);
            // Around the middle of the box, sideways as far as the box's own offset reaches.
            const float x = (_fxBoxRT ? _fxBoxRT->AnchoredPosition().x : 0.0f) +
                            static_cast<float>(random.Range(-kFireworkSpreadX, kFireworkSpreadX));
            const float y = static_cast<float>(random.Range(-kFireworkSpreadY, kFireworkSpreadY));
            if (auto* rect = node.GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({x, y});
            else
                node.SetLocalPosition({x, y});
            node.SetActive(true);
            if (auto* system = firework->System()) {
                system->Clear();
                system->Play();
            }
            const auto delay = engine::Seconds{
                static_cast<double>(random.Range(kFireworkDelayMinMs, kFireworkDelayMaxMs)) / 1000.0};
            // The wait follows each firework, not each round, so they burst one after another.
            // Cancelling cuts it short and ends the task.
            if (co_await engine::Delay(delay, token).WithStatus() == engine::WaitStatus::Cancelled) co_return;
        }
    }
}

void LevelUpPopup::OnClosePopup(const OnClosePopupWindow& record) {
    // A box the popup's gem choice gave is opened over it; closing the box closes the popup too.
    if (dynamic_cast<const LootBoxWindow*>(record.Window)) Hide();
}

// Clearing the queue keeps Hide from showing the popup again after the failure. No reward is lost,
// since the levels are not in the taken set and OnLevelUpdate finds them again.
void LevelUpPopup::OnFailedPurchaseReceived(const veloria::OnFailedPurchase& record) {
    if (!record.PreviousWindow || record.PreviousWindow->WindowToReturn() != this) return;
    _queue.clear();
    _blockQueue = true;
}

void LevelUpPopup::OnAnyWindowClosed(const OnCloseWindow& record) {
    // The popup's own closing does not lift the block; some other window has to close.
    if (!_blockQueue || record.Window == this) return;
    if (FullscreenWindow::CurrentWindow() || DeferredWindow::CurrentWindow() || PopupWindow::CurrentWindow())
        return;
    // Lifted first, because OnLevelUpdate returns at once while the queue is blocked.
    _blockQueue = false;
    OnLevelUpdate();
}

}  // namespace veloria
