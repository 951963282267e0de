#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
}

namespace veloria {

struct CustomersWorld;

/// Brings the salon's customers into the main scene: the paths they walk, the reception's line and the lines
/// in front of every workplace slot, and the pool of customers under the scene's customers node, which the
/// runtime manager paces.
class CustomersInstaller final : public BaseInstaller {
public:
    CustomersInstaller();
    ~CustomersInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "CustomersInstaller"; }
    /// Keeps the template library, from which each customer object is built.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<CustomersWorld> _world;
    std::unique_ptr<engine::BuildContext> _context;
    std::string _template = "salon/customer";
    int _poolSize = 16;
    BOOST_DESCRIBE_CLASS(CustomersInstaller, (), (), (), (_poolSize))
};

}  // namespace veloria
