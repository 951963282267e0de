#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class SocialCompaniesWindow;
struct CampaignsServices;

/// Fills the main scene's container with the social campaigns: their part of the save, the scene's scheduler
/// for the count-down, and the campaigns window the salon's banner opens. Bound before the salon, whose
/// installer gathers the saved parts.
class CampaignsInstaller final : public BaseInstaller {
public:
    CampaignsInstaller();
    ~CampaignsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "CampaignsInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<CampaignsServices> _services;
};

}  // namespace veloria
