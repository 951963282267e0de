#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct LootboxesServices;

/// Fills the main scene's container with the lootboxes: their contents and animations from the design data,
/// the service that keeps and opens the boxes (a start-up module, a reward handler and a part of the save),
/// and the box window.
/// Bound before the salon, whose installer gathers the saved parts.
class LootboxesInstaller final : public BaseInstaller {
public:
    LootboxesInstaller();
    ~LootboxesInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "LootboxesInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<LootboxesServices> _services;
    BOOST_DESCRIBE_CLASS(LootboxesInstaller, (), (), (), ())
};

}  // namespace veloria
