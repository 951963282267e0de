/*
 * Shows the daily reward window: one card per day of the cycle, and a scale with a lootbox at each
 * checkpoint. The window pairs cards with reward rows by position and gives today's card a
 * callback; a tap, the claim button or closing plays that card's seal, and the claim runs when the
 * seal lands. A doubled claim runs first and the seal follows it. The scale works apart from this:
 * its owner initializes it with the checkpoints and then sends it the counter and the thresholds
 * already obtained. Injection has to come before the initialize calls, and those before any view
 * update.
 */
#include "game/goals/daily/reward_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/stamps.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/popups/small/slider_info_window.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"

#include <boost/describe/enum_from_string.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(DailyRewardSlot);
VELORIA_COMPONENT(DailyCheckpointUI);
VELORIA_COMPONENT(DailyCheckpointsScale);
VELORIA_COMPONENT(RewardWindow);

namespace {

constexpr engine::Color kActiveText{1, 1, 1, 1};
// Tint of days already past and of today's card once its seal begins.
constexpr engine::Color kInactiveArt{0.78f, 0.74f, 0.82f, 1.0f};
constexpr engine::Color kCurrentArt{1, 1, 1, 1};
/// The box a day of one lootbox gives, which its card shows moving.
constexpr LootBoxType kDayLootbox = LootBoxType::Rare;
/// The advisor's warning about a waiting box cannot be confirmed for this long, so a hasty tap does not skip
/// it.
constexpr std::chrono::duration<float> kWarningDelay{1.0f};

/// "Name,value[,value]; ..." as its trimmed entries split at commas.
std::vector<std::vector<std::string_view>> Entries(std::string_view list) {
    std::vector<std::vector<std::string_view>> entries;
    const auto trim = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        return part;
    };
    while (!list.empty()) {
        const auto end = list.find(';');
        std::string_view entry = trim(list.substr(0, end));
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        if (entry.empty()) continue;
        std::vector<std::string_view> parts;
        // An empty part between two commas is kept, so "a,,b" counts three parts and fails a
        // caller's size check, while a trailing comma adds nothing: "a," is one part.
        while (!entry.empty()) {
            const auto comma = entry.find(',');
            parts.push_back(trim(entry.substr(0, comma)));
            entry = comma == std::string_view::npos ? std::string_view{} : entry.substr(comma + 1);
        }
        entries.push_back(std::move(parts));
    }
    return entries;
}

/// "Regular,lootbox_Regular; ..." as each lootbox kind's skeleton, added to `into`.
bool ReadLootboxSkeletons(
    std::string_view list, engine::BuildContext& context, std::string& error,
    std::vector<std::pair<LootBoxType, std::shared_ptr<const engine::SkeletonData>>>& into) {
    for (const auto& parts : Entries(list)) {
        LootBoxType type{};
        // The part is copied to a std::string because enum_from_string needs a terminated C
        // string, which a view into the middle of the list is not.
        if (parts.size() != 2 || !boost::describe::enum_from_string(std::string(parts[0]).c_str(), type)) {
            error = fmt::format("\"{}\" is not a lootbox with its skeleton", fmt::join(parts, ","));
            return false;
        }
        auto skeleton = FindSkeleton(context, parts[1], error);
        if (!skeleton) return false;
        // Pairs are appended as they are read, so after a failure on a later entry the earlier
        // ones remain in `into`.
        into.emplace_back(type, std::move(skeleton));
    }
    return true;
}

/// "hh:mm:ss" of a span, whole hours beyond a day included.
std::string Clock(TimeSpan left) {
    // A negative span counts as zero. For 90061 seconds the result is "25:01:01": 90061 / 3600 =
    // 25 hours, 1501 % 60 = 1 minute and 1 second.
    const auto seconds =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// --- DailyRewardSlot ---

bool DailyRewardSlot::SetAttribute(std::string_view key, std::string_view value,
                                   engine::BuildContext& context, std::string& error) {
    // A failed lookup leaves the member null and returns false with the reason left to `error`; an
    // unknown key returns false without touching `error`.
    if (key == "slot") return (_slotSprite = FindSprite(context, value, error)) != nullptr;
    if (key == "current") return (_currentSprite = FindSprite(context, value, error)) != nullptr;
    if (key == "lootboxTrio") return (_lootboxTrio = FindSprite(context, value, error)) != nullptr;
    if (key == "lootboxSkeletons") {
        if (!ReadLootboxSkeletons(value, context, error, _lootboxSkeletons)) return false;
        // ShowLootboxSkeleton picks the box by whether influencers are available, which can change
        // during play. Both outcomes are checked while the markup loads, so a list lacking either
        // one fails here rather than showing a still picture later.
        for (const bool collecting : {true, false}) {
            const LootBoxType shown = GetReplacementType(kDayLootbox, collecting);
            if (std::ranges::find(_lootboxSkeletons, shown, [](const auto& entry) { return entry.first; }) ==
                _lootboxSkeletons.end()) {
                error = fmt::format("lootboxSkeletons has none for {}",
                                    boost::describe::enum_to_string(shown, "?"));
                return false;
            }
        }
        return true;
    }
    if (key != "icons") return false;
    for (const auto& parts : Entries(value)) {
        DailyRewardData::DailyRewardType type{};
        if (parts.size() != 2 || !boost::describe::enum_from_string(std::string(parts[0]).c_str(), type)) {
            error = fmt::format("\"{}\" is not a day kind with its picture", fmt::join(parts, ","));
            return false;
        }
        const engine::SpriteFrame* sprite = FindSprite(context, parts[1], error);
        if (!sprite) return false;
        _icons.emplace_back(type, sprite);
    }
    return true;
}

void DailyRewardSlot::Inject(IFeaturesAvailabilityService& features) { _features = &features; }

void DailyRewardSlot::OnStart() {
    if (_button) ButtonAction::Set(*_button, [this] { PlayAnimation(); });
}

void DailyRewardSlot::OnDisable() {
    // Stops a seal that is still punching when the card is disabled. PlayAnimation refuses to
    // start while `_isPlay` is set, so the flag is cleared with it, or the card could not be
    // played again.
    GetRuntime().GetTweens().KillTarget(_collectedLabel ? &_collectedLabel->GetNode() : nullptr);
    _isPlay = false;
}

const engine::SpriteFrame* DailyRewardSlot::IconFor(const DailyRewardData& row) const {
    // Three boxes have a picture of their own; without one, or with another count, the day falls
    // through to the general lootbox icon.
    if (row.Type == DailyRewardData::DailyRewardType::LootBox && row.Value == 3 && _lootboxTrio)
        return _lootboxTrio;
    for (const auto& [type, sprite] : _icons) {
        if (type == row.Type) return sprite;
    }
    return nullptr;
}

std::string DailyRewardSlot::ValueText(const DailyRewardData& row) {
    const auto value = static_cast<std::int64_t>(row.Value);
    // Days 5 to 7 are chosen by day number, whatever the row's type. Days 5 and 6 put the amount
    // in place of the "*" of their text, day 7 uses its text as it is, and the rest read like
    // "x150".
    switch (row.RewardsInARow) {
        case 7:
            return Localize("DAILY_REWARD_DESCRIPTION_DAY_7");
        case 6:
            return ReplaceEvery(Localize("DAILY_REWARD_DESCRIPTION_DAY_6"), "*", std::to_string(value));
        case 5:
            return ReplaceEvery(Localize("DAILY_REWARD_DESCRIPTION_DAY_5"), "*", std::to_string(value));
        default:
            return "x" + GetShortNumber(value, 1000);
    }
}

void DailyRewardSlot::UpdateView(const DailyRewardData& row, std::int32_t currentDay,
                                 std::function<void()> onClick) {
    // Replaces the whole state of the card, so one card can serve window after window. With
    // `currentDay` 3, days 1 and 2 are dimmed and sealed, day 3 is today and can be pressed, and
    // days 4 onward are bright but cannot.
    _onClick = std::move(onClick);
    _dayNum = row.RewardsInARow;
    _type = row.Type;
    _hasRow = true;
    _isCurrent = currentDay == _dayNum;
    _isCollected = false;
    _isPlay = false;
    if (_mainArt) {
        if (const auto* sprite = _isCurrent ? _currentSprite : _slotSprite) _mainArt->SetSprite(sprite);
    }
    // Reads `_isCurrent` to decide whether the box moves, so that flag has to be set before this
    // call.
    const bool animated = ShowLootboxSkeleton(row, _isCurrent || _dayNum > currentDay);
    if (_icon) {
        // The picture and the skeleton take turns: the icon is hidden while the skeleton shows,
        // yet still gets its sprite and tint.
        _icon->GetNode().SetActive(!animated);
        if (const auto* sprite = IconFor(row)) {
            _icon->SetSprite(sprite);
        } else {
            engine::log::Warning("The daily reward of day {} has no picture", _dayNum);
        }
        _icon->SetColor(_isCurrent || _dayNum > currentDay ? kCurrentArt : kInactiveArt);
    }
    if (_day) {
        _day->SetText(ReplaceEvery(Localize("DAILY_REWARD_DAY"), "*", std::to_string(_dayNum)));
        _day->SetColor(kActiveText);
    }
    if (_valueText) _valueText->SetText(ValueText(row));
    if (_collectedLabel) {
        _collectedLabel->GetNode().SetActive(_dayNum < currentDay);
        // A punch stopped midway can leave the seal at an odd size, so its scale is set back here.
        _collectedLabel->GetNode().SetLocalScale({1, 1});
    }
    if (_button) _button->SetInteractable(_isCurrent);
}

bool DailyRewardSlot::ShowLootboxSkeleton(const DailyRewardData& row, bool bright) {
    if (!_skeleton) return false;
    // A day of three boxes keeps its picture of the three.
    const bool oneBox = row.Type == DailyRewardData::DailyRewardType::LootBox && row.Value == 1;
    // Needs the features service from Inject as soon as the card has a skeleton; a card without
    // one has already returned.
    const LootBoxType shown =
        GetReplacementType(kDayLootbox, _features->IsAvailable(FeatureType::Influencers).Value());
    const auto found =
        std::ranges::find(_lootboxSkeletons, shown, [](const auto& entry) { return entry.first; });
    // Hides the skeleton as well as reporting false, since the card may have shown a box for an
    // earlier row.
    if (!oneBox || found == _lootboxSkeletons.end()) {
        _skeleton->GetNode().SetActive(false);
        return false;
    }
    _skeleton->GetNode().SetActive(true);
    _skeleton->SetData(found->second);
    _skeleton->SetColor(bright ? kCurrentArt : kInactiveArt);
    if (auto* state = _skeleton->GetAnimationState()) {
        state->SetAnimation(0, "idle", true);
        // Only today's box moves.
        state->SetTimeScale(_isCurrent ? 1.0f : 0.0f);
    }
    return true;
}

void DailyRewardSlot::PlayAnimation() {
    // Only today's card plays, and not twice at once. The tap and the window's claim button both
    // come through here, so a second press during the seal changes nothing.
    if (_isPlay || !_isCurrent) return;
    _isPlay = true;
    if (_button) _button->SetInteractable(false);
    FlyReward();
    LockSlot();
}

void DailyRewardSlot::FlyReward() const {
    // Purely visual: without the controller or a row nothing flies, and the claim goes on in
    // LockSlot.
    auto* flights = CurrenciesAnimationsController::Instance();
    if (!flights || !_hasRow) return;
    const engine::Vec2 from = GetNode().WorldPosition();
    using Type = DailyRewardData::DailyRewardType;
    // Days 4 and 7 are matched by number and not by the row's type, so these flights depend on the
    // order of the cycle. On other days a type that is neither tickets nor gems flies as soft
    // currency.
    switch (_dayNum) {
        case 4:
            flights->Play(CurrencyType::LootBox_Rare, from);
            return;
        case 7:
            for (CurrencyType box :
                 {CurrencyType::LootBox_Regular, CurrencyType::LootBox_Rare, CurrencyType::LootBox_Epic})
                flights->Play(box, from);
            return;
        default:
            flights->Play(_type == Type::AdTickets ? CurrencyType::AdTickets
                          : _type == Type::Gems    ? CurrencyType::Hard
                                                   : CurrencyType::Soft,
                          from);
    }
}

void DailyRewardSlot::LockSlot() {
    if (_icon) _icon->SetColor(kInactiveArt);
    if (_skeleton && _skeleton->GetNode().ActiveSelf()) {
        _skeleton->SetColor(kInactiveArt);
        if (auto* state = _skeleton->GetAnimationState()) state->SetTimeScale(0);
    }
    if (_mainArt && _slotSprite) _mainArt->SetSprite(_slotSprite);
    // Without a seal there is no tween to wait for, so the day is collected at once.
    if (!_collectedLabel) {
        _isPlay = false;
        TryToCollect();
        return;
    }
    engine::Node& seal = _collectedLabel->GetNode();
    seal.SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&seal);
    seal.SetLocalScale({1, 1});
    // Lasts twice `_animationSpeed`, 0.7 seconds at the default 0.35. The claim runs from its
    // completion, through a Ref that is tested first because the card may be gone by then.
    engine::tween::PunchScale(tweens, seal, {0.6f, 0.6f}, engine::Seconds{_animationSpeed * 2}, 2)
        .OnComplete([self = engine::Ref<DailyRewardSlot>(this)] {
            if (!self) return;
            self->_isPlay = false;
            self->TryToCollect();
        });
}

void DailyRewardSlot::TryToCollect() {
    if (_isCollected) return;
    // Set before the callback runs, so that a call coming back into the card from within the claim
    // cannot claim a second time.
    _isCollected = true;
    if (_onClick) _onClick();
}

void DailyRewardSlot::ForceClickOnSlot(std::function<void()> then) {
    // A day already collected has no claim left to wait for, so `then` runs immediately.
    if (_isCollected) {
        if (then) then();
        return;
    }
    auto previous = std::move(_onClick);
    // Wraps the old callback so that `then` follows the claim whichever path collects. It is
    // installed before the check for a running seal, so a seal already punching picks up the new
    // callback when it lands.
    _onClick = [previous = std::move(previous), then = std::move(then)] {
        if (previous) previous();
        if (then) then();
    };
    // A seal already on its way collects when it lands.
    if (_isPlay) return;
    // PlayAnimation does nothing for a card that is not today's, and `then` would never run; such
    // a card, or one inactive in the scene, collects directly.
    if (_isCurrent && GetNode().ActiveInHierarchy())
        PlayAnimation();
    else
        TryToCollect();
}

// --- DailyCheckpointUI ---

bool DailyCheckpointUI::SetAttribute(std::string_view key, std::string_view value,
                                     engine::BuildContext& context, std::string& error) {
    if (key == "skeletons") {
        return ReadLootboxSkeletons(value, context, error, _skeletons);
    }
    if (key != "lootboxes") return false;
    for (const auto& parts : Entries(value)) {
        LootboxSprites sprites;
        // Unlike the skeleton list, each entry here needs three parts: the kind, the shut picture
        // and the open one.
        if (parts.size() != 3 ||
            !boost::describe::enum_from_string(std::string(parts[0]).c_str(), sprites.type)) {
            error =
                fmt::format("\"{}\" is not a lootbox with its shut and open pictures", fmt::join(parts, ","));
            return false;
        }
        sprites.closed = FindSprite(context, parts[1], error);
        if (!sprites.closed) return false;
        sprites.opened = FindSprite(context, parts[2], error);
        if (!sprites.opened) return false;
        _lootboxArtConfigs.push_back(sprites);
    }
    return true;
}

void DailyCheckpointUI::OnStart() {
    if (_rewardButton) ButtonAction::Set(*_rewardButton, [this] { OnPressButton(); });
}

void DailyCheckpointUI::Setup(const DailyCheckpoint& checkpoint,
                              std::function<void(const DailyCheckpoint&)> onCollect,
                              SliderInfoWindow* infoWindow) {
    // Binds the view to its checkpoint and resets its art. The skeleton stays hidden until
    // UpdateView knows whether the box can be claimed.
    _checkpoint = checkpoint;
    _hasCheckpoint = true;
    _onCollectCheckpoint = std::move(onCollect);
    _popupWindow = infoWindow;
    _currentArtConfig = {};
    for (const LootboxSprites& sprites : _lootboxArtConfigs) {
        if (sprites.type == checkpoint.LootBoxType) {
            _currentArtConfig = sprites;
            break;
        }
    }
    if (!_currentArtConfig.closed)
        engine::log::Warning("The daily checkpoint at {} has no lootbox picture", checkpoint.RewardThreshold);
    _currentSkeleton = nullptr;
    for (const auto& [type, skeleton] : _skeletons) {
        if (type == checkpoint.LootBoxType) _currentSkeleton = skeleton;
    }
    if (_skeleton) {
        _skeleton->SetData(_currentSkeleton);
        _skeleton->GetNode().SetLocalScale({_skeletonScale, _skeletonScale});
        _skeleton->GetNode().SetActive(false);
    }
    if (_text) _text->SetText(std::to_string(checkpoint.RewardThreshold));
}

bool DailyCheckpointUI::CanObtain() const {
    // Reaching the threshold exactly is enough: with a threshold of 7, a counter of 6 gives false
    // and 7 gives true, until the checkpoint is marked collected.
    return _hasCheckpoint && _rewardNum >= _checkpoint.RewardThreshold && !_isCollected;
}

void DailyCheckpointUI::UpdateView(std::int32_t counter, bool collected) {
    _rewardNum = counter;
    _isCollected = collected;
    // The counter is kept even without a checkpoint, but nothing is drawn before Setup has
    // supplied one.
    if (!_hasCheckpoint) return;
    const bool claimable = CanObtain();
    if (_lootbox) {
        if (const auto* sprite = collected ? _currentArtConfig.opened : _currentArtConfig.closed)
            _lootbox->SetSprite(sprite);
        engine::Node& box = _lootbox->GetNode();
        auto& tweens = GetRuntime().GetTweens();
        // The bounce below loops without end, so the previous one is stopped and the scale
        // restored on each update; otherwise bounces would pile up on the box.
        tweens.KillTarget(&box);
        box.SetLocalScale({1, 1});
        // A claimable box hops until it is claimed: its skeleton jumps, or without one the picture bounces.
        const bool jumps = claimable && _skeleton && _currentSkeleton;
        box.SetActive(!jumps);
        if (claimable && !jumps)
            engine::tween::PunchScale(tweens, box, {0.12f, 0.12f}, engine::Seconds{1.2}, 2).SetLoops(-1);
        if (_skeleton) {
            _skeleton->GetNode().SetActive(jumps);
            if (auto* state = _skeleton->GetAnimationState(); jumps && state)
                state->SetAnimation(0, "jump", true);
        }
    }
    if (_glow) _glow->GetNode().SetActive(claimable);
    if (_checkImage) _checkImage->GetNode().SetActive(collected);
    if (_text) _text->GetNode().SetActive(!collected);
}

void DailyCheckpointUI::OnPressButton() {
    if (CanObtain()) {
        if (_onCollectCheckpoint) _onCollectCheckpoint(_checkpoint);
        return;
    }
    // A box that cannot be claimed explains itself instead. The bubble gets the claims still
    // missing: threshold 10 with counter 7 gives 3. For a collected box the difference may be zero
    // or negative, and the collected flag goes along with it.
    if (_popupWindow)
        _popupWindow->Open(GetNode().GetComponent<engine::RectTransform>(), _checkpoint.LootBoxType,
                           _checkpoint.RewardThreshold - _rewardNum, _isCollected);
}

// --- DailyCheckpointsScale ---

void DailyCheckpointsScale::Inject(const DailyCheckpointHolder& checkpointHolder,
                                   SliderInfoWindow* infoWindow) {
    _checkpointHolder = &checkpointHolder;
    _infoWindow = infoWindow;
}

std::vector<DailyCheckpointUI*> DailyCheckpointsScale::Views() const {
    // Looked up afresh on each call and with inactive views included, because Initialize has to
    // reach views it hid earlier.
    return _pool ? _pool->GetNode().GetComponentsInChildren<DailyCheckpointUI>(true)
                 : std::vector<DailyCheckpointUI*>{};
}

void DailyCheckpointsScale::Initialize(std::function<void(const DailyCheckpoint&)> onCollect) {
    const auto length = _checkpointHolder->CheckpointScaleLength();
    if (_slider) {
        _slider->SetRange(0, static_cast<float>(length));
        _slider->SetInteractable(false);
        // The scale only shows how far the claims have come: it has no knob to drag.
        if (engine::Node* handle = _slider->GetNode().FindDeep("Handle")) handle->SetActive(false);
    }
    const auto checkpoints = _checkpointHolder->Checkpoints();
    const auto views = Views();
    if (views.size() < checkpoints.size())
        engine::log::Error("The daily checkpoint scale shows {} of its {} checkpoints", views.size(),
                           checkpoints.size());
    // Views take checkpoints in order. Surplus views are hidden, and checkpoints beyond the last
    // view are not shown, which the error above reports.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->GetNode().SetActive(i < checkpoints.size());
        if (i < checkpoints.size()) views[i]->Setup(checkpoints[i], onCollect, _infoWindow);
    }
    // Comes after the Setup calls, since a view's position is computed from the threshold it was
    // given there.
    PositionCheckPoints();
}

void DailyCheckpointsScale::PositionCheckPoints() {
    if (!_pool) return;
    const float width = _pool->DeclaredSize().x;
    const auto length = static_cast<float>(_checkpointHolder->CheckpointScaleLength());
    for (DailyCheckpointUI* view : Views()) {
        auto* rect = view->GetNode().GetComponent<engine::RectTransform>();
        if (!rect || length <= 0) continue;
        // Places the box at its share of the pool's width, with x running from minus half the
        // width to plus half. For a width of 600, a length of 30 and a threshold of 10 the share
        // is 1/3 and x is -300 + 200 = -100. A threshold beyond the length stays at the right end.
        const float share = std::clamp(static_cast<float>(view->Threshold()) / length, 0.0f, 1.0f);
        rect->SetAnchoredPosition({-width / 2 + width * share, rect->AnchoredPosition().y});
    }
}

void DailyCheckpointsScale::UpdateView(std::int32_t counter, std::span<const std::int32_t> obtained) {
    for (DailyCheckpointUI* view : Views()) {
        if (!view->GetNode().ActiveSelf()) continue;
        // `obtained` holds the thresholds of claimed checkpoints, not their indices, so a
        // threshold identifies its checkpoint and has to be unique on the scale.
        view->UpdateView(counter, std::ranges::find(obtained, view->Threshold()) != obtained.end());
    }
    if (_slider) _slider->SetValue(static_cast<float>(counter));
}

// --- RewardWindow ---

void RewardWindow::Inject(IDeferredWindowsService& windowsService,
                          const IDailyRewardsService& dailyRewardsService,
                          const DailyRewardsHolder& rewardsHolder, ITutorialVisualService& guidance) {
    DeferredWindow::Inject(windowsService);
    _dailyRewardsService = &dailyRewardsService;
    _rewardsHolder = &rewardsHolder;
    _guidance = &guidance;
}

void RewardWindow::OnCreate() {
    // Closing claims today's reward first, or stays open while the advisor warns of a waiting box, so the
    // close button takes the window's own path and the base does not wire it to hide.
    engine::Button* close = std::exchange(_closeButton, nullptr);
    DeferredWindow::OnCreate();
    _closeButton = close;
    if (_closeButton) ButtonAction::Set(*_closeButton, [this] { OnCloseClick(); });
}

void RewardWindow::OnStart() {
    if (_claimButton)
        ButtonAction::Set(*_claimButton, [this] {
            // Starts the card's animation rather than claiming directly; the claim arrives through
            // the card's callback when the seal lands.
            if (_currentDay && !_hasClaimedReward) _currentDay->PlayAnimation();
        });
}

IDailyCheckpointScale& RewardWindow::CheckpointScale() {
    // A reference cannot stand for a missing scale, so markup without one ends in an exception
    // here.
    if (!_checkpointsScale) throw std::logic_error("The daily rewards window has no checkpoint scale");
    return *_checkpointsScale;
}

std::vector<DailyRewardSlot*> RewardWindow::Slots() const {
    return _days ? _days->GetNode().GetComponentsInChildren<DailyRewardSlot>(true)
                 : std::vector<DailyRewardSlot*>{};
}

void RewardWindow::Initialize(std::int32_t day, std::function<void(std::int32_t multiplier)> onClaim) {
    _hasClaimedReward = false;
    _isWarned = false;
    const auto rows = _rewardsHolder->Rewards();
    const auto slots = Slots();
    // Days count from 1. A day outside the rows returns before anything is filed, so no window is
    // queued for it.
    if (day < 1 || day > static_cast<std::int32_t>(rows.size())) return;
    // Indexing by day - 1 while the loop below compares `RewardsInARow` relies on the rows being
    // sorted by day from 1 without gaps.
    _currentSlot = rows[static_cast<std::size_t>(day - 1)];
    // Runs the caller's claim first and then shuts the window's other ways to claim. It forwards
    // each call it gets: after a doubled claim `onClaim` runs with 2, and again with 1 when the
    // seal lands.
    _onClaim = [this, onClaim = std::move(onClaim)](std::int32_t multiplier) {
        if (onClaim) onClaim(multiplier);
        _hasClaimedReward = true;
        if (_claimButton) _claimButton->SetInteractable(false);
        if (_doubleReward) _doubleReward->SetActive(false);
    };
    _currentDay = nullptr;
    for (std::size_t i = 0; i < slots.size() && i < rows.size(); ++i) {
        if (rows[i].RewardsInARow == day) {
            _currentDay = slots[i];
            slots[i]->UpdateView(rows[i], day, [this] { _onClaim(1); });
        } else {
            slots[i]->UpdateView(rows[i], day, {});
        }
    }
    if (_claimButton) _claimButton->SetInteractable(_currentDay != nullptr);
    if (_doubleReward) {
        _doubleReward->SetActive(_currentSlot.AllowDouble);
        if (_currentSlot.AllowDouble) {
            // The advert may finish after the window is gone, so the callback holds a Ref and
            // tests it.
            _doubleReward->Setup(
                [self = engine::Ref<RewardWindow>(this)] {
                    if (self) self->OnDoubleReward();
                },
                Localize("DAILY_REWARD_BUTTON"), fmt::format("daily_reward_{}", _currentSlot.RewardsInARow),
                {}, this);
            _doubleReward->SetInteractable(true);
        }
    }
    // Matches no normal countdown, so the next ShowCountdown writes the text even if the seconds
    // equal those last shown.
    _shownSeconds = -1;
    // Filed once the whole save is back, so that the greetings that the rest of the restore files (the
    // offline income) are offered first.
    _filing.Reset();
    GetRuntime().GetScheduler().Start(*this, FileNextFrame(_filing.Token()));
}

engine::Task<> RewardWindow::FileNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    Open("");
}

BaseWindow* RewardWindow::OnOpenFromQueue(std::string) {
    // Written before the window appears, so that it does not open with an old time. The source
    // passed in is ignored in favour of the window's own.
    ShowCountdown();
    return DeferredWindow::OnOpenFromQueue("daily_reward");
}

void RewardWindow::OnUpdate() {
    if (IsHidden()) return;
    ShowCountdown();
    // Once today's seal is on its way, nothing else can claim the day.
    if (_currentDay && (_currentDay->IsPlayingAnimation() || _currentDay->IsCollected())) {
        if (_claimButton) _claimButton->SetInteractable(false);
        if (_doubleReward) _doubleReward->SetInteractable(false);
    }
}

void RewardWindow::ShowCountdown() {
    if (!_timer) return;
    // Joins the game's time with the device's UTC offset, so the countdown runs to local midnight
    // by the game clock.
    const engine::Clock gameClock([] { return GameClock::DateTimeNow(); },
                                  GameClock::DeviceClock().UtcOffsetMilliseconds());
    const TimeSpan left = TimeSpanBeforeTomorrowLocal(gameClock);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    // Called on each update, but the text is rebuilt only when the whole second changes: 59.9 and
    // 59.2 seconds left both count as 59.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timer->SetMarkup(Localize("DAILY_REWARD_TIMER") + " <sprite=2> " + Clock(left));
}

void RewardWindow::OnDoubleReward() {
    if (_hasClaimedReward) return;
    // The doubled claim has to go before the seal, whose own callback claims with a multiplier of
    // 1.
    if (_onClaim) _onClaim(2);
    // The slot's seal follows; it finds the day already claimed.
    if (_currentDay)
        _currentDay->PlayAnimation();
    else
        Hide();
}

void RewardWindow::OnCloseClick() {
    // The warning needs today's reward claimed and a checkpoint waiting. The first such press only
    // shows the advisor and keeps the window open; `_isWarned` lets the next one through, and
    // Initialize resets it.
    if (!IsHidden() && !_isWarned && _dailyRewardsService->IsDailyRewardClaimed() &&
        _dailyRewardsService->HasUnobtainedCheckpointRewards()) {
        _isWarned = true;
        _guidance->ShowAvatar(nullptr, nullptr, Emotions::wonder, kWarningDelay.count(),
                              {"DAILY_REWARD_TUTOR"});
        return;
    }
    if (_hasClaimedReward || !_currentDay) {
        Hide();
        return;
    }
    // Set ahead of the claim itself, so that the claim button and the doubled reward refuse from
    // here on. The window hides once the card has collected, so closing still grants the day's
    // reward.
    _hasClaimedReward = true;
    _currentDay->ForceClickOnSlot([self = engine::Ref<RewardWindow>(this)] {
        if (self) self->Hide();
    });
}

void RewardWindow::Hide() {
    // A card's callback may arrive after the window has already been closed, and the base is then
    // not asked to hide twice.
    if (IsHidden()) return;
    DeferredWindow::Hide();
}

}  // namespace veloria
