#pragma once

#include "engine/tween/tween.h"
#include "game/boosts/gems/loot.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace veloria {

/// One gem on the floor: it bobs where it lies, and a tap takes it, once, and flies it to the gem counter.
class GemLoot final : public Loot {
public:
    static constexpr std::int32_t kReward = 1;

    [[nodiscard]] const char* TypeName() const override { return "GemLoot"; }
    void Show() override;
    void Collect();
    [[nodiscard]] bool Collected() const { return _collected; }

private:
    void PlayBaseAnimations();

    bool _collected = false;
    engine::Sequence _idle;
    engine::Sequence _gain;

    engine::Button* _collectBtn = nullptr;
    engine::Image* _gem = nullptr;
    engine::Label* _amount = nullptr;
    BOOST_DESCRIBE_CLASS(GemLoot, (Loot), (), (), (_collectBtn, _gem, _amount))
};

/// Flies currency from a point of the world to its counter on the top panel.
void FlyFromWorld(engine::Node& from, CurrencyType currency);

}  // namespace veloria
