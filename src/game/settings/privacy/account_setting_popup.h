#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace engine {
class Button;
}
namespace platform {
class IDevice;
class IPreferences;
}  // namespace platform

namespace veloria {

class IAccountData;
class IConnectionChecker;
class ICredentials;

/// The panel that deletes the player's account: cloud save, backend account and local data, then starts
/// the game over.
class AccountSettingPopup : public engine::Component {
public:
    /// The save's side of a deletion is not built yet: the panel shows only in the developer gallery, where
    /// nothing binds it.
    void Inject(ICredentials& credentials, engine::Optional<IAccountData> account,
                IConnectionChecker& checker, platform::IPreferences& preferences, platform::IDevice& device);
    void DeleteAccount();
    [[nodiscard]] bool Deleting() const { return _deleting; }
    [[nodiscard]] const char* TypeName() const override { return "AccountSettingPopup"; }

protected:
    void OnStart() override;

private:
    engine::Task<> Delete();
    void Fail();

    ICredentials* _credentials = nullptr;
    IAccountData* _account = nullptr;
    IConnectionChecker* _checker = nullptr;
    platform::IPreferences* _preferences = nullptr;
    platform::IDevice* _device = nullptr;
    engine::Button* _closeAccountPopupButton = nullptr;
    engine::Button* _confirmDeleteButton = nullptr;
    engine::Button* _cancelDeleteButton = nullptr;
    bool _deleting = false;
    std::shared_ptr<bool> _done;

    BOOST_DESCRIBE_CLASS(AccountSettingPopup, (), (), (),
                         (_closeAccountPopupButton, _confirmDeleteButton, _cancelDeleteButton))
};

}  // namespace veloria
