/*
 * Keeps one reactive collection as the record of which kinds are on offer and mirrors each change
 * of it onto the HUD buttons. The loop adds a kind after each delay. Closing a window, gaining a
 * buff and nightfall only remove from the collection, and the Removed subscription then clears the
 * button. Code that wants to change an offer should therefore go through the collection, not
 * through the buttons.
 */
#include "game/boosts/buffs/baffs_hud_handler.h"

#include "engine/core/random.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

BaffsHUDHandler::BaffsHUDHandler(BaffsContainer& container, const BaffsHandler& handler,
                                 IBaffOfferButtons& buttons, IDayNightService& dayNight,
                                 engine::Scheduler& scheduler, engine::Random& random)
    : _container(container),
      _baffsHandler(handler),
      _visualisator(buttons),
      _dayNightService(dayNight),
      _random(random),
      _hudBaffs(handler.GetAllHUDBaffs()) {
    // The loop begins with a full delay, so no offer is added before the subscriptions below are
    // in place to show it.
    scheduler.Start(_compositeDisposable, OfferLoop(_cts.Token()));
    _offeredBaffs.Added.Subscribe(_compositeDisposable, [this](const auto& change) {
        // The button gets a way back to OnCloseWindow, so a closed window ends the offer through
        // the same collection.
        _visualisator.TryAddBaffOfferToHUD(change.item, [this](BaffType type) { OnCloseWindow(type); });
    });
    _offeredBaffs.Removed.Subscribe(_compositeDisposable, [this](const auto& change) {
        _visualisator.RemoveBaffOfferFromHUD(change.item);
    });
    // An obtained buff is offered no longer, whatever brought it.
    _container.BaffAdded().Subscribe(_compositeDisposable, [this](const auto& change) {
        _offeredBaffs.Remove(change.key->GetBaffType());
    });
    _dayNightService.IsDay().Subscribe(_compositeDisposable, [this](bool isDay) { OnChangeDayTime(isDay); });
}

BaffsHUDHandler::~BaffsHUDHandler() { Dispose(); }

void BaffsHUDHandler::Dispose() {
    _cts.Cancel();
    _compositeDisposable.End();
}

bool BaffsHUDHandler::IsOnlyDayTimeBaff(BaffType type) {
    return type == BaffType::IncreaseAllMoveSpeed || type == BaffType::IncreaseClientsAmount;
}

bool BaffsHUDHandler::IsNight() const { return !_dayNightService.IsDay().Value(); }

void BaffsHUDHandler::OnCloseWindow(BaffType type) { _offeredBaffs.Remove(type); }

engine::Task<> BaffsHUDHandler::OfferLoop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(DELAY_IN_SECONDS, token);
        const BaffType next = GetNextBaffType();
        // The button check must come before Add: the Added handler ignores the result of
        // TryAddBaffOfferToHUD, so a kind added with no free button would count as offered without
        // being visible.
        if (next != BaffType::None && _visualisator.HasFreeHUDButton()) _offeredBaffs.Add(next);
    }
}

bool BaffsHUDHandler::CanAddBaff(BaffType type) const {
    // None is ruled out first, so the lookups after it get real kinds only. A running or already
    // offered kind is refused, which keeps each kind on one button at most.
    return type != BaffType::None && !_container.HasExistingBaff(type) && !_offeredBaffs.Contains(type) &&
           !(IsNight() && IsOnlyDayTimeBaff(type)) &&
           PlayerData::CurrentLevel() >= _baffsHandler.GetBaffsLevelRequired(type);
}

BaffType BaffsHUDHandler::GetNextBaffType() const {
    std::vector<BaffType> visited;
    // A chain of follow-ups goes before any random pick: from what is offered, then from what runs.
    auto followUp = [&](const std::vector<BaffType>& kinds) {
        // Returns the first follow-up that may be offered now. Kinds that led nowhere go into
        // visited and are left out of the random pick below.
        for (const BaffType kind : kinds) {
            const BaffType next = _baffsHandler.GetNextBaffToOffer(kind);
            if (CanAddBaff(next)) return next;
            visited.push_back(kind);
        }
        return BaffType::None;
    };
    if (const BaffType next = followUp(_offeredBaffs.Items()); next != BaffType::None) return next;
    if (const BaffType next = followUp(_container.CurrentBaffTypes()); next != BaffType::None) return next;
    std::vector<BaffType> candidates;
    for (const BaffType kind : _hudBaffs) {
        if (std::ranges::find(visited, kind) != visited.end()) continue;
        // A kind listed twice in the HUD list enters once, so repetition does not raise its
        // chance.
        if (std::ranges::find(candidates, kind) != candidates.end()) continue;
        if (CanAddBaff(kind)) candidates.push_back(kind);
    }
    if (candidates.empty()) return BaffType::None;
    // The arguments are the first and last index: three candidates give 0 and 2. The empty list
    // has returned above, as it would give -1 here.
    const auto index = _random.Range(std::int64_t{0}, static_cast<std::int64_t>(candidates.size()) - 1);
    return candidates[static_cast<std::size_t>(index)];
}

void BaffsHUDHandler::OnChangeDayTime(bool isDay) {
    if (isDay) return;
    // Works on a copy, because Remove changes the collection while the loop runs.
    const std::vector<BaffType> offered = _offeredBaffs.Items();
    for (const BaffType kind : offered)
        if (IsOnlyDayTimeBaff(kind)) _offeredBaffs.Remove(kind);
}

}  // namespace veloria
