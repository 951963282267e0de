#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/collection.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/boosts/buffs/baff_type.h"

#include <chrono>
#include <functional>
#include <vector>

namespace engine {
class Random;
class Scheduler;
}  // namespace engine

namespace veloria {

class BaffsContainer;
class BaffsHandler;
class IDayNightService;

/// The row of HUD buttons that offers buffs, as the offer cycle sees it.
class IBaffOfferButtons {
public:
    virtual ~IBaffOfferButtons() = default;
    [[nodiscard]] virtual bool HasFreeHUDButton() const = 0;
    /// Shows the kind on a free button; false when none is free. `None` hides every free button.
    virtual bool TryAddBaffOfferToHUD(BaffType type, std::function<void(BaffType)> onRefuse) = 0;
    virtual void RemoveBaffOfferFromHUD(BaffType type) = 0;
};

/// Decides which buffs the HUD offers: once a minute of game time it picks the next kind (a follow-up of what
/// is offered or running first, else one at random) and puts it on a free offer button. An offer leaves when
/// its buff is obtained in any way, when its window closes, and, for the day-only kinds, when night falls.
class BaffsHUDHandler {
public:
    static constexpr std::chrono::seconds DELAY_IN_SECONDS{60};

    /// Starts the offer loop on `scheduler` and the subscriptions; `dayNight` may be missing (always day).
    BaffsHUDHandler(BaffsContainer& container, const BaffsHandler& handler, IBaffOfferButtons& buttons,
                    IDayNightService& dayNight, engine::Scheduler& scheduler, engine::Random& random);
    ~BaffsHUDHandler();
    BaffsHUDHandler(const BaffsHUDHandler&) = delete;
    BaffsHUDHandler& operator=(const BaffsHUDHandler&) = delete;

    [[nodiscard]] const engine::ReactiveCollection<BaffType>& OfferedBaffs() const { return _offeredBaffs; }
    [[nodiscard]] static bool IsOnlyDayTimeBaff(BaffType type);
    /// The offer window closed, whether the buff was taken or not.
    void OnCloseWindow(BaffType type);
    /// The kind the next minute would offer, or `None`.
    [[nodiscard]] BaffType GetNextBaffType() const;
    void Dispose();

private:
    engine::Task<> OfferLoop(engine::CancellationToken token);
    [[nodiscard]] bool CanAddBaff(BaffType type) const;
    [[nodiscard]] bool IsNight() const;
    void OnChangeDayTime(bool isDay);

    BaffsContainer& _container;
    const BaffsHandler& _baffsHandler;
    IBaffOfferButtons& _visualisator;
    IDayNightService& _dayNightService;
    engine::Random& _random;
    engine::ReactiveCollection<BaffType> _offeredBaffs;
    std::vector<BaffType> _hudBaffs;
    engine::CancellationSource _cts;
    engine::Lifetime _compositeDisposable;
};

}  // namespace veloria
