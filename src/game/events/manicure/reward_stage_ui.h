#pragma once

#include "engine/scene/component.h"
#include "game/events/manicure/manicure_art.h"
#include "game/framework/rewards/reward_config.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
}  // namespace engine

namespace veloria {

class IBigEventsService;
class IMiniGameSoundManager;
class IMiniGamesService;
class IRewardedAdverts;
class ManicureMiniGame;
class NailMeshView;

/// The result of a manicure game: the customer's finger with the filed and painted nail, the score bar,
/// one to three stars, and the reward, taken as it is, doubled after an advert or ten times for 10 gems. A
/// result pays once: later presses, a late advert and a second tap during the closing fade pay nothing and
/// charge nothing. Paying ends the game.
class RewardStageUI final : public engine::Component {
public:
    static constexpr std::int64_t kGemPrice = 10;
    static constexpr int kAdvertFactor = 2;
    static constexpr int kGemsFactor = 10;

    [[nodiscard]] const char* TypeName() const override { return "RewardStageUI"; }
    void Inject(IMiniGamesService& miniGames, IMiniGameSoundManager& soundManager, IRewardedAdverts& adverts,
                IBigEventsService& bigEvents);
    /// Markup: `art="manicure"` looks the game's pictures up.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// The rewards with every number but the event's stars multiplied by `factor`.
    [[nodiscard]] static std::vector<RewardConfig> RecalculateReward(const std::vector<RewardConfig>& rewards,
                                                                     int factor);
    [[nodiscard]] bool IsClaimed() const { return _claimed; }

protected:
    void OnStart() override;

private:
    void ShowResult();
    void PlayStars(std::int32_t stars);
    void Claim(int factor);
    void ClaimByAdvert();
    void ClaimByGems();
    void Finish();

    IMiniGamesService* _miniGames = nullptr;
    IMiniGameSoundManager* _soundManager = nullptr;
    IRewardedAdverts* _adverts = nullptr;
    IBigEventsService* _bigEvents = nullptr;
    ManicureMiniGame* _root = nullptr;
    ManicureArt _art;
    std::vector<RewardConfig> _rewards;
    bool _claimed = false;
    bool _advertShowing = false;

    engine::Label* _title = nullptr;
    engine::Label* _leftReward = nullptr;
    engine::Label* _firstRunReward = nullptr;
    engine::Image* _scoreBar = nullptr;
    engine::Image* _star1 = nullptr;
    engine::Image* _star2 = nullptr;
    engine::Image* _star3 = nullptr;
    engine::Image* _resultCard = nullptr;
    NailMeshView* _resultNail = nullptr;
    engine::Image* _buttonsContainer = nullptr;
    engine::Image* _rewardsContainer = nullptr;
    engine::Image* _firstRunRewardContainer = nullptr;
    engine::Button* _claimReward = nullptr;
    engine::Button* _claimRewardX2 = nullptr;
    engine::Button* _claimRewardX10 = nullptr;
    engine::Button* _claimFirstRunReward = nullptr;
    engine::Image* _shortage = nullptr;
    engine::Button* _shortageClose = nullptr;
    BOOST_DESCRIBE_CLASS(RewardStageUI, (), (), (),
                         (_title, _leftReward, _firstRunReward, _scoreBar, _star1, _star2, _star3,
                          _resultCard, _resultNail, _buttonsContainer, _rewardsContainer,
                          _firstRunRewardContainer, _claimReward, _claimRewardX2, _claimRewardX10,
                          _claimFirstRunReward, _shortage, _shortageClose))
};

}  // namespace veloria
