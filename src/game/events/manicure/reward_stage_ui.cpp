/*
 * Shows the result of a finished manicure run and pays its reward once. OnStart finds the game
 * above this node, wires the buttons and fills the screen from the game's record; each claim
 * button then leads into Claim, directly, after an advert or after a gem purchase. Claim grants
 * the reward, counts the run, asks for a save and ends the game, in that order. Two flags steer
 * the presses: _claimed closes every way to pay, and _advertShowing holds back the advert and gem
 * buttons while an advert is up.
 */
#include "game/events/manicure/reward_stage_ui.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/mini_game_sound_manager.h"
#include "game/events/manicure/nail_mesh_view.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/hud/popups/popup_texts.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace veloria {

namespace {

// Works byte by byte, so the bytes of multi-byte UTF-8 characters fall outside a to z and pass
// through unchanged.
std::string Upper(std::string text) {
    // Latin letters only: the other scripts of the game have no case or keep theirs.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Takes the first reward of the type and does not add up later ones; a type that is not in the
// list gives 0, which the labels show as a plain zero.
std::int64_t NumberOf(const std::vector<RewardConfig>& rewards, RewardType type) {
    for (const RewardConfig& reward : rewards)
        if (reward.GetRewardType() == type) return reward.NumData();
    return 0;
}

}  // namespace

void RewardStageUI::Inject(IMiniGamesService& miniGames, IMiniGameSoundManager& soundManager,
                           IRewardedAdverts& adverts, IBigEventsService& bigEvents) {
    _miniGames = &miniGames;
    _soundManager = &soundManager;
    _adverts = &adverts;
    _bigEvents = &bigEvents;
}

// Builds new entries from type, data and number alone; the other fields get fixed values. With a
// factor of 10, 5 gems and 3 event stars become 50 gems and still 3 stars. A plain claim passes
// through here too, with a factor of 1.
std::vector<RewardConfig> RewardStageUI::RecalculateReward(const std::vector<RewardConfig>& rewards,
                                                           int factor) {
    std::vector<RewardConfig> result;
    for (const RewardConfig& reward : rewards) {
        const bool stars = reward.GetRewardType() == RewardType::EventStars;
        result.emplace_back(reward.GetRewardType(), reward.Data(), std::nullopt,
                            stars ? reward.NumData() : reward.NumData() * factor, 0, std::nullopt, false);
    }
    return result;
}

// Only the key counts and the value is ignored. The pictures must be loaded before ShowResult asks
// _art for the result card.
bool RewardStageUI::SetAttribute(std::string_view key, std::string_view /*value*/,
                                 engine::BuildContext& context, std::string& error) {
    if (key != "art") return false;
    return _art.Load(context, error);
}

// Without the game above it there is no record to show, so the method stops before any button is
// wired and nothing can be claimed.
void RewardStageUI::OnStart() {
    _root = GetNode().GetComponentInParent<ManicureMiniGame>();
    if (!_root) {
        engine::log::Error("The manicure result is shown outside its game");
        return;
    }
    _soundManager->Stop(IMiniGameSoundManager::AudioSources::Ambient);
    SetButtonCaption(_claimReward, Localize("CLAIM"));
    SetButtonCaption(_claimFirstRunReward, Localize("CLAIM"));
    SetButtonCaption(_claimRewardX2, Localize("TAKE_X2_REWARD") + " <sprite=3>");
    SetButtonCaption(_claimRewardX10, Localize("TAKE_X10_REWARD") + " <sprite=0> 10");
    if (_claimReward) _claimReward->Clicked.Subscribe(*this, [this] { Claim(1); });
    if (_claimFirstRunReward) _claimFirstRunReward->Clicked.Subscribe(*this, [this] { Claim(1); });
    if (_claimRewardX2) _claimRewardX2->Clicked.Subscribe(*this, [this] { ClaimByAdvert(); });
    if (_claimRewardX10) _claimRewardX10->Clicked.Subscribe(*this, [this] { ClaimByGems(); });
    // The shortage panel starts hidden and is opened only by a failed gem purchase.
    if (_shortage) _shortage->GetNode().SetActive(false);
    if (_shortageClose)
        _shortageClose->Clicked.Subscribe(*this, [this] {
            if (_shortage) _shortage->GetNode().SetActive(false);
        });
    ShowResult();
}

void RewardStageUI::ShowResult() {
    const ManicureGameDTO& record = _root->GameDto();
    _rewards = record.Rewards;
    // A first run shows its own container, and the ordinary buttons and rewards are hidden; later
    // runs show the reverse. Both sets are filled in either case, and parts the markup leaves out
    // are skipped.
    if (_firstRunRewardContainer) _firstRunRewardContainer->GetNode().SetActive(record.IsFirstRun);
    if (_buttonsContainer) _buttonsContainer->GetNode().SetActive(!record.IsFirstRun);
    if (_rewardsContainer) _rewardsContainer->GetNode().SetActive(!record.IsFirstRun);
    if (_firstRunReward)
        _firstRunReward->SetMarkup("<size=50><sprite=0></size> +" +
                                   GetShortNumber(NumberOf(_rewards, RewardType::Hard), 1000));
    if (_leftReward)
        _leftReward->SetMarkup("<size=50><sprite=1></size> +" +
                               GetShortNumber(NumberOf(_rewards, RewardType::Soft), 1000));
    // One value drives the title, the sound and the star pictures, so it is held to the range they
    // exist for: a count of 0 still shows one star, and 5 would show three.
    const std::int32_t stars = std::clamp(record.StarsCount, 1, 3);
    if (_title) _title->SetText(Upper(Localize(fmt::format("MINIGAME_MANICURE_STAR_{}", stars))));
    if (_resultNail) {
        _resultNail->SetMesh(record.Mesh);
        // When no colour was chosen, the nail keeps the polish set in its view.
        if (record.ColorChosen) _resultNail->SetPolish(HueColor(record.SelectedColor));
    }
    if (_resultCard) _resultCard->SetSprite(_art.ResultCard(record.Race));
    if (_scoreBar) {
        // The bar is emptied first so that it visibly grows to the score over 0.6 seconds.
        _scoreBar->SetFillAmount(0);
        engine::tween::Fill(GetRuntime().GetTweens(), *_scoreBar, record.Progress, engine::Seconds(0.6))
            .SetTarget(*this);
    }
    PlayStars(stars);
}

void RewardStageUI::PlayStars(std::int32_t stars) {
    _soundManager->Play(fmt::format("vt_manicure_minigame_reward{}", stars), 0, false, 1,
                        IMiniGameSoundManager::AudioSources::Main);
    const std::array<engine::Image*, 3> images{_star1, _star2, _star3};
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* star = images[i];
        if (!star) continue;
        // Every star is made transparent before the check below, so the stars not earned stay
        // invisible instead of keeping the colour from the markup.
        star->SetColor({1, 1, 1, 0});
        if (static_cast<std::int32_t>(i) >= stars) continue;
        // Stars appear one after another: the delays are 0.35, 0.65 and 0.95 seconds, and since
        // each fade lasts 0.3 seconds the next star starts as the previous one is done.
        const engine::Seconds delay(0.35 + 0.3 * static_cast<double>(i));
        engine::tween::Colour(GetRuntime().GetTweens(), *star, engine::Color::White(), engine::Seconds(0.3))
            .SetDelay(delay)
            .SetTarget(*this);
        // Shares the fade's delay and length, so a star pops while it appears.
        engine::tween::PunchScale(GetRuntime().GetTweens(), star->GetNode(), {0.3f, 0.3f},
                                  engine::Seconds(0.3), 10)
            .SetDelay(delay)
            .SetTarget(*this);
    }
}

// The flag is set before anything is invoked, so a call that comes back here from a listener
// cannot pay twice. The grant goes out before the analytics, which read the star total that
// follows from it.
void RewardStageUI::Claim(int factor) {
    if (_claimed) return;
    _claimed = true;
    if (!_rewards.empty()) _rewards = RecalculateReward(_rewards, factor);
    EventsHolder<OnGetReward>::Invoke({.Rewards = _rewards, .Sender = TypeIdentity("ManicureMiniGame")});
    OnResourceAnalyticsEvent analytics;
    analytics.EventStars = static_cast<std::int32_t>(NumberOf(_rewards, RewardType::EventStars));
    analytics.Source = "Minigame_result";
    // The running festival's stars, after this grant.
    if (const IBigEvent* event = _bigEvents->GetEvent(BigEventState::Active))
        analytics.SubSource = fmt::format("Total:{}", event->Stars().Value());
    EventsHolder<OnResourceAnalyticsEvent>::Invoke(analytics);
    // The paid gems, the reward and the run are saved together, so a game killed now has all or none.
    _miniGames->CountCurrentRun();
    OnNeedsToSave::Invoke();
    Finish();
}

void RewardStageUI::ClaimByAdvert() {
    if (_claimed || _advertShowing) return;
    _advertShowing = true;
    // The advert may answer after this component is gone, so both callbacks hold a Ref and test it
    // before use.
    auto self = engine::Ref<RewardStageUI>(this);
    _adverts->ShowRewarded(
        [self] {
            if (self) self->Claim(kAdvertFactor);
        },
        [self] {
            if (self) self->_advertShowing = false;
        },
        "ManicureMiniGame");
}

// The flags are checked before the purchase, so a press after a claim or during an advert costs no
// gems. When the 10 gems cannot be paid, the shortage panel opens and the result stays unclaimed,
// leaving the other buttons usable.
void RewardStageUI::ClaimByGems() {
    if (_claimed || _advertShowing) return;
    if (!PlayerData::TryPurchaseByHard(kGemPrice, "minigame_manicure", "", false, false)) {
        if (_shortage) _shortage->GetNode().SetActive(true);
        return;
    }
    Claim(kGemsFactor);
}

// Only requests the end: the service fades the screen before it leaves the game, so this screen
// can still receive presses for a while.
void RewardStageUI::Finish() { _miniGames->TryFinishCurrentMiniGame(); }

VELORIA_COMPONENT(RewardStageUI);

}  // namespace veloria
