/*
 * Runs the deletion of an account from the confirm button to the restart. DeleteAccount guards the
 * start, pauses the game and puts up the loading indicator, then Delete suspends saving, waits for
 * the backend's answer and clears local data. A refusal goes through Fail, which undoes the pause,
 * the indicator and the suspended saving so that the player can try again. After a success
 * `_deleting` stays set and `_done` stays false.
 */
#include "game/settings/privacy/account_setting_popup.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/button_action.h"
#include "game/settings/privacy/i_account_data.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <memory>
#include <optional>

namespace veloria {

VELORIA_COMPONENT(AccountSettingPopup);

namespace {

// A name that nobody has registered is passed over, so the deletion also runs where the pause
// expressions do not exist.
void RunExpression(std::string_view name) {
    if (ExpressionsHolder::IsRegistered(name)) ExpressionsHolder::InvokeFunction(name, {});
}

}  // namespace

void AccountSettingPopup::Inject(ICredentials& credentials, engine::Optional<IAccountData> account,
                                 IConnectionChecker& checker, platform::IPreferences& preferences,
                                 platform::IDevice& device) {
    _credentials = &credentials;
    _account = account.Get();
    _checker = &checker;
    _preferences = &preferences;
    _device = &device;
}

void AccountSettingPopup::OnStart() {
    auto close = [this] { GetNode().SetActive(false); };
    if (_closeAccountPopupButton) ButtonAction::Set(*_closeAccountPopupButton, close);
    if (_cancelDeleteButton) ButtonAction::Set(*_cancelDeleteButton, close);
    if (_confirmDeleteButton) ButtonAction::Set(*_confirmDeleteButton, [this] { DeleteAccount(); });
}

void AccountSettingPopup::DeleteAccount() {
    // A second tap during a deletion ends here, as does a panel that was not injected or has no
    // signed-in user.
    if (_deleting || !_credentials || !_credentials->HasUser() || _credentials->UserID().empty()) return;
    _deleting = true;
    RunExpression("PauseTheGame");
    // Each attempt gets its own flag, shared with the indicator's condition, which therefore does
    // not need the popup to read it.
    _done = std::make_shared<bool>(false);
    AsyncOperationIndicator::ShowLoading(
        AsyncOperationIndicator::Condition([done = _done] { return *done; }));
    StartTask(Delete());
}

engine::Task<> AccountSettingPopup::Delete() {
    // Nothing may be saved from here on: a snapshot written after the deletion would bring the player back.
    if (_account) co_await _account->SuspendSaving();
    // Three states: empty while no answer has come, then true or false. The callbacks share
    // ownership, so they can write the answer whatever has become of this coroutine.
    auto result = std::make_shared<std::optional<bool>>();
    _credentials->DeleteAccount([result] { *result = true; }, [result] { *result = false; });
    co_await engine::WaitUntil([result] { return result->has_value(); });
    if (!**result) {
        engine::log::Warning("Task faulted - remove account");
        Fail();
        co_return;
    }
    if (_account) _account->ForgetPlayer();
    // Device preferences go only once the account is really gone.
    if (_preferences) {
        _preferences->DeleteAll();
        _preferences->Save();
    }
    engine::log::Info("Successful delete user");
    // The game stays paused behind the indicator until it starts over.
    if (_device) _device->RequestRestart();
}

void AccountSettingPopup::Fail() {
    if (_account) _account->ResumeSaving();
    if (_checker) {
        // The callback captures the checker's pointer rather than `this`, so dismissing the notice
        // does not depend on the popup.
        _checker->ShowCustomNotification("FAILED_DELETE_ACCOUNT",
                                         [checker = _checker] { checker->HideNotification(); });
    }
    RunExpression("UnpauseTheGame");
    *_done = true;
    // Cleared last, once the rest has been undone, so that DeleteAccount accepts a new attempt.
    _deleting = false;
}

}  // namespace veloria
