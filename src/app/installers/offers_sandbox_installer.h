#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class OffersSandbox;
struct OffersSandboxServices;

/// Fills the offers sandbox's container: the sandbox's own offer catalogue, the offers service as a start-up
/// module whose timers move once a second of game time, the formulas it prices offers with (over no
/// salon), the entitlements, and the scene's sandbox.
class OffersSandboxInstaller final : public BaseInstaller {
public:
    OffersSandboxInstaller();
    ~OffersSandboxInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "OffersSandboxInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<OffersSandboxServices> _services;
    OffersSandbox* _offersSandbox = nullptr;
    BOOST_DESCRIBE_CLASS(OffersSandboxInstaller, (), (), (), (_offersSandbox))
};

}  // namespace veloria
