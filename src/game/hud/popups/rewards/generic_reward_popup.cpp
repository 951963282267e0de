/*
 * Shows a reward as an amount with an icon and lets the player take it as it is, doubled for an
 * advert, or ten times for gems. A request event reaches UpdateView, which works out the display
 * at multiplier 1 and binds the three buttons to one shared Claim. A successful choice ends in
 * Take, which asks the receiver for the amounts again at its own multiplier, raises OnGetReward,
 * collects and hides. Inject must come before the first request, because the injected pointers are
 * used unchecked.
 */
#include "game/hud/popups/rewards/generic_reward_popup.h"

#include "game/framework/seams/i_rewarded_adverts.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/hud/popups/rewards/reward_icons.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(GenericRewardPopup);

/// One request as the buttons act on it. Each request is granted at most once: the buttons stay pressable
/// while the popup scales out, and a second press must not pay and collect again.
struct GenericRewardPopup::Claim {
    OnGetRewardThroughGenericWindow request;
    // The button handlers share this flag, so one final choice shuts the others too. A failed gem
    // purchase also sets it, although nothing was given.
    bool granted = false;
};

namespace {

constexpr const char* kTodoSender = "ToDoManager";
constexpr const char* kTodoPlacement = "finish_todo_list";

// Adds up the whole numbers of each matching entry; a reward held only as a decimal counts as 0.
std::int64_t SumOf(const std::vector<RewardConfig>& rewards, RewardType type) {
    std::int64_t sum = 0;
    for (const auto& reward : rewards)
        if (reward.GetRewardType() == type) sum += reward.NumData();
    return sum;
}

bool Holds(const std::vector<RewardConfig>& rewards, RewardType type) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [type](const RewardConfig& reward) { return reward.GetRewardType() == type; });
}

}  // namespace

void GenericRewardPopup::Inject(IBillsData& billsData, IRewardedAdverts& advert, ICurrencyFlights& flights) {
    _billsData = &billsData;
    _advert = &advert;
    _flights = &flights;
}

bool GenericRewardPopup::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    if (key != "icons") return false;
    return ReadRewardIcons(value, context, _iconConfigs, error);
}

void GenericRewardPopup::OnCreate() {
    PopupWindow::OnCreate();
    EventsHolder<OnOpenWindow>::Subscribe(*this, &GenericRewardPopup::OnShopOpened);
    EventsHolder<OnGetRewardThroughGenericWindow>::Subscribe(*this, &GenericRewardPopup::UpdateView);
}

void GenericRewardPopup::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &GenericRewardPopup::OnShopOpened);
    EventsHolder<OnGetRewardThroughGenericWindow>::Unsubscribe(*this, &GenericRewardPopup::UpdateView);
    PopupWindow::OnDestroy();
}

std::string GenericRewardPopup::RewardsText(const std::vector<RewardConfig>& rewards) {
    const std::int64_t coins = SumOf(rewards, RewardType::Soft);
    const std::int64_t gems = SumOf(rewards, RewardType::Hard);
    // Two amounts side by side would read as one number, so each then carries its own icon.
    if (coins > 0 && gems > 0)
        return GetShortNumber(coins, 1000) + " <sprite=1>  " + GetShortNumber(gems, 1000) + " <sprite=0>";
    if (coins > 0) return GetShortNumber(coins, 1000);
    if (gems > 0) return GetShortNumber(gems, 1000);
    return {};
}

engine::Vec2 GenericRewardPopup::IconSize(engine::Vec2 native) {
    // A sprite without a size would lead to a division by zero below, so it gets the largest
    // square.
    if (native.x <= 0 || native.y <= 0) return {kLongestIconSide, kLongestIconSide};
    // The longer side is forced into the allowed range and the other follows the ratio: if 300 by
    // 150 is cut to a longer side L, it becomes L by half of L. A square takes the last return,
    // with both sides equal.
    const float longer = std::clamp(std::max(native.x, native.y), kShortestIconSide, kLongestIconSide);
    if (native.x > native.y) return {longer, longer * native.y / native.x};
    return {longer * native.x / native.y, longer};
}

void GenericRewardPopup::ShowIcon(const std::vector<RewardConfig>& rewards) {
    if (!_icon) return;
    // The first entry with a positive number picks the icon, so the order of the rewards matters:
    // experience listed before coins looks up the experience icon.
    const auto shown = std::find_if(rewards.begin(), rewards.end(),
                                    [](const RewardConfig& reward) { return reward.NumData() > 0; });
    const engine::SpriteFrame* sprite =
        shown != rewards.end() ? IconOf(_iconConfigs, shown->GetRewardType()) : nullptr;
    _icon->SetSprite(sprite);
    _icon->SetEnabled(sprite != nullptr);
    if (sprite) {
        if (auto* rect = _icon->GetNode().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(IconSize(sprite->size));
    }
}

void GenericRewardPopup::UpdateView(const OnGetRewardThroughGenericWindow& request) {
    if (!request.Receiver || !request.TargetObject) return;
    // The claim holds its own copy of the request, and the handlers share ownership of it, because
    // they run after this event call has returned.
    auto claim = std::make_shared<Claim>(Claim{request});
    ICustomCollectableService& receiver = *request.Receiver;
    ICustomRewardObject& target = *request.TargetObject;
    // For display only: erasing a list's gems from this local copy does not change what Take
    // grants.
    std::vector<RewardConfig> rewards = receiver.GetRewardValue(target, 1);
    _previousWindow = request.PreviousWindow;

    std::string amount;
    if (target.IsToDoList()) {
        // A list's gems are granted but not shown.
        if (auto gems =
                std::find_if(rewards.begin(), rewards.end(),
                             [](const RewardConfig& r) { return r.GetRewardType() == RewardType::Hard; });
            gems != rewards.end())
            rewards.erase(gems);
        amount = AddMultiplierPostFix(RewardsText(rewards), _billsData->SoftMultiplier());
    } else {
        amount = RewardsText(rewards);
    }
    if (_text) _text->SetMarkup(amount);
    // Comes after the erase, so the erased gems cannot choose the icon either.
    ShowIcon(rewards);

    if (_takeButton) {
        SetButtonCaption(_takeButton, Localize("GAIN"));
        ButtonAction::Set(*_takeButton, [this, claim] { Take(claim, 1, _takeButton); });
    }
    if (_adsButton) {
        const bool offered = receiver.GetADMultiplyWatchCost() > 0;
        _adsButton->GetNode().SetActive(offered);
        const std::string placement =
            GetClearTypeNameString(request.Sender) == kTodoSender ? kTodoPlacement : GetNode().Name();
        SetButtonCaption(_adsButton, Localize("TAKE_X2_REWARD") + " <sprite=3>");
        ButtonAction::Set(*_adsButton, [this, claim, placement] {
            if (claim->granted) return;
            // The advert ends later, when the popup may be gone. The Ref can be tested at that
            // point; a raw this could not.
            auto self = engine::Ref<GenericRewardPopup>(this);
            _advert->ShowRewarded(
                [self, claim] {
                    // Another button may have used the claim while the advert ran, so Take checks
                    // it again. The empty second callback leaves the claim open for another
                    // choice.
                    if (self) self->Take(claim, 2, self->_adsButton);
                },
                [] {}, placement);
        });
    }
    if (_gemsButton) {
        const int cost = receiver.GetHardMultiplyCost();
        _gemsButton->GetNode().SetActive(cost > 0);
        SetButtonCaption(_gemsButton, Localize("TAKE_X10_REWARD") + " <sprite=0> " + std::to_string(cost));
        ButtonAction::Set(*_gemsButton, [this, claim] { OnClickGems(claim); });
    }
    Open(GetClearTypeNameString(request.Sender));
}

void GenericRewardPopup::Take(const std::shared_ptr<Claim>& claim, double multiplier, engine::Button* from) {
    if (claim->granted) return;
    // Set before the event, the callback and the hide, so a press or nested call during them finds
    // the claim spent.
    claim->granted = true;
    const auto& request = claim->request;
    // Read before Collect runs on the same target. The amounts on screen are for multiplier 1, so
    // the advert asks again with 2 and the gems with 10.
    const auto rewards = request.Receiver->GetRewardValue(*request.TargetObject, multiplier);
    EventsHolder<OnGetReward>::Invoke({.Rewards = rewards,
                                       .Sender = TypeIdentity("OnGetRewardThroughGenericWindow"),
                                       .SubSource = request.TargetObject->RewardSubSource()});
    if (request.Callback) request.Callback();
    request.Receiver->Collect(*request.TargetObject);
    Fly(*claim, rewards, from);
    Hide();
}

void GenericRewardPopup::OnClickGems(const std::shared_ptr<Claim>& claim) {
    if (claim->granted) return;
    const auto& request = claim->request;
    const int cost = request.Receiver->GetHardMultiplyCost();
    // The claim is checked before paying and spent by Take right after, so one request is not
    // charged twice.
    if (PlayerData::TryPurchaseByHard(cost, GetClearTypeNameString(request.Sender), "", false, false,
                                      nullptr)) {
        Take(claim, 10, _gemsButton);
        return;
    }
    claim->granted = true;  // the popup goes; a press while it scales out must not ask again
    // Names this popup as the previous window. Its claim is spent, so a return to it through
    // OpenAsReturnable leads on to the window before it.
    EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
    Hide();
}

void GenericRewardPopup::Fly(const Claim& claim, const std::vector<RewardConfig>& granted,
                             engine::Button* from) {
    if (!from) return;
    const engine::Vec2 start = from->GetNode().WorldPosition();
    // One flight for each currency present, whatever the number of entries. A list's gems get
    // none, in line with the text that leaves them out.
    if (Holds(granted, RewardType::Soft)) _flights->Play(CurrencyType::Soft, start);
    if (Holds(granted, RewardType::Hard) && !claim.request.TargetObject->IsToDoList())
        _flights->Play(CurrencyType::Hard, start);
}

// Does not show this popup again but passes the call to the window before it; one that is not
// returnable is opened plainly. With no previous window, nothing opens.
void GenericRewardPopup::OpenAsReturnable(std::string source) {
    if (!_previousWindow) return;
    if (auto* returnable = dynamic_cast<IReturnableWindow*>(_previousWindow)) {
        returnable->OpenAsReturnable(std::move(source));
    } else {
        _previousWindow->Open(std::move(source));
    }
}

void GenericRewardPopup::OnShopOpened(const OnOpenWindow& record) {
    // Only the in-app store closes the popup, and only while it is shown; other windows leave it
    // in place.
    if (!IsHidden() && record.Window && record.Window->GetWindowType() == WindowType::IAPStore) Hide();
}

}  // namespace veloria
