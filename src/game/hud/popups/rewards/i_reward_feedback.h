#pragma once

#include "engine/render/draw_types.h"
#include "game/framework/rewards/reward_type.h"

#include <functional>
#include <string>

namespace veloria {

/// Currency icons flying from a point of the screen to their counter on the top panel.
class ICurrencyFlights {
public:
    virtual ~ICurrencyFlights() = default;
    virtual void Play(CurrencyType currency, engine::Vec2 from) = 0;
};

}  // namespace veloria
