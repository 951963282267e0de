#pragma once

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_manager.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Renderer;
class TextureStore;

/// The engine's services for one application: the clock, tasks, completions from other threads and the loaded
/// scenes, stepped together once a frame. Destroying it ends everything that runs in it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] TweenManager& GetTweens() { return _tweens; }
    [[nodiscard]] Dispatcher& GetDispatcher() { return _dispatcher; }
    [[nodiscard]] SceneManager& GetScenes() { return *_scenes; }
    [[nodiscard]] Clock& GetClock() { return _clock; }
    void SetClock(Clock clock) { _clock = std::move(clock); }
    [[nodiscard]] Random& GetRandom() { return _random; }

    /// Ends with the runtime: owner of application-wide tasks and subscriptions.
    [[nodiscard]] Lifetime& GetLifetime() { return _lifetime; }

    /// Runs one frame of game logic, `delta` after the previous one: completions from other threads, updates,
    /// tasks, late updates, and freeing what was destroyed. Drawing is the caller's.
    void Step(Seconds delta);

    /// Extra per-frame work of engine modules (tweens, animation), run after the scheduler and before late
    /// updates.
    void AddSystem(std::function<void()> update) { _systems.push_back(std::move(update)); }

    /// Engine-wide services that components look up rather than receive (the UI's fonts, the safe area):
    /// one per type, owned elsewhere and outliving the scenes, or withdrawn before it dies.
    template <class T>
    void Provide(T& service) {
        _services[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    void Withdraw() {
        _services.erase(std::type_index(typeid(T)));
    }
    /// The service of type T, or null when none was provided.
    template <class T>
    [[nodiscard]] T* Find() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    Time _time;
    Clock _clock;
    Random _random;
    std::unordered_map<std::type_index, void*> _services;
    Dispatcher _dispatcher;
    Scheduler _scheduler{_time};
    TweenManager _tweens{_time, [this] { return _random.Value(); }};
    std::vector<std::function<void()>> _systems;
    std::unique_ptr<SceneManager> _scenes;
    Lifetime _lifetime;
};

}  // namespace engine
