#pragma once

#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/rewards/reward_type.h"

#include <vector>

namespace engine {
class Canvas;
class Image;
class ParticleGraphic;
class Node;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// How one currency looks in flight: its icon, how many icons spring out, and the flash at the counter.
struct CurrencyFlightLook {
    CurrencyType type{};
    const engine::SpriteFrame* icon = nullptr;
    int iconCount = 5;
};

/// The arguments of one flight; `flySpeed` is the seconds an icon takes from its hop to the counter.
struct CurrencyFlight {
    CurrencyType currency{};
    engine::Vec2 startPos{};
    bool playOnScene = false;
    float scale = 1;
    int spawnParticleNum = 5;
    float delayBeforeFly = 0.3f;
    float flySpeed = 0.5f;
    bool singleFlyingParticle = false;
};

/// One fly-to-counter effect: icons of a currency spring out of a point and fly, shrinking, to a counter,
/// where each flashes as it arrives.
class CurrencyAnimation final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CurrencyAnimation"; }

    /// Builds the icons of every look under this node, and each look's puff of sparkles; the flash and the
    /// sparkle sprites may be null.
    void Setup(const std::vector<CurrencyFlightLook>& looks, const engine::SpriteFrame* flash,
               const engine::SpriteFrame* spawnVfx = nullptr);
    /// Plays a flight to `target`; false, with nothing started, when there is no look for the currency.
    bool Play(const CurrencyFlight& flight, engine::Node& target);
    /// True from the start of an effect until its first icon arrives.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// True until the whole effect has ended.
    [[nodiscard]] bool IsRunning() const { return _sequence.IsActive(); }

    engine::Subject<CurrencyAnimation&> Finished;

    static constexpr float kStartOffset = 100;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        CurrencyType type{};
        std::vector<engine::Image*> icons;
        engine::Node* spawnVfx = nullptr;                       ///< the puff at the start
        engine::ParticleGraphic* spawnVfxFlyElement = nullptr;  ///< its sparkles
    };
    void ResetAll();
    void Flash(engine::Node& target);

    std::vector<Entry> _animations;
    const engine::SpriteFrame* _flash = nullptr;
    engine::Canvas* _canvas = nullptr;
    bool _isPlaying = false;
    engine::Sequence _sequence;
};

}  // namespace veloria
