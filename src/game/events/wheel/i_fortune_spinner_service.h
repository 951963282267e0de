#pragma once

#include "engine/reactive/property.h"
#include "game/events/wheel/fortune_spinner_sector.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/rewards/loot_box_type.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/startup/save/serialized_shop.h"

#include <functional>
#include <string_view>

namespace veloria {

/// The fortune wheel's logic: it picks a spin's sector (never the previous one, unless forced) and the angle
/// the wheel lands at, keeps the result until the player takes it, pays it once, runs the free spin's
/// one-hour cooldown and counts the rewards taken towards a Rare milestone lootbox every 15.
class IFortuneSpinnerService : public IMileStoneOwner {
public:
    /// Where the free spin's cooldown and a waiting reward come from in analytics and the lootbox queue.
    static constexpr std::string_view kSenderName = "FortuneSpinner";

    /// The landing angle of the last pick, in degrees.
    [[nodiscard]] virtual float CurrentAngle() const = 0;
    /// The free spin's remaining cooldown.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<TimeSpan>& CurrentSpan() const = 0;
    /// True while the free spin's cooldown runs.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsCooldownRightNow() const = 0;
    /// The lootbox a `Lootbox` sector gives: Epic.
    [[nodiscard]] virtual LootBoxType LootBoxSectorType() const = 0;
    /// Prices every sector anew; a reward that was waiting is taken first, never lost.
    virtual void UpdateValuesInSectors() = 0;
    /// Whether `CalculateResult` would pick a sector now: the wheel has a sector to pick and no result waits.
    /// A spin is charged only when it would.
    [[nodiscard]] virtual bool CanCalculateResult() const = 0;
    /// Picks the next spin's sector and landing angle; none when the wheel has no sector to pick, and then
    /// nothing is to be charged. Refused (none) while an earlier result waits to be taken.
    virtual const FortuneSpinnerSector* CalculateResult() = 0;
    /// The result of the last pick until it is taken; none otherwise.
    [[nodiscard]] virtual const FortuneSpinnerSector* WaitingReward() const = 0;
    /// Forces the next pick; an unknown id forces nothing.
    virtual void SetTutorialSector(std::string_view id) = 0;
    /// Pays the waiting result once and calls back with its kind; nothing when none waits.
    virtual void GiveReward(const std::function<void(FortuneSpinnerSectorType)>& callBack) = 0;
    /// Starts the free spin's one-hour cooldown.
    virtual void StartCooldown() = 0;
};

}  // namespace veloria
