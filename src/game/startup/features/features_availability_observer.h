#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

#include <string_view>

namespace veloria {

class IDevConfig;
class IFeaturesAvailabilityService;
class ISalonInitialization;
class IToDoListIds;
struct OnLoadingFinished;
struct OnToDoListCompleted;
struct OnToDoListTaken;
struct OnTutorialFinished;

/// The rules that switch features by the player's progress: the starting set of a restored or new game, the
/// ad-ticket buttons for players without premium, the payoff split once the salon stands, and cleaning from
/// the ninth to-do list on.
class FeaturesAvailabilityObserver final : public engine::Owner,
                                           public engine::Initializable,
                                           public engine::Disposable {
public:
    static constexpr std::string_view CleanManagerFeatureUnlockToDoListId = "TODOLIST_8";

    /// Any source but the flags may be missing.
    void Inject(IFeaturesAvailabilityService& features, IToDoListIds& todo, IDevConfig& devConfig,
                ISalonInitialization& salon);
    void Initialize() override;
    void Dispose() override;

    /// The switches made whenever flags are restored or a new game starts.
    void SetupAvailability();

private:
    void EvaluateCleaningRule();
    void OnListCompleted(const OnToDoListCompleted&) { EvaluateCleaningRule(); }
    void OnListTaken(const OnToDoListTaken&) { EvaluateCleaningRule(); }
    void OnTutorialDone(const OnTutorialFinished&) { EvaluateCleaningRule(); }
    void OnLoadingDone(const OnLoadingFinished&) { EvaluateCleaningRule(); }

    IFeaturesAvailabilityService* _features = nullptr;
    IToDoListIds* _todo = nullptr;
    IDevConfig* _devConfig = nullptr;
    ISalonInitialization* _salon = nullptr;
    engine::Subscription _salonWatch;
};

}  // namespace veloria
