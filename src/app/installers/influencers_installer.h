#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct InfluencersServices;

/// Fills the main scene's container with the influencer collection: the designer's list, the service (the
/// equipment's income multiplier and a part of the save) and the collection's windows. Bound before the
/// salon, whose equipment reads the multipliers and whose installer gathers the saved parts.
class InfluencersInstaller final : public BaseInstaller {
public:
    InfluencersInstaller();
    ~InfluencersInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "InfluencersInstaller"; }

protected:
    void OnDestroy() override;

private:
    template <class Window>
    void BindWindow(engine::Container& container, std::string_view what) {
        if (auto* window = GetScene().FindComponent<Window>(true))
            BindInstance<Window>(container, window);
        else
            engine::log::Error("The main scene has no influencers {}", what);
    }

    std::unique_ptr<InfluencersServices> _influencers;
    BOOST_DESCRIBE_CLASS(InfluencersInstaller, (), (), (), ())
};

}  // namespace veloria
