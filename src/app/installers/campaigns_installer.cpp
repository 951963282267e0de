/*
 * Connects the social campaigns to a scene. The container gets a saved part, which copies the
 * campaign's state to and from the save document, and the feature service under its two
 * interfaces. The campaign itself is reached through static calls, so the scene lends it a
 * scheduler while bindings are installed and takes it back on destruction.
 */
#include "app/installers/campaigns_installer.h"

#include "game/boosts/campaigns/social_campaign.h"
#include "game/boosts/campaigns/social_campaigns_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The campaign's part of the save document.
class CampaignSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "CompanyData"; }
    void WriteTo(SerializedInfo& save) const override { save.CompanyData = SocialCampaign::Serialize(); }
    void ReadFrom(const SerializedInfo& save) override { SocialCampaign::Deserialize(save.CompanyData); }
};

}  // namespace

struct CampaignsServices {
    CampaignSavedPart savedPart;
    SocialCampaignsService feature;
};

CampaignsInstaller::CampaignsInstaller() = default;

CampaignsInstaller::~CampaignsInstaller() = default;

void CampaignsInstaller::InstallBindings(engine::Container& container) {
    _services = std::make_unique<CampaignsServices>();
    SocialCampaign::UseScheduler(&GetRuntime().GetScheduler());
    // Bound under the interface alone, so it can be reached as a saved part but not by its own
    // type.
    container.Bind<CampaignSavedPart>().FromInstance(_services->savedPart).NotAsSelf().As<ISavedPart>();
    container.Bind<SocialCampaignsService>()
        .FromInstance(_services->feature)
        .As<ISocialCampaignsService, ISwitchableFeature>();
}

void CampaignsInstaller::OnDestroy() {
    // The campaign outlives the scene; its count-down and listeners do not.
    SocialCampaign::ForceStop();
    // Cleared after the stop, so that the stop still runs with the scheduler set.
    SocialCampaign::UseScheduler(nullptr);
}

}  // namespace veloria
