#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct NotificationsServices;

/// Binds the unseen-item badges' service of the main scene and its part of the save. Bound before the salon,
/// whose installer gathers the saved parts.
class NotificationsInstaller final : public BaseInstaller {
public:
    NotificationsInstaller();
    ~NotificationsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "NotificationsInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<NotificationsServices> _services;
    BOOST_DESCRIBE_CLASS(NotificationsInstaller, (), (), (), ())
};

}  // namespace veloria
