#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class ProgressSerializer;
class SalonView;
struct SalonServices;

/// Fills the main scene's container with the salon: its design data, the equipment factory, the formulas
/// service, the salon container as a start-up module, the view that shows it, and the progress serializer
/// that saves it with the rest of the player's progress.
class SalonInstaller final : public BaseInstaller {
public:
    SalonInstaller();
    ~SalonInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "SalonInstaller"; }

protected:
    void OnDestroy() override;

private:
    SalonView* _salonView = nullptr;
    ProgressSerializer* _progressSerializer = nullptr;
    std::unique_ptr<SalonServices> _salon;
    BOOST_DESCRIBE_CLASS(SalonInstaller, (), (), (), (_salonView, _progressSerializer))
};

}  // namespace veloria
