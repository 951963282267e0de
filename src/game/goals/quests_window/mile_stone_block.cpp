/*
 * Draws the state of a milestone owner and passes a tap on the box back to it. SetAttribute fills
 * the art tables while the block is built, and Initialize then stores the owner and subscribes to
 * its points and its count of unclaimed boxes. Both subscriptions lead to UpdateView, which reads
 * everything afresh from the owner and chooses between the skeleton and the still picture.
 * OnUpdate moves the still picture alone, and OnPressGetReward claims a box and redraws.
 */
#include "game/goals/quests_window/mile_stone_block.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/windows/button_action.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"

#include <algorithm>
#include <cmath>

#include <boost/describe/enum_to_string.hpp>

namespace veloria {

VELORIA_COMPONENT(MileStoneBlock);

namespace {

// Serves also as the test of which box kinds the block supports: SetAttribute refuses a kind
// without a flight, and OnPressGetReward does not claim one.
std::optional<CurrencyType> FlightOf(LootBoxType type) {
    switch (type) {
        case LootBoxType::Regular:
            return CurrencyType::LootBox_Regular;
        case LootBoxType::Rare:
            return CurrencyType::LootBox_Rare;
        case LootBoxType::Epic:
            return CurrencyType::LootBox_Epic;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool MileStoneBlock::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key == "skeletons") {
        for (std::string_view entry : SplitFields(value, ';')) {
            // Empty entries are skipped, so a trailing semicolon does no harm.
            if (entry.empty()) continue;
            const auto fields = SplitFields(entry, ',');
            // An entry without exactly two fields gets no type and falls into the same error as an
            // unknown kind.
            const auto type = fields.size() == 2 ? engine::ParseValue<LootBoxType>(fields[0]) : std::nullopt;
            if (!type || !FlightOf(*type)) {
                error =
                    "a box's skeleton is \"Regular|Rare|Epic,skeleton\", not \"" + std::string(entry) + "\"";
                return false;
            }
            auto skeleton = FindSkeleton(context, fields[1], error);
            if (!skeleton) return false;
            _skeletons[*type] = std::move(skeleton);
        }
        // The attribute must cover all three kinds, so a block that names skeletons at all has one
        // for whichever supported box comes next.
        for (const LootBoxType type : {LootBoxType::Regular, LootBoxType::Rare, LootBoxType::Epic}) {
            if (_skeletons.contains(type)) continue;
            error = "skeletons has none for " + std::string(boost::describe::enum_to_string(type, "?"));
            return false;
        }
        return true;
    }
    if (key != "boxes") return false;
    for (std::string_view entry : SplitFields(value, ';')) {
        if (entry.empty()) continue;
        const auto fields = SplitFields(entry, ',');
        const auto type = fields.size() == 2 ? engine::ParseValue<LootBoxType>(fields[0]) : std::nullopt;
        if (!type || !FlightOf(*type)) {
            error = "a box is \"Regular|Rare|Epic,sprite\", not \"" + std::string(entry) + "\"";
            return false;
        }
        // A missing lookup function is treated like a missing sprite and refuses the attribute.
        const engine::SpriteFrame* sprite =
            context.lookup.sprite ? context.lookup.sprite(fields[1]) : nullptr;
        if (!sprite) {
            error = "no sprite \"" + std::string(fields[1]) + "\" for the " + std::string(fields[0]) + " box";
            return false;
        }
        _boxes[*type] = sprite;
    }
    for (const LootBoxType type : {LootBoxType::Regular, LootBoxType::Rare, LootBoxType::Epic}) {
        if (_boxes.contains(type)) continue;
        error = "boxes has no sprite for " + std::string(boost::describe::enum_to_string(type, "?"));
        return false;
    }
    return true;
}

void MileStoneBlock::Initialize(IMileStoneOwner& owner) {
    _owner = &owner;
    if (_description)
        _description->SetText(Localization::Instance()->GetText("QUEST_WINDOW_LOOTBOX_SLIDER_DESCRIPTION"));
    if (_rewardButton) ButtonAction::Set(*_rewardButton, [this] { OnPressGetReward(); });
    // Two subscriptions are needed because the view depends on both values: a box can be claimed
    // or added without the points telling so.
    _points = owner.MileStonePoints().Subscribe(*this, [this](const std::int32_t&) { UpdateView(); });
    _waiting = owner.UnobtainedLootboxesCount().SubscribeChanges(
        *this, [this](const std::int32_t&) { UpdateView(); });
}

void MileStoneBlock::UpdateView() {
    if (!_owner) {
        engine::log::Error("_____! Owner is null in MileStoneBlock. Please check the initialization.");
        return;
    }
    // A scale not on screen is drawn when it shows; its art is not loaded before.
    if (!GetNode().ActiveInHierarchy()) return;
    const bool has = _owner->HasUnobtainedLootboxes();
    // A negative limit becomes 0, since std::clamp below needs an upper bound that is not under
    // its lower one.
    const std::int32_t limit = std::max(_owner->GetLootboxPointsLimit(), 0);
    // While a box waits the scale is shown full, whatever the points are. With a limit of 100 and
    // 20 points it reads "100/100" when a box waits and "20/100" with a fill of 0.2 when none
    // does.
    const std::int32_t points = has ? limit : std::clamp(_owner->MileStonePoints().Value(), 0, limit);
    // A limit of 0 would divide by zero, so the fill is set to 0 and the text reads "0/0".
    if (_slider)
        _slider->SetFillAmount(limit > 0 ? static_cast<float>(points) / static_cast<float>(limit) : 0.f);
    // Switched off rather than greyed: the box itself shows whether it can be taken.
    if (_rewardButton) _rewardButton->SetEnabled(has);
    if (_valueField) _valueField->SetText(std::to_string(points) + "/" + std::to_string(limit));
    // Runs before the still picture is set, because its result decides whether that picture is
    // hidden.
    const bool animated = ShowSkeleton(has);
    if (_lootbox) {
        const auto box = _boxes.find(_owner->CurrentLootBoxType());
        _lootbox->GetNode().SetActive(!animated && box != _boxes.end());
        if (box != _boxes.end()) _lootbox->SetSprite(box->second);
        // Undoes the stretch that OnUpdate may have left in the middle of a hop.
        if (!has) _lootbox->GetNode().SetLocalScale({1, 1});
    }
}

bool MileStoneBlock::ShowSkeleton(bool waiting) {
    const auto found = _skeletons.find(_owner->CurrentLootBoxType());
    if (!_skeleton || found == _skeletons.end()) {
        if (_skeleton) _skeleton->GetNode().SetActive(false);
        return false;
    }
    _skeleton->GetNode().SetActive(true);
    // Redraws come with each change of points, so an unchanged box in an unchanged state keeps its
    // running animation.
    if (_shownSkeleton == found->second.get() && _shownJumping == waiting) return true;
    // The data is replaced only for another box. When the same box goes from idle to waiting, just
    // the animation changes. The data has to be set first, as the animation is looked up in it.
    if (_shownSkeleton != found->second.get()) _skeleton->SetData(found->second);
    _shownSkeleton = found->second.get();
    _shownJumping = waiting;
    if (auto* state = _skeleton->GetAnimationState()) state->SetAnimation(0, waiting ? "jump" : "idle", true);
    return true;
}

void MileStoneBlock::OnUpdate() {
    // A waiting box hops so the player sees it can be taken; a skeleton jumps by itself.
    if (!_lootbox || !_lootbox->GetNode().ActiveSelf() || !_owner || !_owner->HasUnobtainedLootboxes())
        return;
    _hop += static_cast<float>(GetRuntime().GetTime().RealDelta());
    // The absolute sine makes a hop out of each half wave, one for every 0.785 added to _hop. At
    // the top the picture is 1.06 wide and 1.1 high, and it never shrinks below its normal size.
    const float lift = std::fabs(std::sin(_hop * 4.0f));
    _lootbox->GetNode().SetLocalScale({1 + 0.06f * lift, 1 + 0.1f * lift});
}

void MileStoneBlock::OnPressGetReward() {
    if (!_owner || !_owner->HasUnobtainedLootboxes()) return;
    // Read before the claim, because afterwards the owner may already name the next box.
    const LootBoxType type = _owner->CurrentLootBoxType();
    const auto flight = FlightOf(type);
    if (!flight) {
        engine::log::Error("The milestone scale on {} cannot give a box of kind {}", GetNode().Name(),
                           static_cast<int>(type));
        return;
    }
    // The flight starts from whichever art is on screen. Without art or without a flights
    // controller the box is still claimed, just with no flight.
    const engine::Node* art = _skeleton && _skeleton->GetNode().ActiveSelf() ? &_skeleton->GetNode()
                              : _lootbox                                     ? &_lootbox->GetNode()
                                                                             : nullptr;
    if (auto* flights = CurrenciesAnimationsController::Instance(); flights && art)
        flights->Play(*flight, art->WorldPosition(), false, 1, 5, 0.3f, 0.5f, false);
    _owner->GiveMileStoneReward();
    UpdateView();
}

}  // namespace veloria
