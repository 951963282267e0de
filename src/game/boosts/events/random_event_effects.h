#pragma once

#include "engine/core/lifetime.h"

#include <functional>

namespace veloria {

struct OnRandomEventHappened;

/// Carries out the outcomes that act on the customers: the next one at the reception makes a scene, or
/// everyone in the salon tips. The others are carried out by the wallet, the staff and the buffs.
class RandomEventEffects final : public engine::Owner {
public:
    struct Targets {
        /// The reception queue's next customer becomes a scandalist.
        std::function<void()> forceNextScandalist;
        /// Every customer now in the salon tips.
        std::function<void()> forceTips;
    };

    explicit RandomEventEffects(Targets targets);
    ~RandomEventEffects() override;
    void Stop();

private:
    void OnEventHappened(const OnRandomEventHappened& record);

    Targets _targets;
};

}  // namespace veloria
