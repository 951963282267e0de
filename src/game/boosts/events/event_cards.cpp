/*
 * Shows a random event as a question card, a dice and outcome cards, and reports taps and finished
 * animations through callbacks. The dice does not draw its number: the caller passes it to
 * Initialize, and the tumble only plays up to it. Reroll tries live in the EventsRollManager;
 * reroll dice and outcome cards subscribe to its count and switch their controls as it changes. An
 * outcome card needs Inject and Initialize first, then ResetCard to hide and shrink it, then
 * UpdateView to fill it and start its entrance.
 */
#include "game/boosts/events/event_cards.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/startup/modifiers/modifiers_service.h"

#include <fmt/format.h>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <chrono>
#include <cstdlib>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(Dice);
VELORIA_COMPONENT(DescriptionCard);
VELORIA_COMPONENT(ResultCard);

namespace {

using engine::Seconds;

constexpr Seconds kTumbleStep{0.08};
constexpr int kTumbleSteps = 8;
constexpr Seconds kEntranceMove{0.3};
constexpr Seconds kEntranceScale{0.2};
constexpr Seconds kFade{0.5};
constexpr Seconds kRevealGuard{0.4};
// Display text only: these strings go into effect lines, so editing them changes what the player
// reads and not the strength of an effect.
constexpr const char* kEnergyGain = "+25%";
constexpr const char* kEnergyLoss = "-25%";
constexpr int kShortThreshold = 1000;
constexpr const char* kMultiplyExpTime = "05:00";

// A colour that does not parse becomes white instead of failing the card.
engine::Color ColorOf(std::string_view hex) {
    bool ok = false;
    const engine::Color color = engine::Color::FromHex(hex, &ok);
    return ok ? color : engine::Color::White();
}

// The enumerator's own spelling feeds sprite names and, upper-cased, localization keys, so
// renaming an EventType value also changes which icon and text are looked up. A value without an
// enumerator gives "None".
std::string KindName(EventType type) { return boost::describe::enum_to_string(type, "None"); }

/// "hh:mm:ss" of a span, hours not wrapping: a refill is up to half a day away.
std::string HoursClock(TimeSpan span) {
    // A negative span counts as zero and fractions of a second are cut off. For example 45296
    // seconds gives 12 hours, 754 % 60 = 34 minutes and 56 seconds, "12:34:56".
    const auto total =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(span).count());
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace

// ---- sprites
// ------------------------------------------------------------------------------------------------------

bool EventSprites::Read(std::string_view sheet, engine::BuildContext& context) {
    _sheet = sheet;
    // Keeps the lookup as a member, since sprites are still searched long after the attribute was
    // read.
    _lookup = context.lookup.sprite;
    return true;
}

// Null for an empty name or before Read has run. Callers take null as "keep the sprite that is
// there".
const engine::SpriteFrame* EventSprites::Find(std::string_view name) const {
    return _lookup && !name.empty() ? _lookup(_sheet + ":" + std::string(name)) : nullptr;
}

// ---- dice
// ---------------------------------------------------------------------------------------------------------

bool Dice::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                        std::string&) {
    if (key != "sprites") return false;
    return _sprites.Read(value, context);
}

void Dice::Initialize(std::function<void()> started, std::function<void()> finished,
                      std::int32_t rollResult) {
    // Replaces both callbacks and the result together. The result is clamped to a real face, so 0
    // lands on 1 and 9 lands on 6.
    _onAnimationStarted = std::move(started);
    _onAnimationFinished = std::move(finished);
    _rollResult = std::clamp(rollResult, 1, kFaces);
}

void Dice::OnStart() {
    if (_buttonRoll) ButtonAction::Set(*_buttonRoll, [this] { StartAnimation(); });
    ShowFace(_currentCubeNum);
    if (_label) _label->SetMarkup(Localize("REROLL_DICE"));
    // A dice with the infinite button stops here: it never touches the roll manager, shows no
    // counter and stays rollable whatever the tries.
    if (_infiniteButton) return;
    _eventsRollManager->RerollTryCount().Subscribe(*this, [this](const std::int32_t& tries) {
        // Must be read before SetActive below, which would overwrite the hidden state it tests. It
        // is true only when the button goes from hidden to shown.
        const bool returning = tries > 0 && _buttonRoll && !_buttonRoll->GetNode().ActiveSelf();
        if (_buttonRoll) {
            _buttonRoll->GetNode().SetActive(tries > 0);
            // Three things hold the button back: no tries, a tumble in progress, or a reveal that
            // has just begun. In the last case ArmAfterReveal enables it after the guard time.
            _buttonRoll->SetInteractable(tries > 0 && !_rolling && !returning);
        }
        UpdateCounter(tries, EventsRollManager::MaxRerollTryCount());
        // The roll comes back where the purchase buttons were: the second tap of a quick double tap on them
        // must not spend a try.
        if (returning) {
            _revealGuard.Reset();
            StartTask(ArmAfterReveal(_revealGuard.Token()));
        }
    });
}

engine::Task<> Dice::ArmAfterReveal(engine::CancellationToken token) {
    co_await engine::RealDelay(kRevealGuard, token);
    // A tumble may have started from code during the wait. The button then stays disabled until
    // Landed turns it on.
    if (_buttonRoll && !_rolling) _buttonRoll->SetInteractable(true);
}

void Dice::OnDestroy() {
    // The tumble's callbacks and the reveal task both use this component, so neither may outlive
    // it.
    _tumble.Kill();
    _revealGuard.Cancel();
}

void Dice::UpdateCounter(std::int32_t tries, std::int32_t maximum) {
    // Bought tries may exceed the maximum: one try plus an advert's three reads "4/3".
    if (_label && !_infiniteButton)
        _label->SetMarkup(fmt::format("{} {}/{}", Localize("REROLL_DICE"), tries, maximum));
}

void Dice::ShowFace(std::int32_t face) {
    if (const auto* sprite = _sprites.Find(fmt::format("dice_{}", face)); _face && sprite)
        _face->SetSprite(sprite);
}

void Dice::StartAnimation() {
    // StartAnimation is public, so this flag, and not only the disabled button, keeps a second
    // tumble from starting over the first.
    if (_rolling) return;
    _rolling = true;
    if (_buttonRoll) _buttonRoll->SetInteractable(false);
    if (_onAnimationStarted) _onAnimationStarted();
    auto& tweens = GetRuntime().GetTweens();
    _tumble.Kill();
    _tumble = tweens.NewSequence(*this);
    engine::Node& cube = _face ? _face->GetNode() : GetNode();
    // Each tumble starts from a zero angle, so two full turns of 720 degrees bring the face back
    // upright.
    cube.SetLocalRotation(0);
    // The turn lasts 8 steps of 0.08 s, 0.64 s in all. Joined at the start, it runs under the face
    // changes, which come at 0.08 to 0.56 s.
    _tumble.Join(engine::tween::Rotate(tweens, cube, 720, kTumbleStep * kTumbleSteps));
    // The faces flicker past while it tumbles, never the same twice in a row, and it lands on the result.
    for (int step = 1; step < kTumbleSteps; ++step) {
        // The remainder plus one keeps the face within 1 to 6. From face 3, step 1 shows (3 + 1) %
        // 6 + 1 = 5 and step 2 shows 6, then step 3 wraps to 1. _currentCubeNum must not change
        // until the landing, or the run would jump.
        _tumble.InsertCallback(kTumbleStep * step,
                               [this, step] { ShowFace((_currentCubeNum + step) % kFaces + 1); });
    }
    // The result is read here and not at the start, so an Initialize call made during the tumble
    // still decides the face.
    _tumble.AppendCallback([this] {
        _currentCubeNum = _rollResult;
        ShowFace(_currentCubeNum);
    });
    _tumble.Append(engine::tween::PunchScale(tweens, cube, {0.25f, 0.25f}, Seconds{0.25}));
    // Comes after the punch, so the finished callback waits about 0.89 s from the tap and the
    // button stays locked until then.
    _tumble.AppendCallback([this] { Landed(); });
}

void Dice::Landed() {
    _rolling = false;
    if (_buttonRoll) _buttonRoll->SetInteractable(true);
    // Calls a copy, because the callback may call Initialize and replace the stored function while
    // it is running. The state is already reset, so it may also start a new tumble.
    if (auto finished = _onAnimationFinished) finished();
}

// ---- description card
// ---------------------------------------------------------------------------------------------

bool DescriptionCard::SetAttribute(std::string_view key, std::string_view value,
                                   engine::BuildContext& context, std::string&) {
    if (key != "sprites") return false;
    return _sprites.Read(value, context);
}

void DescriptionCard::UpdateView(const RandomEventData* event) {
    // Without an event the card keeps its present content.
    if (!event) return;
    if (const auto* sprite = _sprites.Find(event->SpriteID); _icon && sprite) _icon->SetSprite(sprite);
    if (_questionText) _questionText->SetMarkup(Localize(event->Description));
}

void DescriptionCard::EnableIcon(bool enable) {
    if (!_icon) return;
    auto& tweens = GetRuntime().GetTweens();
    // Ends a fade still running on the icon, so that quick on and off calls do not pull its alpha
    // both ways.
    tweens.KillTarget(_icon);
    engine::tween::Fade(tweens, *_icon, enable ? 1.0f : 0.0f, kFade);
}

void DescriptionCard::HideAnimation() {
    // Scales the badge to nothing without a tween. RestartAnim grows it from whatever scale it
    // has, so the pop is seen only after this call.
    if (_mood) _mood->GetNode().SetLocalScale({0, 0});
}

void DescriptionCard::RestartAnim(ResultType type) {
    if (!_mood) return;
    // The sprite name is "mood_" plus the enumerator's name, with "mood_Neutral" for a value that
    // has none.
    if (const auto* sprite =
            _sprites.Find("mood_" + std::string(boost::describe::enum_to_string(type, "Neutral"))))
        _mood->SetSprite(sprite);
    auto& tweens = GetRuntime().GetTweens();
    engine::tween::Scale(tweens, _mood->GetNode(), {1, 1}, Seconds{0.3}).SetEase(engine::Ease::OutBack);
}

// ---- result card
// --------------------------------------------------------------------------------------------------

void ResultCard::Inject(EventsRollManager& rolls, ModifiersService& modifiers, BaffsHandler& baffs) {
    _eventsRollManager = &rolls;
    _modifiersService = &modifiers;
    _baffsHandler = &baffs;
}

// Call it while the card is at rest: the position read here is where later entrances end and where
// ResetCard returns the card.
void ResultCard::Initialize(Actions actions) {
    _actions = std::move(actions);
    // The card starts hidden, so its resting place is taken here rather than when it first wakes.
    if (_rt) _defaultPos = _rt->AnchoredPosition();
    if (_adsButton)
        _adsButton->Setup(
            [this] {
                // Looks the action up at tap time, so an action left empty makes the tap do
                // nothing.
                if (_actions.advert) _actions.advert();
            },
            Localize("RANDOM_EVENT_ADS_BUTTON"), "random_event_reroll");
    if (_hardButton)
        ButtonAction::Set(*_hardButton, [this] {
            if (_actions.gems) _actions.gems();
        });
}

void ResultCard::OnStart() { FollowRolls(); }

void ResultCard::FollowRolls() {
    // Guards against subscribing twice, which would run each update twice.
    if (_following) return;
    _following = true;
    _eventsRollManager->CurrentCounter().Subscribe(*this, [this](const TimeSpan& left) {
        if (_timer) _timer->SetMarkup(Localize("MORE_REROLLS") + ": " + HoursClock(left));
    });
    _eventsRollManager->RerollTryCount().Subscribe(*this, [this](const std::int32_t& tries) {
        // The timer and the purchase block show only at zero tries. While tries remain, the
        // separator reads "OR" and both are hidden.
        const bool out = tries <= 0;
        if (_timer) _timer->GetNode().SetActive(out);
        if (_separatorText) _separatorText->SetMarkup(Localize(out ? "OUT_REROLLS" : "OR"));
        if (_purchasingBlock) _purchasingBlock->GetNode().SetActive(out);
    });
}

void ResultCard::OnDestroy() { _sequence.Kill(); }

void ResultCard::UpdateView(const ColorSetting& colors, const ResultEvents& result) {
    GetNode().SetAsLastSibling();
    if (_mainBackgroundGradient) {
        _mainBackgroundGradient->SetColor(ColorOf(colors.gradientStart));
        _mainBackgroundGradient->SetGradient(ColorOf(colors.gradientEnd));
    }
    if (_resultText) _resultText->SetColor(ColorOf(colors.text));
    if (_answerText) {
        // The answer's white title takes the outcome's colour as its outline.
        auto settings = _answerText->Settings();
        settings.outlineColor = ColorOf(colors.text);
        _answerText->SetSettings(settings);
        _answerText->SetMarkup(Localize(result.Answer));
    }
    if (_resultText) _resultText->SetMarkup(Localize(result.Description));
    if (_rewardsContainer) {
        // Passing true includes hidden labels, which is needed because an earlier, shorter result
        // may have switched some off.
        const auto lines = _rewardsContainer->GetNode().GetComponentsInChildren<engine::Label>(true);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Labels are reused by index: with three labels and two effects the third is hidden.
            // Effects beyond the number of labels are not shown, so the template must hold enough
            // of them.
            const bool shown = i < result.Events.size();
            lines[i]->GetNode().SetActive(shown);
            if (!shown) continue;
            const EventData& effect = result.Events[i];
            lines[i]->SetColor(ColorOf(effect.IsDebaff ? _debuffTextColor : _buffTextColor));
            lines[i]->SetMarkup(EffectLine(effect));
        }
    }
    if (_collectRewardButton)
        ButtonAction::Set(*_collectRewardButton, [this] {
            // Locks before collecting, so a second tap cannot take the reward twice. Entrance
            // unlocks the button for the next result.
            LockButton();
            if (_actions.collect) _actions.collect();
        });
    Entrance();
}

// The smallest 64-bit value has no positive counterpart, so it is replaced by the largest instead
// of overflowing in abs. A loss of -1500 becomes "-" and the short form of 1500, not a double
// minus.
std::string ResultCard::SignedCoins(std::int64_t coins, bool isDebaff) {
    // The loss formula is already negative: the sign is written once, before the plain amount.
    const std::int64_t amount = coins == std::numeric_limits<std::int64_t>::min()
                                    ? std::numeric_limits<std::int64_t>::max()
                                    : std::abs(coins);
    return (isDebaff ? "-" : "+") + GetShortNumber(amount, kShortThreshold);
}

// Needs Inject to have run: coin and experience amounts come from the modifiers service, buff
// durations from the buffs handler. Money, experience, client, speed and multiplier effects return
// from the switch; the other kinds fall through to the common form at the end.
std::string ResultCard::EffectLine(const EventData& effect) const {
    const EventType kind = effect.EventResultType;
    const std::string name = KindName(kind);
    std::string title;
    if (kind == EventType::IncreaseClientsAmount)
        title = Localize("BONUS_INCREASECLIENTSAMOUNT_TITLE");
    else if (kind == EventType::IncreaseAllMoveSpeed)
        title = Localize("BONUS_INCREASEALLMOVESPEED_TITLE");
    else
        title = Localize(boost::algorithm::to_upper_copy(name));
    const auto plain = [&](const std::string& value) {
        return fmt::format("<size=60><sprite name=\"{}\"></size>  {}", name, value);
    };
    switch (kind) {
        case EventType::AddSoftMoney:
            return plain(
                SignedCoins(_modifiersService->GetRandomEventSoftReward(effect.IsDebaff), effect.IsDebaff));
        case EventType::AddExperience:
            // The cast drops any fraction, so the line shows whole experience.
            return plain(std::to_string(static_cast<std::int64_t>(_modifiersService->GetRandomEventExp())));
        case EventType::AddHardMoney:
            return plain(std::to_string(ModifiersService::kRandomEventGems));
        case EventType::IncreaseClientsAmount:
        case EventType::IncreaseAllMoveSpeed: {
            const BaffType buff = kind == EventType::IncreaseClientsAmount ? BaffType::IncreaseClientsAmount
                                                                           : BaffType::IncreaseAllMoveSpeed;
            const std::string value =
                _baffsHandler->GetDurationByCollectTypeAsTimerFormat(buff, BaffCollectType::RandomEvent);
            return fmt::format("<size=60><sprite name=\"AddVisitors_Baff\"></size>  {} {} ", title, value);
        }
        case EventType::MultiplyExp: {
            const std::string text = AddMultiplierPostFix(
                boost::algorithm::replace_all_copy(Localize(boost::algorithm::to_upper_copy(name) + "_ADS"),
                                                   "#", kMultiplyExpTime),
                1);
            return fmt::format("<size=60><sprite name=\"MultiplyExp_Baff\"></size>  {}", text);
        }
        default:
            break;
    }
    std::string value;
    // Only the kinds named here get a percentage; others show icon and title alone. An
    // AddSpecialistEnergy loss gives the icon "AddSpecialistEnergy_Debaff", then "-25%", then the
    // text for ADDSPECIALISTENERGY.
    if (kind == EventType::AddSpecialistEnergy) value = effect.IsDebaff ? kEnergyLoss : kEnergyGain;
    if (kind == EventType::IncreaseEmployersWorkSpeed) value = kEnergyGain;
    const std::string line =
        fmt::format("<size=60><sprite name=\"{}_{}\"></size>  ", name, effect.IsDebaff ? "Debaff" : "Baff");
    return value.empty() ? line + title : line + value + " " + title;
}

std::vector<std::string> ResultCard::EffectLines() const {
    std::vector<std::string> texts;
    if (!_rewardsContainer) return texts;
    for (auto* label : _rewardsContainer->GetNode().GetComponentsInChildren<engine::Label>())
        texts.push_back(label->Markup());
    return texts;
}

void ResultCard::Entrance() {
    if (_collectRewardButton) _collectRewardButton->SetInteractable(true);
    GetNode().SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    // A card shown again in mid-entrance drops the old sequence, so two do not move it at once and
    // the old finished callback is not left to fire.
    _sequence.Kill();
    _sequence = tweens.NewSequence(*this);
    if (_rt) {
        // Starts 120 units off the resting place on the y axis and slides back in 0.3 s; the scale
        // follows for 0.2 s.
        _rt->SetAnchoredPosition(_defaultPos + engine::Vec2{0, -120});
        _sequence.Append(engine::tween::MoveAnchored(tweens, *_rt, _defaultPos, kEntranceMove)
                             .SetEase(engine::Ease::OutQuad));
    }
    // Has no starting scale of its own: the growth is visible because ResetCard left the node at
    // half size.
    _sequence.Append(
        engine::tween::Scale(tweens, GetNode(), {1, 1}, kEntranceScale).SetEase(engine::Ease::OutBack));
    _sequence.AppendCallback([this] {
        if (_actions.finished) _actions.finished(*this);
    });
}

void ResultCard::ResetCard() {
    // Killed first, or a running entrance would keep writing the position and scale that are reset
    // below.
    _sequence.Kill();
    GetNode().SetActive(false);
    if (_answerText) _answerText->SetMarkup("");
    if (_resultText) _resultText->SetMarkup("");
    GetNode().SetLocalScale({0.5f, 0.5f});
    if (_rt) _rt->SetAnchoredPosition(_defaultPos);
    // An action that does nothing replaces the collect action, so a hidden card cannot hand out
    // its old reward.
    if (_collectRewardButton) ButtonAction::Set(*_collectRewardButton, [] {});
}

void ResultCard::LockButton() {
    if (_collectRewardButton) _collectRewardButton->SetInteractable(false);
}

}  // namespace veloria
