/*
 * Runs the start-up as a sequence of gates followed by a chain of steps, and restarts it when
 * something fails. `Init` begins a run, `SignInOrInitialize` clears the gates, `InitializeAsync`
 * prepares the player data, and `BeginCheckCORS` builds and starts the steps. The last step's
 * callback leads through `OnChainEnded` to `EndLoad`, which hands over to the receiver and
 * destroys the node. A failure arrives as an event instead, and its notice leads back to a new
 * run. Callbacks that may come late hold a `Ref` and test it before touching the object.
 */
#include "game/startup/driver/resources_initializer.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/player/wallet_services.h"
#include "game/startup/steps/startup_services.h"
#include "game/startup/steps/startup_steps.h"

namespace veloria {

VELORIA_COMPONENT(ResourcesInitializer);

namespace {

// States are compared by name; a missing machine or no current state counts as not being in that
// state.
bool IsState(const IApplicationStateMachine* machine, std::string_view name) {
    const ApplicationState* state = machine ? machine->CurrentState().Value() : nullptr;
    return state && state->StateName() == name;
}

}  // namespace

void ResourcesInitializer::Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                                  StartupServices& services, LevelsHandler& levels,
                                  GDMathHelper& mathHelper) {
    _diContainer = &container;
    _applicationStateMachine = &stateMachine;
    _services = &services;
    _levels = &levels;
    _mathHelper = &mathHelper;
}

std::int64_t ResourcesInitializer::DateTimeNow() { return GameClock::DateTimeNow(); }

void ResourcesInitializer::OnStart() {
    // Set before any run, so that the steps and the game clock read the same time source as the
    // runtime.
    GameClock::Use(GetRuntime().GetClock());
    // The final phase unloads this object's scene while it still has work to finish.
    if (!GetNode().Parent()) GetRuntime().GetScenes().KeepAlive(GetNode());
}

void ResourcesInitializer::OnDestroy() {
    if (_cts) _cts->Cancel();
    EventsHolder<veloria::OnFailedCORS>::Unsubscribe(*this, &ResourcesInitializer::OnFailedLoad);
}

void ResourcesInitializer::Init(IResourcesLoadedReceiver& receiver) {
    // Kept as a plain pointer until `EndLoad` calls it, so the receiver must live at least that
    // long.
    _receiver = &receiver;
    *_isCORSDone = false;
    OnFailedCORS();
}

bool ResourcesInitializer::DoneCondition() const {
    // The flag alone is not enough: it is set once the receiver has finished, and the main state
    // must be current as well.
    return *_isCORSDone && IsState(_applicationStateMachine, kMainState);
}

void ResourcesInitializer::OnFailedCORS() {
    if (!_services) {
        engine::log::Error("The start-up driver has no services");
        return;
    }
    // Cancelled before `emplace` replaces the source, because afterwards the old token could no
    // longer be reached from here.
    if (_cts) _cts->Cancel();
    _cts.emplace();
    // Retries after a file, storage or sign-in notice keep the present token and count. A first
    // start without a user makes run 1, and a successful sign-in makes run 2.
    ++_runs;
    SignInOrInitialize();
}

void ResourcesInitializer::ShowNoticeWhenFree(std::string key, std::function<void()> onConfirm) {
    // The lambda captures nothing on purpose: its closure is gone when this function returns,
    // while the coroutine may still wait. Parameters are kept in the coroutine's own frame.
    auto show = [](IConnectionChecker& notices, std::string key,
                   std::function<void()> onConfirm) -> engine::Task<> {
        co_await engine::WaitUntil([&notices] { return notices.IsHidden(); });
        notices.ShowCustomNotification(key, [&notices, onConfirm = std::move(onConfirm)] {
            // Hidden before the callback runs, since the callback may queue another notice that
            // waits for this one to be gone.
            notices.HideNotification();
            onConfirm();
        });
    };
    StartTask(show(_services->notices, std::move(key), std::move(onConfirm)));
}

void ResourcesInitializer::ShowAnonymousNotice(std::function<void()> then) {
    ShowNoticeWhenFree(_services->settings.isAndroid ? "ANONIMOUS_AUTH_GOOGLEPLAY" : "ANONIMOUS_AUTH_IOS",
                       std::move(then));
}

void ResourcesInitializer::OnAuthFailed() {
    // A backend that does not answer is a missing connection, not a missing game account: the notice then
    // asks for the connection, as a guest account cannot be made either, and its confirm tries again.
    auto notice = [](ResourcesInitializer* self, engine::Ref<ResourcesInitializer> life) -> engine::Task<> {
        const bool online = co_await self->_services->notices.CheckConnection({});
        // The object may have been destroyed during the connection check, so nothing of `self` is
        // used before this test.
        if (!life) co_return;
        auto retry = [self, life] {
            if (life) self->SignInOrInitialize();
        };
        if (online)
            self->ShowAnonymousNotice(retry);
        else
            self->ShowNoticeWhenFree("FAILED_TO_LOAD_GAME", retry);
    };
    StartTask(notice(this, engine::Ref(this)));
}

// The gates are checked in a fixed order: file notices, free storage, then a signed-in user. A
// gate that stops the start-up returns, and its confirm enters here again from the top, so
// conditions that changed meanwhile are seen.
void ResourcesInitializer::SignInOrInitialize() {
    // Each is taken off the list only once confirmed: a start-up that begins again shows it again.
    auto& notices = _services->settings.fileNotices;
    if (!notices.empty()) {
        // A restart while the notice is up must not queue it twice; the pending confirm carries on
        // with whichever run is then current.
        if (_fileNoticeUp) return;
        _fileNoticeUp = true;
        ShowNoticeWhenFree(notices.front(), [this, life = engine::Ref(this)] {
            if (!life) return;
            _fileNoticeUp = false;
            auto& waiting = _services->settings.fileNotices;
            // The list is read afresh here, because it may have changed while the notice was
            // waiting.
            if (!waiting.empty()) waiting.erase(waiting.begin());
            SignInOrInitialize();
        });
        return;
    }
    if (_services->settings.storageFull()) {
        // Signing in and loading write to the disk; nothing is written over while it is full, and the
        // player is asked to make room rather than told of a connection problem.
        engine::log::Warning("The device's storage is full; the start-up waits for room");
        ShowNoticeWhenFree("NO_DISK_SPACE", [this, life = engine::Ref(this)] {
            if (life) SignInOrInitialize();
        });
        return;
    }
    if (_services->credentials.HasUser()) {
        StartTask(InitializeAsync(_cts->Token()));
        return;
    }
    engine::log::Info("User is null");
    // Success starts a whole new run, which passes the gates again, now with a user; failure only
    // puts up a notice.
    _services->credentials.Authenticate(
        [this, life = engine::Ref(this)] {
            if (life) OnFailedCORS();
        },
        [this, life = engine::Ref(this)] {
            if (life) OnAuthFailed();
        },
        true);
}

engine::Task<> ResourcesInitializer::InitializeAsync(engine::CancellationToken token) {
    *_isCORSDone = false;
    auto done = _isCORSDone;
    IApplicationStateMachine* machine = _applicationStateMachine;
    _services->loadingScreen.ShowLoading([done, machine] { return *done && IsState(machine, kMainState); });
    _services->loadingScreen.UpdateTextLabel(Localize("INITIALIZING"));

    // The wallet is process-wide; each run's object only brings in the start-up's services.
    _playerData = _diContainer->Instantiate<PlayerData>(*_levels);
    _mathHelper->Initialize();

    // The token belongs to this run, and `OnFailedCORS` cancels it when a newer run begins.
    co_await engine::WaitUntil([this] { return _services->credentials.HasUser(); }, token);
    // A failed run leaves its subscription in place, so it is dropped before `BeginCheckCORS`
    // subscribes again.
    EventsHolder<veloria::OnFailedCORS>::Unsubscribe(*this, &ResourcesInitializer::OnFailedLoad);
    // `co_return` with a void call runs the call and then ends the coroutine; for a guest account
    // the chain waits until the notice is confirmed.
    if (!_services->credentials.IsAnonymous()) co_return BeginCheckCORS();
    ShowAnonymousNotice([this, life = engine::Ref(this)] {
        if (life) BeginCheckCORS();
    });
}

void ResourcesInitializer::RetireSteps() {
    // A step may be inside its own callback right now: stop it, and free it at the next run.
    _retired.clear();
    for (auto& step : _steps) step->GetLifetime().End();
    std::move(_steps.begin(), _steps.end(), std::back_inserter(_retired));
    _steps.clear();
}

void ResourcesInitializer::BeginCheckCORS() {
    RetireSteps();
    StartupServices& services = *_services;
    auto time = std::make_unique<PullTimeResponsibility>(services);
    // Ownership moves into `_steps` below, so this plain pointer is kept for `OnChainEnded` to
    // read the time. It is replaced with each new chain, before the retired step it pointed to is
    // freed.
    _timeStep = time.get();
    _steps.push_back(std::make_unique<CheckOnUpdatesResponsibility>(services));
    _steps.push_back(std::move(time));
    _steps.push_back(std::make_unique<PushLocalSavesResponsibility>(services));
    _steps.push_back(std::make_unique<MigrateSaveResponsibility>(services));
    _steps.push_back(std::make_unique<PullRemoteConfigResponsibility>(services));
    _steps.push_back(std::make_unique<PullRewardsResponsibility>(services));
    _steps.push_back(std::make_unique<PullSaveResponsibility>(services, [this, life = engine::Ref(this)] {
        if (life) OnChainEnded();
    }));
    // Seven steps give six links. The last step gets no successor and reports through its callback
    // instead.
    for (std::size_t i = 0; i + 1 < _steps.size(); ++i) _steps[i]->SetNextHandler(_steps[i + 1].get());
    // Subscribed before the first step runs, as a step may fail while `Handle` is still on the
    // stack.
    EventsHolder<veloria::OnFailedCORS>::Subscribe(*this, &ResourcesInitializer::OnFailedLoad);
    _steps.front()->Handle();
}

void ResourcesInitializer::OnChainEnded() {
    const auto& loaded = _services->database.CurrentlyLoadedSave();
    // Without a loaded save the creation time is passed as 0, which the game clock replaces with
    // the device's present time.
    GameClock::OnChainEnded(_timeStep ? _timeStep->Time() : GameClock::DeviceNow(),
                            loaded ? loaded->CreatedAt : 0);
    StartTask(EndLoad());
}

engine::Task<> ResourcesInitializer::EndLoad() {
    // Nothing is handed over if the application has left the resource state or `Init` never
    // supplied a receiver; the node then stays alive.
    if (!IsState(_applicationStateMachine, kResourceState) || !_receiver) {
        engine::log::Warning("The start-up chain ended outside the resource initialization");
        co_return;
    }
    co_await _receiver->OnResourcesLoaded();
    *_isCORSDone = true;
    EventsHolder<veloria::OnFailedCORS>::Unsubscribe(*this, &ResourcesInitializer::OnFailedLoad);
    OnAnalyticsEvent::Push("loading_done");
    // Comes last, because the code above still uses members of this component.
    GetNode().Destroy();
}

// The failed steps are left in `_steps`, since one of them may be the caller; the next chain
// retires them. An event without a step is logged as "unknown" and clears the label.
void ResourcesInitializer::OnFailedLoad(const veloria::OnFailedCORS& failure) {
    const ResponsibilityBase* step = failure.FailedResponsibility;
    engine::log::Warning("Start-up step failed: {}", step ? step->Name() : "unknown");
    _services->loadingScreen.UpdateTextLabel(step ? step->ErrorMessage() : std::string());
    *_isCORSDone = false;
    // The update notice of the version check stands in for this one.
    if (step && step->ShowedOwnNotice()) return;
    ShowNoticeWhenFree("FAILED_TO_LOAD_GAME", [this, life = engine::Ref(this)] {
        if (life) OnFailedCORS();
    });
}

}  // namespace veloria
