#pragma once

#include "game/tutorial/minigame/mini_game_tutorial_states.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace veloria {

/// The mini game's scene as the guided run's steps see it: objects by name among the loaded scenes, the
/// manicure game and its filing screen, and hands made from the pointer template.
class MiniGameTutorialScene final : public IMiniGameTutorialScene {
public:
    static constexpr const char* kPointerTemplate = "ui/tutorial_pointer";

    explicit MiniGameTutorialScene(engine::Runtime& runtime) : _runtime(runtime) {}
    [[nodiscard]] engine::Node* FindObject(std::string_view name) const override;
    [[nodiscard]] ManicureMiniGame* Root() const override;
    [[nodiscard]] NailInputBridge* Bridge() const override;
    [[nodiscard]] NailDeformationHandler* Handler() const override;
    [[nodiscard]] BezierTutorialPointer* NailPointer() const override;
    [[nodiscard]] TutorialPointer* CreatePointer(engine::Node& parent) const override;
    [[nodiscard]] engine::Scheduler& Frames() const override;

private:
    template <class T>
    T* FindComponent() const;

    engine::Runtime& _runtime;
};

}  // namespace veloria
