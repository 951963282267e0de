#pragma once

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/states/i_loading_screen.h"

#include <boost/describe/class.hpp>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class RectTransform;
class SceneManager;
}  // namespace engine
namespace platform {
class ICrashReporter;
class IDevice;
class IPreferences;
class IPushMessaging;
}  // namespace platform

namespace veloria {

class ICredentials;
class IConnectionChecker;

/// The illustrated overlay of the start-up scene that covers every start and reload until its done
/// conditions hold: a bar, one status line that also shows loading tips, and a contact button once start-up
/// has failed.
class LoadingScreen : public engine::Component, public ILoadingScreen {
public:
    static constexpr float kTipSeconds = 2;
    static constexpr float kCloseDelay = 0.5f;

    void Inject(engine::SceneManager& scenes, platform::IDevice& device, ICredentials& credentials,
                IConnectionChecker& checker, platform::IPreferences& preferences,
                platform::IPushMessaging& push);

    /// Where every error the game logs goes, as a crash-report line naming the player and the version.
    void ReportErrorsTo(platform::ICrashReporter* reporter, std::string version);
    /// Short of memory, the game notes it in the crash reports and saves while it still can.
    void WatchMemory(engine::Subject<>& lowMemory);

    /// What the (developer-only, hidden) share button writes out: the current save document as text.
    void SetShareSource(std::function<std::string()> currentSave) { _currentSave = std::move(currentSave); }

    void ShowLoading(std::function<bool()> done, std::function<float()> progress = {}) override;
    void UpdateTextLabel(std::string text) override;
    void UpdateRandomLabel() override;
    void OnFail(const std::string& localizationKey) override;
    [[nodiscard]] bool IsActive() const override;

    /// The mail the contact button opens. Every outside value is percent-encoded, so no name or id can add
    /// headers or recipients to it.
    [[nodiscard]] static std::string ContactLink(const std::string& helpAddress, const std::string& userId,
                                                 const std::string& deviceModel,
                                                 const std::string& deviceName, const std::string& graphics,
                                                 const std::string& failedSteps);
    /// Adds a failed start-up step (its type name) to the log that the contact mail carries.
    void AppendFailedStep(std::string_view stepName);
    /// The log of failed start-up steps as the contact mail carries it.
    [[nodiscard]] const std::string& FailedStepsLog() const { return _failedSteps; }
    [[nodiscard]] float Progress() const;
    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] bool SupportShown() const;

    [[nodiscard]] const char* TypeName() const override { return "LoadingScreen"; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Task<> WaitLoop(engine::CancellationToken token);
    engine::Task<> ShowTip(engine::CancellationToken token);
    void SwitchCamera();
    void CoverScreen();
    /// Puts the screen up or takes it down; while up, the salon under it is not drawn.
    void Show(bool show);
    void SetBar(float value);
    void Contact();

    engine::SceneManager* _scenes = nullptr;
    platform::IDevice* _device = nullptr;
    ICredentials* _credentials = nullptr;
    IConnectionChecker* _checker = nullptr;
    platform::IPreferences* _preferences = nullptr;
    platform::IPushMessaging* _push = nullptr;
    platform::ICrashReporter* _crashReporter = nullptr;
    std::string _version;
    /// Set while errors are reported; errors logged on other threads reach the game thread through it.
    std::shared_ptr<std::atomic<bool>> _reporting;

    engine::RectTransform* _screen = nullptr;
    /// The 9:16 picture, scaled to cover whatever shape the screen has.
    engine::RectTransform* _background = nullptr;
    engine::Image* _slider = nullptr;
    engine::Label* _text = nullptr;
    engine::Button* _support = nullptr;
    engine::Camera* _camera = nullptr;
    engine::Button* _shareSaveButton = nullptr;
    /// The scene whose presence means that the game's own camera draws.
    std::string _mainScene = "Main";
    std::string _helpAddress;
    std::string _graphics = "OpenGL ES 3";

    engine::CancellationSource _cts;
    std::deque<std::function<bool()>> _loadingQueue;
    std::function<float()> _progress;
    std::function<std::string()> _currentSave;
    std::vector<std::string> _loadingTips;
    bool _isBusy = false;
    bool _isShowingLabel = false;
    std::string _failedSteps;
    std::vector<engine::Subscription> _subscriptions;

    BOOST_DESCRIBE_CLASS(LoadingScreen, (), (), (),
                         (_screen, _background, _slider, _text, _support, _camera, _shareSaveButton,
                          _mainScene, _helpAddress))
};

}  // namespace veloria
