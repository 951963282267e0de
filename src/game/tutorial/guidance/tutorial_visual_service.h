#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/property.h"
#include "game/framework/seams/i_tutorial_visual_service.h"

#include <deque>
#include <functional>
#include <vector>

namespace veloria {

class IInputController;
class ITutorialAvatar;
class ITutorialService;
struct OnToDoEntityCompleted;
struct OnToDoListCompleted;
struct OnToDoListTaken;

/// The tutorial's guidance in the main scene: the current target, whether the player can pay for it, and
/// the advisor's lines, played one request after another. It draws nothing itself; the pointers, windows
/// and slots watch `CurrentTarget`. A target is cleared by itself when the to-do task it stands for is done.
class TutorialVisualService final : public ITutorialVisualService,
                                    public engine::Initializable,
                                    public engine::Disposable,
                                    public engine::Owner {
public:
    // avatar: absent in scenes without the advisor, where lines finish at once.
    void Inject(IInputController& input, ITutorialService& tutorial,
                engine::Optional<ITutorialAvatar> avatar);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const engine::ReadOnlyProperty<TutorialVisualTargetPtr>& CurrentTarget() const override {
        return _target;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& ShowingPointer() const override {
        return _showingPointer;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const override {
        return _hasActiveAvatar;
    }
    void ForceSetTarget(TutorialVisualTargetPtr target) override;
    void ForceRecalculateTarget() override;
    void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, float delay,
                    std::vector<AvatarKey> keys) override;
    void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, Emotions emotion,
                    float delay, const std::vector<std::string>& stringKeys) override;
    void ForceMoveCameraToTarget(bool block) override;

private:
    struct AvatarRequest {
        std::function<void()> onStart;
        std::function<void()> onFinish;
        float delay = 0;
        std::vector<AvatarKey> keys;
    };

    void OnSoftMoneyUpdate(std::int64_t coins);
    void OnEntityComplete(const OnToDoEntityCompleted& event);
    void OnToDoListTakenOrCompleted(ToDoList* list);
    void PlayNextRequest();

    IInputController* _input = nullptr;
    ITutorialService* _tutorial = nullptr;
    engine::Optional<ITutorialAvatar> _avatar;
    engine::Property<TutorialVisualTargetPtr> _target;
    engine::Property<bool> _showingPointer{false};
    engine::Property<bool> _hasActiveAvatar{false};
    std::deque<AvatarRequest> _requests;
    bool _isPlaying = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace veloria
