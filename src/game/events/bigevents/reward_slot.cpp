/*
 * Reads a reward card's art tables from markup and dresses the card's widgets from them.
 * SetAttribute fills the two tables; each SetReward then looks up the matching entry, and
 * ShowReward and ApplyArt push its picture, colours, text and skeleton into the widgets. For a
 * checkpoint reward, OnUpdateStatus runs last and chooses between the still picture and the
 * looping skeleton. The slot remembers the shown reward and, without owning it, the checkpoint
 * reward, because PlayAnimation needs them for the icon's flight. Widgets are optional, and a
 * missing one is skipped.
 */
#include "game/events/bigevents/reward_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/widgets/gradient.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"

#include <fmt/format.h>
#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <sstream>

namespace veloria {

VELORIA_COMPONENT(RewardSlot);

namespace {

constexpr int kShortThreshold = 1000;

// Splits on runs of whitespace, so extra blanks yield no empty words and a blank text yields an
// empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

/// The fields after the picture and the two colours: "text <colour> <icon>", "notext", "skeleton ...".
bool ReadTail(std::span<const std::string_view> fields, RewardSlot::TextConfig* text,
              RewardSlot::SkeletonConfig& skeleton, engine::BuildContext& context, std::string& error) {
    // The parts may come in any order, and a repeated part overwrites the earlier one. Lootbox
    // entries pass a null `text`, which makes "text" and "notext" end in the error branch.
    for (std::string_view field : fields) {
        const std::vector<std::string> words = Words(field);
        if (words.empty()) continue;
        if (text && words[0] == "notext" && words.size() == 1) {
            text->ShowText = false;
        } else if (text && words[0] == "text" && words.size() == 3) {
            bool ok = false;
            text->Color = engine::Color::FromHex(words[1], &ok);
            const auto icon = engine::ParseValue<std::int32_t>(words[2]);
            // The comma expression stores the message and then yields false, so the error is set
            // and returned in one statement.
            if (!ok || !icon)
                return (error = "\"" + std::string(field) + "\" is no text colour and icon"), false;
            text->IconIndex = *icon;
        } else if (words[0] == "skeleton" && (words.size() == 6 || words.size() == 7)) {
            skeleton.RewardSkeletonAsset = FindSkeleton(context, words[1], error);
            if (!skeleton.RewardSkeletonAsset) return false;
            skeleton.AnimationName = words[2];
            // `next` walks past the optional word. For "skeleton lootbox_Epic jump sparkles 0 -40
            // 0.5" it moves from 3 to 4, so x is word 4, y is word 5 and the scale is word 6.
            std::size_t next = 3;
            skeleton.ShowSparkles = words[next] == "sparkles";
            if (skeleton.ShowSparkles) ++next;
            const auto x = engine::ParseValue<float>(words[next]);
            const auto y =
                next + 1 < words.size() ? engine::ParseValue<float>(words[next + 1]) : std::nullopt;
            const auto scale =
                next + 2 < words.size() ? engine::ParseValue<float>(words[next + 2]) : std::nullopt;
            // The last test ties the word count to the optional word: seven words without
            // "sparkles" leave one over (3 + 3 is not 7), and six words with it leave no scale.
            if (!x || !y || !scale || next + 3 != words.size())
                return (error =
                            "\"" + std::string(field) + "\" is no skeleton, animation, position and scale"),
                       false;
            skeleton.SkeletonPosition = {*x, *y};
            skeleton.AnimationScale = *scale;
        } else {
            return (error = "\"" + std::string(field) + "\" is no part of a reward slot's art"), false;
        }
    }
    return true;
}

bool ReadColours(std::string_view start, std::string_view end, RewardSlot::GradientConfig& gradient,
                 std::string& error) {
    // Both colours are parsed before either is judged, since the message quotes the pair.
    bool startOk = false;
    bool endOk = false;
    gradient.StartColor = engine::Color::FromHex(start, &startOk);
    gradient.EndColor = engine::Color::FromHex(end, &endOk);
    if (!startOk || !endOk)
        error = "\"" + std::string(start) + "\" or \"" + std::string(end) + "\" is no colour";
    return startOk && endOk;
}

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The result says whether the key belongs to this component, not whether the value was good: a bad
// value returns true with `error` filled. Reading stops at the first bad entry, and the entries
// before it stay in the table. Repeated calls append to the tables.
bool RewardSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                              std::string& error) {
    if (key != "art" && key != "lootboxArt") return false;
    for (std::string_view entry : SplitFields(value, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> fields = SplitFields(entry, ',');
        if (fields.size() < 4) {
            error = "\"" + std::string(entry) + "\" needs a kind, a picture and two colours";
            return true;
        }
        GradientConfig gradient;
        SkeletonConfig skeleton;
        const engine::SpriteFrame* icon = FindSprite(context, fields[1], error);
        if (!icon || !ReadColours(fields[2], fields[3], gradient, error)) return true;
        const std::span<const std::string_view> tail(fields.begin() + 4, fields.end());
        if (key == "art") {
            ArtConfig art{.RewardIcon = icon, .BackgroundGradient = gradient};
            // The field is a view into a longer text without a terminator, so it is copied into a
            // string before being passed as a C string.
            if (!boost::describe::enum_from_string(std::string(fields[0]).c_str(), art.Type)) {
                error = "no reward type \"" + std::string(fields[0]) + "\"";
                return true;
            }
            if (!ReadTail(tail, &art.Text, art.Skeleton, context, error)) return true;
            _artConfigs.push_back(std::move(art));
        } else {
            ArtConfigForLootboxes art{.RewardIcon = icon, .Gradient = gradient};
            if (!boost::describe::enum_from_string(std::string(fields[0]).c_str(), art.Rarity)) {
                error = "no rarity \"" + std::string(fields[0]) + "\"";
                return true;
            }
            if (!ReadTail(tail, nullptr, art.Skeleton, context, error)) return true;
            _artConfigForLootboxes.push_back(std::move(art));
        }
    }
    return true;
}

// Returns null just for an empty table; an unlisted type gets the first entry, so the order in the
// markup matters. The pointer refers into the vector and is invalid once SetAttribute adds
// entries.
const RewardSlot::ArtConfig* RewardSlot::TypeArt(RewardType type) const {
    if (_artConfigs.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(_artConfigs, [type](const ArtConfig& art) { return art.Type == type; });
    return found == _artConfigs.end() ? &_artConfigs.front() : &*found;
}

void RewardSlot::SetReward(CheckpointReward& reward, CheckpointStatus status) {
    // Stored before ShowReward, which reads the rarity through this pointer to find the lootbox
    // art. The reward must stay alive while the slot shows it, as PlayAnimation reads it again.
    _checkpointReward = &reward;
    // A reused slot may still follow its previous reward, whose changes would overwrite the new
    // text.
    _incomeSubscription.Dispose();
    ShowReward(reward.ToRewardConfig());
    if (status != CheckpointStatus::Obtained && reward.Type == RewardType::Soft && _rewardTextBox) {
        // Income-based coins follow the salon's income while they can still be claimed.
        _incomeSubscription = reward.RewardNum().Subscribe(*this, [this](const std::int64_t& amount) {
            if (_rewardTextBox)
                _rewardTextBox->SetMarkup("<sprite=1> " + GetShortNumber(amount, kShortThreshold));
        });
    }
    // Has to follow ShowReward: ApplyArt activates the skeleton and sets the animation name, and
    // this call then hides the skeleton again unless the status is Reached.
    OnUpdateStatus(status);
}

void RewardSlot::SetReward(const RewardConfig& reward) {
    // A plain reward replaces whatever checkpoint reward the slot showed before.
    _checkpointReward = nullptr;
    _incomeSubscription.Dispose();
    ShowReward(reward);
}

void RewardSlot::ShowReward(const RewardConfig& reward) {
    const ArtConfig* art = TypeArt(reward.GetRewardType());
    // With an empty art table the slot keeps its previous look and its previous `_reward`.
    if (!art) return;
    _reward = reward;
    const CheckpointReward* checkpoint = _checkpointReward;
    const ArtConfigForLootboxes* boxArt = nullptr;
    if (checkpoint && reward.GetRewardType() == RewardType::Lootbox) {
        const auto found = std::ranges::find_if(_artConfigForLootboxes, [checkpoint](const auto& entry) {
            return entry.Rarity == checkpoint->Rarity;
        });
        // A rarity without an entry of its own leaves `boxArt` null and falls back to the type's
        // art.
        if (found != _artConfigForLootboxes.end()) boxArt = &*found;
    }
    if (boxArt)
        ApplyArt(boxArt->RewardIcon, boxArt->Gradient, boxArt->Skeleton);
    else
        ApplyArt(art->RewardIcon, art->BackgroundGradient, art->Skeleton);

    // The text settings come from the type entry even when lootbox art was chosen, because lootbox
    // entries carry none.
    const TextConfig& text = art->Text;
    if (_rewardTextBox) {
        _rewardTextBox->SetEnabled(text.ShowText);
        if (text.ShowText) {
            // Settings are read, changed and written back whole, so that just the colour differs
            // and the label's other settings survive.
            auto settings = _rewardTextBox->Settings();
            settings.color = text.Color;
            _rewardTextBox->SetSettings(settings);
            _rewardTextBox->SetMarkup(fmt::format("<sprite={}>{}{}", text.IconIndex,
                                                  _noSpaceAfterIcon ? "" : " ",
                                                  GetShortNumber(reward.NumData(), kShortThreshold)));
        }
    }
    if (_rewardImage) {
        // The picture makes room for the amount: by default it sits at (0, 14) with text and at
        // (0, 0) without.
        if (auto* rect = _rewardImage->GetNode().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(text.ShowText ? _imagePositionWithText : _imagePositionWithoutText);
    }
}

void RewardSlot::ApplyArt(const engine::SpriteFrame* icon, const GradientConfig& gradient,
                          const SkeletonConfig& skeleton) {
    if (_backgroundGradient) _backgroundGradient->SetColors(gradient.StartColor, gradient.EndColor);
    if (_rewardImage) _rewardImage->SetSprite(icon);
    if (!skeleton.RewardSkeletonAsset || !_skeletonGraphic) {
        if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
        // Clearing the name keeps OnUpdateStatus from animating the skeleton of the reward shown
        // before.
        _animationName.clear();
        return;
    }
    _animationName = skeleton.AnimationName;
    engine::Node& node = _skeletonGraphic->GetNode();
    node.SetActive(true);
    _skeletonGraphic->SetData(skeleton.RewardSkeletonAsset);
    if (auto* rect = node.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(skeleton.SkeletonPosition);
    node.SetLocalScale({skeleton.AnimationScale, skeleton.AnimationScale});
    if (_sparkles) Show(&_sparkles->GetNode(), skeleton.ShowSparkles);
}

// Picture and skeleton take turns: the skeleton loops while the reward is reached but unclaimed,
// and otherwise the picture is shown. A reward without an animation name keeps its picture in
// every status. ApplyArt must have set the name for the current reward beforehand.
void RewardSlot::OnUpdateStatus(CheckpointStatus status) {
    if (_checkmark) Show(&_checkmark->GetNode(), status == CheckpointStatus::Obtained);
    const bool animated = _skeletonGraphic && !_animationName.empty() && status == CheckpointStatus::Reached;
    if (animated) {
        if (auto* state = _skeletonGraphic->GetAnimationState()) state->SetAnimation(0, _animationName, true);
        _skeletonGraphic->GetNode().SetActive(true);
    } else if (_skeletonGraphic) {
        _skeletonGraphic->GetNode().SetActive(false);
    }
    if (_rewardImage) _rewardImage->SetEnabled(!animated);
}

void RewardSlot::PlayAnimation() {
    auto* flights = CurrenciesAnimationsController::Instance();
    // The flight starts at the picture, or at the slot's own node when there is no picture widget.
    const engine::Vec2 from =
        _rewardImage ? _rewardImage->GetNode().WorldPosition() : GetNode().WorldPosition();
    // Most kinds fly by reward type. A lootbox needs the currency derived from its rarity, which
    // just the checkpoint reward holds, so a plain lootbox reward starts no flight.
    if (flights && _reward && _reward->GetRewardType() != RewardType::Lootbox) {
        flights->Play(_reward->GetRewardType(), from, false, 1, 5, 0.4f, 0.5f, false);
    } else if (flights && _checkpointReward) {
        const CurrencyType currency = _checkpointReward->Type == RewardType::Lootbox
                                          ? ToCurrencyType(_checkpointReward->Rarity)
                                          : ToCurrencyType(_checkpointReward->Type);
        flights->Play(currency, from, false, 1, 5, 0.3f, 0.5f, false);
    }
    if (!_checkmark) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Node* mark = &_checkmark->GetNode();
    // Tweens left from an earlier claim would fight the new one over the scale, so they are
    // stopped before it is reset to zero.
    tweens.KillTarget(mark);
    mark->SetLocalScale({0, 0});
    mark->SetActive(true);
    const engine::Seconds grow{_checkmarkAnimationDuration};
    // The mark overshoots to 1.4 and then settles at 1 in half the time: with the default 0.3
    // seconds the whole pop lasts 0.45 seconds.
    engine::tween::Scale(tweens, *mark, {1.4f, 1.4f}, grow).OnComplete([&tweens, mark, grow] {
        (void)engine::tween::Scale(tweens, *mark, {1, 1}, engine::Seconds(grow.count() / 2));
    });
}

std::string RewardSlot::AmountText() const {
    // A label switched off by "notext" may still hold the previous reward's text, so a disabled
    // label reports an empty amount.
    return _rewardTextBox && _rewardTextBox->Enabled() ? _rewardTextBox->PlainText() : std::string();
}

bool RewardSlot::ShowsSkeleton() const {
    return _skeletonGraphic && _skeletonGraphic->GetNode().ActiveSelf();
}

// The subscription's callback captures this slot, so it must end before the slot is gone.
void RewardSlot::OnDestroy() { _incomeSubscription.Dispose(); }

}  // namespace veloria
