#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct EventsServices;

/// Fills the main scene's container with the random events: their table, the countdown to the next one,
/// the reroll tries (kept in the buffs' part of the save) and the cards popup; and with the consumables'
/// bundle definitions and their part of the save. Bound after the buffs and before the salon, whose
/// installer gathers the saved parts.
class EventsInstaller final : public BaseInstaller {
public:
    EventsInstaller();
    ~EventsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "EventsInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<EventsServices> _services;
};

}  // namespace veloria
