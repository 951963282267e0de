#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class ActiveEventWindow;
class CompletedEventPopup;
class EventAnnouncementPopup;
struct BigEventsServices;

/// Fills the main scene's container with the big events: their design, the service that runs them (ticked
/// here every frame), their popups and window, the idle-time queue that opens those, and their part of the
/// save. Bound before the salon, whose installer gathers the saved parts.
class BigEventsInstaller final : public BaseInstaller, public engine::Updatable {
public:
    BigEventsInstaller();
    ~BigEventsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "BigEventsInstaller"; }
    void OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    EventAnnouncementPopup* _announcementPopup = nullptr;
    CompletedEventPopup* _completedPopup = nullptr;
    ActiveEventWindow* _activeEventWindow = nullptr;
    std::unique_ptr<BigEventsServices> _services;
    BOOST_DESCRIBE_CLASS(BigEventsInstaller, (), (), (),
                         (_announcementPopup, _completedPopup, _activeEventWindow))
};

}  // namespace veloria
