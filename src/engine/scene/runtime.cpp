#include "engine/scene/runtime.h"

namespace engine {

Runtime::Runtime() : _scenes(std::make_unique<SceneManager>(*this)) {}

Runtime::~Runtime() {
    // Scenes first: their components may still cancel tasks and unsubscribe from services.
    _scenes->Clear();
    _lifetime.End();
    _scenes.reset();
}

void Runtime::Step(Seconds delta) {
    _time.Advance(delta);
    _dispatcher.Drain();
    _scenes->Update();
    _scheduler.Update();
    _tweens.Update();
    for (auto& system : _systems) system();
    _scenes->LateUpdate();
    _scenes->CollectGarbage();
}

}  // namespace engine
