#pragma once

#include "game/boosts/buffs/baff.h"

#include <memory>

namespace veloria {

// The buff classes, one per configured kind. The timed ones carry nothing of their own: they act through the
// container's multiplier queries while they run.

/// Gives each buff class its copy.
template <class T>
class BaffOf : public Baff {
public:
    using Baff::Baff;
    [[nodiscard]] std::unique_ptr<Baff> GetCopy() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

/// Doubles coins while it runs.
class MultiplyCoinsBaff final : public BaffOf<MultiplyCoinsBaff> {
    using BaffOf::BaffOf;
};

/// Doubles experience while it runs.
class MultiplyExpBaff final : public BaffOf<MultiplyExpBaff> {
    using BaffOf::BaffOf;
};

/// Doubles walking speed and makes services all but instant while it runs.
class IncreaseAllMoveSpeedBaff final : public BaffOf<IncreaseAllMoveSpeedBaff> {
    using BaffOf::BaffOf;
};

/// Shortens the delay between arriving customers while it runs.
class IncreaseClientsAmountBaff final : public BaffOf<IncreaseClientsAmountBaff> {
    using BaffOf::BaffOf;
};

/// A work-speed buff whose factor is 1 unless the move-speed buff runs with it.
class IncreaseEmployersWorkSpeedBaff final : public BaffOf<IncreaseEmployersWorkSpeedBaff> {
    using BaffOf::BaffOf;
};

/// The VIP state: adverts skipped, a longer idle cap, doubled coins and experience.
class SpecialVIPBaff final : public BaffOf<SpecialVIPBaff> {
    using BaffOf::BaffOf;
};

/// A coin gift worth some minutes of the salon's income, granted only when taken for an advert.
class InstantCoinsBaff final : public BaffOf<InstantCoinsBaff> {
public:
    using BaffOf::BaffOf;
    [[nodiscard]] std::int64_t GetCoins() const;
    [[nodiscard]] std::string GetBaffValueAsString() const override;
    void OnCollectBaff(BaffCollectType type) override;
};

/// A small group of customers walking in, one a second.
class InstantVisitorsBaff final : public BaffOf<InstantVisitorsBaff> {
public:
    static constexpr int kCommonVisitors = 3;
    static constexpr int kRandomEventVisitors = 5;
    using BaffOf::BaffOf;
    void OnCollectBaff(BaffCollectType type) override;

private:
    static engine::Task<> SpawnVisitors(ICustomersFabric* customers, int count);
};

/// Ends the night at once; by day it does nothing.
class StartNewDayBaff final : public BaffOf<StartNewDayBaff> {
public:
    using BaffOf::BaffOf;
    void OnCollectBaff(BaffCollectType type) override;
};

}  // namespace veloria
