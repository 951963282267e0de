/*
 * Shows the reward of a finished quest and pays it once, plain or multiplied. UpdateInfo stores
 * the quest, its reward and a callback, then opens the window. The plain button goes straight to
 * Grant, while the other two reach it after an advert or a gem payment. Grant clears the stored
 * quest, and that empty pointer is what stops further presses. If the advert or the payment falls
 * through, the quest stays stored and OpenAsReturnable can show the window again.
 */
#include "game/goals/quests_window/quest_reward_window.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/widgets/quest_description.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/popup_texts.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(QuestRewardWindow);

namespace {

constexpr std::string_view kAdvertPlacement = "ad_quest_reward_increase";
constexpr std::string_view kGemsSender = "quest_reward_window";

bool PaysCoinsOnly(const std::vector<RewardConfig>& rewards) {
    // The empty list is ruled out first, because all_of is true for an empty range.
    return !rewards.empty() && std::ranges::all_of(rewards, [](const RewardConfig& reward) {
        return reward.GetRewardType() == RewardType::Soft;
    });
}

}  // namespace

std::string QuestRewardText(const std::vector<RewardConfig>& rewards, float softMultiplier) {
    std::string text;
    for (const RewardConfig& reward : rewards) {
        if (!text.empty()) text += "  ";
        switch (reward.GetRewardType()) {
            case RewardType::Soft:
                // Coins alone carry the multiplier in their text; the other kinds show their plain
                // amount or title.
                text += AddMultiplierPostFix(
                    "<sprite=1> " + GetShortNumber(reward.NumData(), kShortNumberThreshold), softMultiplier);
                break;
            case RewardType::EventTickets:
                text += "<sprite=17> " + GetShortNumber(reward.NumData(), kShortNumberThreshold);
                break;
            case RewardType::Lootbox:
                // The data of a box reward is the end of its text key, so "Rare" looks up
                // "LOOTBOX_TITLE_Rare".
                text += Localize("LOOTBOX_TITLE_" + reward.Data());
                break;
            default:
                text += GetShortNumber(reward.NumData(), kShortNumberThreshold);
                break;
        }
    }
    return text;
}

bool QuestRewardWindow::SetAttribute(std::string_view key, std::string_view value,
                                     engine::BuildContext& context, std::string&) {
    if (key != "icons") return false;
    _pictures.Read(context, value);
    return true;
}

void QuestRewardWindow::Inject(DailyQuestsService& quests, IRewardedAdverts& adverts, IBillsData& bills) {
    _quests = &quests;
    _adverts = &adverts;
    _bills = &bills;
}

void QuestRewardWindow::OnCreate() {
    PopupWindow::OnCreate();
    if (_getButton) _getButton->SetListener([this] { Grant(1, _getButton); });
    if (_getBonusButton) _getBonusButton->SetListener([this] { OnAds(); });
    if (_getBonusX10Button) _getBonusX10Button->SetListener([this] { OnGems(); });
}

void QuestRewardWindow::UpdateInfo(DailyQuestBase& quest, std::function<void(DailyQuestBase&)> onGet) {
    // Only a pointer is kept, so the quest has to outlive the showing. Inject must have run, as
    // the quests and bills are used without a check.
    _currentDailyQuestBase = &quest;
    _currentOnGet = std::move(onGet);
    // Taken once and kept: the text, the choice of buttons and the multiplied part in Grant all
    // work from this same list.
    _currentReward = _quests->GetRewardValue(quest);
    if (_rewardValues) _rewardValues->SetMarkup(QuestRewardText(_currentReward, _bills->SoftMultiplier()));
    if (_iconBackground) _iconBackground->SetSprite(_pictures.Background(quest));
    if (_icon) _icon->SetSprite(_pictures.Icon(quest));
    if (_getButton) _getButton->SetText(Localize("GAIN"));
    Open("questWindow");
    SetButtonsView();
}

void QuestRewardWindow::OpenAsReturnable(std::string source) {
    // Does nothing once the reward has been granted, since Grant leaves no quest behind.
    if (_currentDailyQuestBase) Open(std::move(source));
}

void QuestRewardWindow::SetButtonsView() {
    // Boxes and tickets are not multiplied: only coins are offered twice or ten times.
    const bool multiplied = PaysCoinsOnly(_currentReward);
    if (_buttonBlock) _buttonBlock->GetNode().SetActive(multiplied);
    if (_getBonusButton) {
        _getBonusButton->SetColor(Colors::Blue);
        SetButtonCaption(_getBonusButton, Localize("TAKE_X2_REWARD") + "  <sprite=3>");
    }
    if (_getBonusX10Button) _getBonusX10Button->SetColor(Colors::Orange);
    if (_getBonusX10Button)
        SetButtonCaption(_getBonusX10Button,
                         fmt::format("{} <sprite=0> {}", Localize("TAKE_X10_REWARD"), kGemPrice));
}

void QuestRewardWindow::Grant(int multiplier, engine::Component* from) {
    // One collection a showing: the buttons stay pressable while the window scales out.
    DailyQuestBase* quest = std::exchange(_currentDailyQuestBase, nullptr);
    if (!quest) return;
    // Read before Collect, which may change the list of current quests. A quest that is not in the
    // list gets neither the multiplied part nor the callback.
    const bool active = _quests->CurrentQuests().Contains(quest);
    std::vector<RewardConfig> extra;
    if (active && multiplier > 1) {
        for (const RewardConfig& reward : _currentReward) {
            // Only the part above the quest's own payment is added. For a reward of 500 and a
            // multiplier of 10 that is 500 * 9 = 4500, and the quest itself pays the other 500.
            // The product is made in double so that it cannot overflow an integer before the cast.
            const auto more =
                SaturatingCast<std::int64_t>(static_cast<double>(reward.NumData()) * (multiplier - 1));
            extra.emplace_back(reward.GetRewardType(), reward.Data(), reward.AdditionalData(), more,
                               reward.DoubleData(), std::nullopt, false);
        }
    }
    // The quest moves on and pays its own reward once; the multiplied part follows and is saved with it.
    _quests->Collect(*quest);
    if (!extra.empty()) {
        EventsHolder<OnGetReward>::Invoke(
            {.Rewards = std::move(extra), .Sender = TypeIdentity("QuestSlot"), .SubSource = quest->Id});
        OnNeedsToSave::Invoke();
    }
    // The flight shows coins, so it is left out for rewards that hold something else.
    if (from && PaysCoinsOnly(_currentReward))
        if (auto* flights = CurrenciesAnimationsController::Instance())
            flights->Play(CurrencyType::Soft, from->GetNode().WorldPosition(), false, 1, 5, 0.3f, 0.5f,
                          false);
    // Called after the collection and the extra reward, so the callback sees the quest as Collect
    // left it.
    if (active && _currentOnGet) _currentOnGet(*quest);
    Hide();
}

void QuestRewardWindow::OnAds() {
    if (!_currentDailyQuestBase) return;
    // The advert can end after the window is gone, so both callbacks hold a Ref and test it before
    // use.
    auto self = engine::Ref<QuestRewardWindow>(this);
    _adverts->ShowRewarded(
        [self] {
            if (self) self->Grant(kAdvertMultiplier, self->_getBonusButton);
        },
        [self] {
            // Closes without granting; the quest stays stored.
            if (self) self->Hide();
        },
        kAdvertPlacement);
}

void QuestRewardWindow::OnGems() {
    // Checked before the payment, so a press after the grant, while the window is still closing,
    // spends no gems.
    if (!_currentDailyQuestBase) return;
    // Payment comes first and Grant follows only on success. On failure the event carries this
    // window as the previous one, and the quest is kept so the window can be opened again.
    if (!PlayerData::TryPurchaseByHard(kGemPrice, kGemsSender, "", false, false, this)) {
        EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = this});
        Hide();
        return;
    }
    Grant(kGemsMultiplier, _getBonusX10Button);
}

}  // namespace veloria
