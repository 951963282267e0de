#pragma once

#include "engine/scene/component.h"
#include "game/framework/rewards/reward_type.h"
#include "game/hud/flights/currency_animation.h"
#include "game/hud/flights/firefly_animation.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
struct BuildContext;
}  // namespace engine

namespace veloria {

class IFeaturesAvailabilityService;

/// Owns the fly-to-counter effects of the scene and pools them: every grant of coins, gems, experience, ad
/// tickets or a lootbox flies icons from where it was granted to its counter, with the currency's sound. The
/// effect is decoration; the counters already show the new totals.
class CurrenciesAnimationsController final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CurrenciesAnimationsController"; }
    /// Markup: the icon of each currency ("coin", "gem", "exp", "tickets", "lootbox", "eventTickets"), the
    /// flash at the counter ("flash"), the sparkles of the puff at the start ("spawnVfx") and the firefly
    /// ("firefly"), by sprite name.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Inject(IFeaturesAvailabilityService& features) { _featuresAvailabilityService = &features; }

    /// The live controller, or null.
    [[nodiscard]] static CurrenciesAnimationsController* Instance();

    /// `startPos` is a point in the user interface's space.
    void Play(CurrencyType currency, engine::Vec2 startPos, bool playOnScene = false, float scale = 1,
              int spawnParticleNum = 5, float delayBeforeFly = 0.3f, float flySpeed = 0.5f,
              bool singleFlyingParticle = false);
    void Play(RewardType reward, engine::Vec2 startPos, bool playOnScene = false, float scale = 1,
              int spawnParticleNum = 5, float delayBeforeFly = 0.4f, float flySpeed = 0.5f,
              bool singleFlyingParticle = false);

    /// Flies a firefly from `startPos` (the user interface's space) to the firefly target.
    void PlayFireflyAnimation(engine::Vec2 startPos, std::function<void()> onComplete);

    [[nodiscard]] std::size_t OpenCount() const { return _openAnimationsList.size(); }
    [[nodiscard]] std::size_t ClosedCount() const { return _closedAnimationsList.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::RectTransform* TargetOf(CurrencyType currency) const;
    CurrencyAnimation* Take();
    void Return(CurrencyAnimation& animation);
    void Start(const CurrencyFlight& flight, engine::RectTransform& target);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    std::vector<CurrencyFlightLook> _looks;
    const engine::SpriteFrame* _flash = nullptr;
    const engine::SpriteFrame* _spawnVfx = nullptr;
    engine::RectTransform* _coinsTarget = nullptr;
    engine::RectTransform* _gemsTarget = nullptr;
    engine::RectTransform* _expTarget = nullptr;
    engine::RectTransform* _lootboxTarget = nullptr;
    engine::RectTransform* _fireflyTarget = nullptr;
    const engine::SpriteFrame* _firefly = nullptr;
    std::vector<FireflyAnimation*> _fireflyAnimationList;
    std::vector<CurrencyAnimation*> _closedAnimationsList;
    std::vector<CurrencyAnimation*> _openAnimationsList;
    int _made = 0;
    bool _isInstance = false;
    BOOST_DESCRIBE_CLASS(CurrenciesAnimationsController, (), (), (),
                         (_coinsTarget, _gemsTarget, _expTarget, _lootboxTarget, _fireflyTarget))
};

/// The controller's flights as the reward popups ask for them: a currency from a point of the user interface.
class CurrencyFlights final : public ICurrencyFlights {
public:
    explicit CurrencyFlights(CurrenciesAnimationsController& controller) : _controller(controller) {}
    void Play(CurrencyType currency, engine::Vec2 from) override { _controller.Play(currency, from); }

private:
    CurrenciesAnimationsController& _controller;
};

}  // namespace veloria
