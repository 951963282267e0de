#pragma once

namespace engine {
class Container;
}

namespace veloria {

/// Binds every node state of the customers, employees, boosts, features and building lessons as a
/// `TutorialStateBase`, for the runner to take into its table. Each gets what it needs through its `Inject`.
void BindNodeStates(engine::Container& container);

}  // namespace veloria
