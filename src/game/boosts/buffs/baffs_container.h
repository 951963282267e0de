#pragma once

#include "engine/reactive/dictionary.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "game/boosts/buffs/baff.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/simulation/runtime/i_pausable.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/player/wallet_services.h"
#include "game/startup/save/serialized_boosts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace veloria {

class BaffsHandler;
class BaffsHUDHandler;
class BonusPopupWindow;
class IBaffOfferButtons;
class IDayNightService;
class IRuntimeManager;
class ISavedRolls;
struct OnRandomEventHappened;

/// The buffs that run now, keyed by the buff object, with their remaining time.
using ActiveBaffs = engine::ReactiveDictionary<std::shared_ptr<Baff>, TimeSpan>;

/// Holds the buffs that are active, counts them down once a second of game time, grants the buffs that a
/// source collects, answers the multiplier queries of every payment, walk and spawn, keeps the countdown on
/// the wall clock while the game is in the background, and keeps the running buffs in the save.
class BaffsContainer final : public engine::Component,
                             public IDynamicLoadableModule,
                             public IBaffMultipliers,
                             public IWalletBuffs,
                             public IPausable {
public:
    static constexpr float kCoinsFactor = 2;
    static constexpr float kExpFactor = 2;
    static constexpr float kMoveSpeedFactor = 2;
    static constexpr float kDefaultClientsFactor = 0.75f;
    static constexpr float kDefaultWaitingTimeFactor = 7;
    /// The work-time factor while the move-speed buff runs: services are all but instant.
    static constexpr float kInstantWorkFactor = 0.0001f;

    [[nodiscard]] const char* TypeName() const override { return "BaffsContainer"; }

    void Inject(BaffsHandler& handler, IRuntimeManager& runtime, IFormulasService& formulas,
                ICustomersFabric& customers, INightSkip& night, IDayNightService& dayNight,
                IBaffOfferButtons& offers, BonusPopupWindow& popup);
    /// What instant buffs act on.
    void SetBaffServices(BaffServices services);
    /// Where the HUD offers buffs, and the day that some offers need; set before the start.
    void SetOfferButtons(IBaffOfferButtons& buttons, IDayNightService& dayNight);
    BaffsContainer();
    ~BaffsContainer() override;

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 2; }
    [[nodiscard]] std::string_view ModuleName() const override { return "BaffsContainer"; }
    bool InitializeSystem() override;
    void Dispose() override;

    [[nodiscard]] const ActiveBaffs& Baffs() const { return _currentBaffs; }
    /// A buff started, and a buff ended in any way (a reset on teardown announces neither).
    [[nodiscard]] engine::Subject<ActiveBaffs::Change>& BaffAdded() { return _currentBaffs.Added; }
    [[nodiscard]] engine::Subject<ActiveBaffs::Change>& BaffRemoved() { return _currentBaffs.Removed; }
    /// The offer cycle, once started with offer buttons; null before.
    [[nodiscard]] BaffsHUDHandler* HUDHandler() const { return _baffsHUDHandler.get(); }
    [[nodiscard]] std::vector<BaffType> CurrentBaffTypes() const;
    /// Raised each counted second, before that second is taken off.
    engine::Subject<> OnTick;
    /// A timed buff was collected and its time stored: the save should follow.
    engine::Subject<> OnCollected;

    void CollectBaff(BaffType type, BaffCollectType collectType);
    void OnCollectBaff(std::shared_ptr<Baff> baff, BaffCollectType collectType);
    /// Adds time to the running buff of the kind (capped at its maximum) or starts this one; a time of zero
    /// or less ends it.
    void UpdateBaffData(std::shared_ptr<Baff> baff, TimeSpan time);
    void RemoveBaff(const Baff& baff);
    void RemoveBaff(BaffType type);
    void DebaffAll();

    [[nodiscard]] std::shared_ptr<Baff> GetExistingBaffByType(BaffType type) const;
    [[nodiscard]] bool HasExistingBaff(BaffType type) const { return GetExistingBaffByType(type) != nullptr; }
    [[nodiscard]] TimeSpan GetTimeLeftForBaff(const Baff& baff) const;
    [[nodiscard]] TimeSpan GetTimeLeftForBaffType(BaffType type) const;

    [[nodiscard]] float GetBaffMultiplier(std::span<const BaffType> kinds) const override;
    [[nodiscard]] bool IsUnderSpecialBaff(BaffType kind) const override;
    [[nodiscard]] float GetMultiplier(std::string_view baffType) const override;
    [[nodiscard]] bool IsActive(std::string_view baffType) const override;

    /// The remaining time of one buff at each change of it (zero once it ends); nothing at subscription.
    [[nodiscard]] engine::Observable<TimeSpan> ObserveBaffChanges(const Baff& baff) const;
    template <class Owner>
    [[nodiscard]] engine::Subscription SubscribeToBaffTimer(Owner& owner, const Baff& baff,
                                                            std::function<void(TimeSpan)> callback) const {
        return ObserveBaffChanges(baff).Subscribe(owner, std::move(callback));
    }

    /// The random events' reroll tries travel in this part of the save; without them it keeps the record
    /// read.
    void UseSavedRolls(ISavedRolls* rolls) { _rolls = rolls; }
    [[nodiscard]] std::optional<SerializedBaffsData> Serialize() const;
    void Deserialize(const SerializedBaffsData* data);

    /// The pause of the simulation: nothing is counted in between.
    void OnPause() override { _isPaused = true; }
    void OnResume() override { _isPaused = false; }
    /// The application going to the background and back: the buffs keep running on the wall clock.
    void OnUnfocusApp(bool focused);

protected:
    void OnDestroy() override;

private:
    engine::Task<> TickCounter(engine::CancellationToken token);
    void IterateTimeForBaffs();
    void CheckForExpiredBaffs();
    void OnEventHappen(const OnRandomEventHappened& record);
    [[nodiscard]] const std::shared_ptr<Baff>* Find(const Baff& baff) const;
    [[nodiscard]] bool IsPaused() const;
    /// The longest time a buff of the kind can have left: its cap, or a longer first collection.
    [[nodiscard]] TimeSpan LongestPossible(const Baff& baff) const;
    [[nodiscard]] std::vector<SerializedBaff> Snapshot() const;

    BaffsHandler* _baffsHandler = nullptr;
    IRuntimeManager* _runtime = nullptr;
    BaffServices _services;
    IBaffOfferButtons* _offerButtons = nullptr;
    IDayNightService* _dayNight = nullptr;
    std::unique_ptr<BaffsHUDHandler> _baffsHUDHandler;
    ActiveBaffs _currentBaffs;
    std::vector<SerializedBaff> _tempSerializedBaffs;
    /// The random events' reroll record, carried through the save until their manager exists.
    std::int32_t _rerollCount = 0;
    std::vector<std::int64_t> _rerollStamps;
    ISavedRolls* _rolls = nullptr;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _started = false;
    engine::CancellationSource _cts;
    BOOST_DESCRIBE_CLASS(BaffsContainer, (), (), (), ())
};

}  // namespace veloria
