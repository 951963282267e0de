/*
 * Turns a sign-in into a backend account and removes that account on request. Authenticate stores
 * the caller's actions, asks the game service for a code and exchanges it; a guest account can
 * stand in when that fails. Results arrive in callbacks and end in OnSignedIn or RunFailure, which
 * work with the stored actions, so a newer call replaces the actions of an older one. Deletion
 * uses the same road: saving is suspended, the cloud node removed, the player signed in again and
 * only then the account deleted, with FinishDeletion closing the attempt.
 */
#include "game/startup/signin/credentials.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/startup/persistence/i_save_gate.h"
#include "game/startup/signin/user_id.h"
#include "platform/authentication.h"
#include "platform/cloud_database.h"
#include "platform/device.h"
#include "platform/game_service.h"
#include "platform/reports.h"

namespace veloria {

namespace {

constexpr const char* kAnonymousNotice = "ANONIMOUS_AUTH_GOOGLEPLAY";
constexpr const char* kDeleteFailedNotice = "FAILED_DELETE_ACCOUNT";

}  // namespace

Credentials::Credentials(Services services) : _services(services) {}

// False also when nobody is signed in, so ask HasUser to tell the two apart. The flag comes from
// the backend's user record, not from the road the sign-in took.
bool Credentials::IsAnonymous() const { return _user && _user->anonymous; }

// The caller's action goes first in the list and the two reporters after it, so they see whatever
// id that action leaves behind. A sign-in that fails leaves the present _user and _userId as they
// were.
void Credentials::Authenticate(std::function<void()> onSuccess, std::function<void()> onFail,
                               bool shouldSignInAnonymously) {
    _onSuccessAuth.clear();
    if (onSuccess) _onSuccessAuth.push_back(std::move(onSuccess));
    // Reads _userId when it runs, not when it is queued, since OnSignedIn sets the id only later.
    _onSuccessAuth.push_back([this] {
        if (_services.crashReporter) _services.crashReporter->SetUserId(_userId);
    });
    _onSuccessAuth.push_back([this] {
        if (_services.analytics) _services.analytics->SetUserId(_userId);
    });
    _onFailedAuth = std::move(onFail);
    _forceAnonymously = shouldSignInAnonymously;

    // Both callbacks carry a weak lifetime and check it first, because an answer may come after
    // this object has gone.
    _services.gameService.Authenticate(
        [this, life = GetLifetime().Weak()](platform::GameServiceStatus status) {
            if (!life) return;
            engine::log::Info("Auth result: {}", status == platform::GameServiceStatus::Success ? "Success"
                                                 : status == platform::GameServiceStatus::Cancelled
                                                     ? "Canceled"
                                                     : "InternalError");
            if (status == platform::GameServiceStatus::Success) {
                _services.gameService.RequestServerCode([this, life](const std::string& code) {
                    if (life) OnGameServiceCode(code);
                });
            } else if (_forceAnonymously) {
                SignInAnonymously();
            } else {
                RunFailure();
            }
        });
}

// An empty code offers the guest account whatever _forceAnonymously says, and reports no failure
// while the backend answers: the outcome then comes from the guest sign-in the player confirms.
// After a refused code the offer is made only with _forceAnonymously, and the failure is reported
// as well.
void Credentials::OnGameServiceCode(const std::string& code) {
    if (code.empty()) {
        engine::log::Info("Access token is null, so trying to sign in anonymously");
        AskForAnonymousSignInIfOnline(false);
        return;
    }
    _services.authentication.SignInWithCode(code, [this, life = GetLifetime().Weak()](
                                                      const platform::SignInResult& result) {
        if (!life) return;
        if (result.result.Ok() && result.user) return OnSignedIn(result, false);
        if (_forceAnonymously) {
            if (result.result.outcome == platform::Outcome::Cancelled)
                engine::log::Info("SignInWithCredentialAsync was canceled.");
            else
                engine::log::Info("SignInWithCredentialAsync encountered an error: {}", result.result.error);
            AskForAnonymousSignInIfOnline(true);
            return;
        }
        RunFailure();
    });
}

// The coroutine takes self as a parameter instead of capturing it: a parameter is copied into the
// coroutine's frame, while captures would die with the lambda at the end of this call.
void Credentials::AskForAnonymousSignIn() {
    // Waits its turn: dropped, it would leave the player with no account and no way to get one.
    auto ask = [](Credentials* self) -> engine::Task<> {
        IConnectionChecker& notices = self->_services.notices;
        co_await engine::WaitUntil([&notices] { return notices.IsHidden(); });
        notices.ShowCustomNotification(kAnonymousNotice, [self, life = self->GetLifetime().Weak(), &notices] {
            notices.HideNotification();
            if (life) self->SignInAnonymously();
        });
    };
    _services.scheduler.Start(*this, ask(this));
}

void Credentials::AskForAnonymousSignInIfOnline(bool thenFail) {
    // A code or sign-in lost to a backend that does not answer says nothing about the player's account: a
    // guest account then would start the player over once the connection is back, and the salon would be
    // gone. So the guest account is offered only while the backend answers; otherwise the sign-in fails and
    // is tried again on the same road.
    auto ask = [](Credentials* self, engine::LifetimeRef life, bool thenFail) -> engine::Task<> {
        const bool online = co_await self->_services.notices.CheckConnection({});
        if (!life) co_return;
        if (online) {
            self->AskForAnonymousSignIn();
            if (thenFail) self->RunFailure();
            co_return;
        }
        engine::log::Warning(
            "The backend does not answer; the sign-in is tried again, without a guest account");
        self->RunFailure();
    };
    _services.scheduler.Start(*this, ask(this, GetLifetime().Weak(), thenFail));
}

void Credentials::SignInAnonymously() {
    engine::log::Info("Start anonymously authorization");
    _services.authentication.SignInAnonymously(
        [this, life = GetLifetime().Weak()](const platform::SignInResult& result) {
            if (!life) return;
            if (result.result.Ok() && result.user) return OnSignedIn(result, true);
            if (result.result.outcome == platform::Outcome::Cancelled)
                engine::log::Info("Anonymously sign in in canceled.");
            else
                engine::log::Info("Anonymously sign in in failed. {}", result.result.error);
            RunFailure();
        });
}

// The record and the id are set before the success actions run, because those read them. A refused
// id changes neither, so an earlier account stays in place. The anonymous flag only picks the log
// line.
void Credentials::OnSignedIn(const platform::SignInResult& result, bool anonymous) {
    // The id names the save file and the cloud node, so an id that could name anything else is refused.
    if (!IsValidUserId(result.user->id)) {
        engine::log::Error("The backend gave a user id that cannot name a save; the sign-in failed");
        RunFailure();
        return;
    }
    _user = result.user;
    _userId = result.user->id;
    if (anonymous)
        engine::log::Info("Anonymous sign in success");
    else
        engine::log::Info("User signed in successfully: {} ({})", _user->displayName, _userId);
    RunSuccess();
}

void Credentials::RunSuccess() {
    // Copied: an action may start another sign-in, which replaces the list.
    auto actions = _onSuccessAuth;
    for (auto& action : actions)
        if (action) action();
}

// Copied because the action may call Authenticate, which assigns _onFailedAuth while the action is
// still running.
void Credentials::RunFailure() {
    if (auto action = _onFailedAuth) action();
}

void Credentials::OnGetFCMToken(const std::string& token) {
    if (!token.empty()) _fcmToken = token;
}

// Returns without running either callback when nobody is signed in or a deletion is already under
// way. Otherwise saving stays suspended from here until FinishDeletion.
void Credentials::DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (!_user || _userId.empty() || _deleting) return;
    if (!_saveGate) {
        engine::log::Error("[AccDelete] Saving cannot be suspended, so the account is kept");
        if (onFail) onFail();
        return;
    }
    _deleting = true;
    // A snapshot written after the deletion would bring the deleted node and file back.
    _saveGate->SuspendSaving();
    auto afterUpload = [](Credentials* self, std::function<void()> success,
                          std::function<void()> fail) -> engine::Task<> {
        // An upload already on its way could land after the removal and recreate the node, so it
        // is waited out first.
        co_await engine::WaitWhile([self] { return self->_saveGate->IsUploading(); });
        self->DeleteCloudData(std::move(success), std::move(fail));
    };
    _services.scheduler.Start(*this, afterUpload(this, std::move(onSuccess), std::move(onFail)));
}

// Removes the node before the account: for the id ab1 it reads users/ab1/ApplicationVersion to
// learn whether there is a node, then removes users/ab1. The user is copied because the new
// sign-in overwrites _user, and DeleteUser needs the former id to compare.
void Credentials::DeleteCloudData(std::function<void()> onSuccess, std::function<void()> onFail) {
    const std::string node = "users/" + _userId;
    const platform::CloudUser original = *_user;
    auto life = GetLifetime().Weak();
    _services.database.Read(node + "/ApplicationVersion", [=, this](const platform::NodeRead& read) {
        if (!life) return;
        if (read.state == platform::NodeState::Failed || read.state == platform::NodeState::Cancelled) {
            engine::log::Info("[AccDelete] Task faulted");
            return FinishDeletion(false, onSuccess, onFail);
        }
        // Replaces both stored sign-in actions, so the rest of the deletion hangs on this sign-in:
        // success leads to DeleteUser, failure to FinishDeletion.
        auto reSignIn = [=, this] {
            Authenticate([=, this] { DeleteUser(original, onSuccess, onFail); },
                         [=, this] { FinishDeletion(false, onSuccess, onFail); }, true);
        };
        // No node means nothing to remove, which is not an error; the account itself still has to
        // go.
        if (read.state == platform::NodeState::Missing) return reSignIn();
        _services.database.Remove(node, [=, this](const platform::CallResult& removed) {
            if (!life) return;
            if (removed.Ok()) return reSignIn();
            if (removed.outcome == platform::Outcome::Cancelled) {
                engine::log::Info("[AccDelete] Task has been cancelled");
                _services.notices.ShowCustomNotification(
                    kDeleteFailedNotice, [&notices = _services.notices] { notices.HideNotification(); });
            } else {
                engine::log::Info("[AccDelete] Task faulted {}", removed.error);
            }
            FinishDeletion(false, onSuccess, onFail);
        });
    });
}

void Credentials::DeleteUser(const platform::CloudUser& original, std::function<void()> onSuccess,
                             std::function<void()> onFail) {
    if (_userId != original.id) {
        // The re-sign-in reached another account; that one is not the player's to delete.
        engine::log::Error("[UserDelete] The sign-in changed accounts, so nothing is deleted");
        // Put back before saving resumes, so that whatever reads the id afterwards finds the
        // original account's.
        _user = original;
        _userId = original.id;
        return FinishDeletion(false, onSuccess, onFail);
    }
    _services.authentication.DeleteUser([=, this,
                                         life = GetLifetime().Weak()](const platform::CallResult& r) {
        if (!life) return;
        if (!r.Ok()) {
            engine::log::Info("[UserDelete] Task {} {}",
                              r.outcome == platform::Outcome::Cancelled ? "has been cancelled" : "faulted",
                              r.error);
            _services.notices.ShowCustomNotification(
                kDeleteFailedNotice, [&notices = _services.notices] { notices.HideNotification(); });
            return FinishDeletion(false, onSuccess, onFail);
        }
        FinishDeletion(true, onSuccess, onFail);
    });
}

// The ends of a started deletion meet here. _deleting is cleared before the callbacks, so onFail
// may start a new attempt at once. A failure resumes saving; a success has the gate forget the
// progress instead, and drops the user before onSuccess, which therefore finds nobody signed in.
void Credentials::FinishDeletion(bool deleted, std::function<void()> onSuccess,
                                 std::function<void()> onFail) {
    _deleting = false;
    if (!deleted) {
        _saveGate->ResumeSaving();
        if (onFail) onFail();
        return;
    }
    _saveGate->ForgetProgress();
    _user.reset();
    _userId.clear();
    // The caller starts the game over once it has cleared what it keeps itself.
    if (onSuccess) onSuccess();
}

}  // namespace veloria
