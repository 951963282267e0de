/*
 * Owns the observer behind the unseen-item badges and binds it in two roles: directly as the badge
 * service, and through a small adapter as a saved part. The adapter carries the observer's state
 * into and out of the save's NotificationsData member. OnDestroy disposes the observer, while the
 * object itself stays until the installer is destroyed.
 */
#include "app/installers/notifications_installer.h"

#include "game/boosts/i_lootbox_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/goals/badges/notifications_observer.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The seen list's part of the save document, read after the salon's so the salon is there to look at.
class NotificationsSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "NotificationsData"; }
    explicit NotificationsSavedPart(NotificationsObserver& observer) : _observer(observer) {}
    void WriteTo(SerializedInfo& save) const override { save.NotificationsData = _observer.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // Deserialize is also called for a save with no seen list, with null standing for the
        // missing part.
        _observer.Deserialize(save.NotificationsData ? &*save.NotificationsData : nullptr);
    }

private:
    NotificationsObserver& _observer;
};

}  // namespace

// observer must stay above savedPart, which is initialised with a reference to it.
struct NotificationsServices {
    NotificationsObserver observer;
    NotificationsSavedPart savedPart{observer};
};

NotificationsInstaller::NotificationsInstaller() = default;

NotificationsInstaller::~NotificationsInstaller() = default;

void NotificationsInstaller::InstallBindings(engine::Container& container) {
    _services = std::make_unique<NotificationsServices>();
    container.Bind<NotificationsObserver>().FromInstance(_services->observer).As<INotificationsObserver>();
    container.Bind<NotificationsSavedPart>().FromInstance(_services->savedPart).NotAsSelf().As<ISavedPart>();
}

void NotificationsInstaller::OnDestroy() {
    // _services is null when InstallBindings never ran.
    if (_services) _services->observer.Dispose();
}

}  // namespace veloria
