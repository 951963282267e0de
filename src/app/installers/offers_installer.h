#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class GenericOffer;
class InfluencerOfferPopup;
class VIPOfferPopup;
struct OffersServices;

/// Fills the main scene's container with the offers: the catalogue from the design data and the service
/// that runs one model per offer (a start-up module and a part of the save), whose timers move once a second
/// of game time, the one handler that grants every offer bought from the store, and the scene's offer popups.
/// Bound after the salon, whose formulas the offers price themselves with.
class OffersInstaller final : public BaseInstaller {
public:
    OffersInstaller();
    ~OffersInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "OffersInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<OffersServices> _services;
    GenericOffer* _genericOffer = nullptr;
    VIPOfferPopup* _vipOfferPopup = nullptr;
    InfluencerOfferPopup* _influencerOfferPopup = nullptr;
    BOOST_DESCRIBE_CLASS(OffersInstaller, (), (), (), (_genericOffer, _vipOfferPopup, _influencerOfferPopup))
};

}  // namespace veloria
