#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class BaffsContainer;
struct BuffsServices;

/// Fills the main scene's container with the buffs: their design data and palettes, the container that runs
/// them (a start-up module, the economy's multipliers and a part of the save), the HUD's slots and offer
/// buttons, and the buff offer window. Bound before the salon, whose installer gathers the saved parts.
class BuffsInstaller final : public BaseInstaller {
public:
    BuffsInstaller();
    ~BuffsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "BuffsInstaller"; }

protected:
    void OnDestroy() override;

private:
    BaffsContainer* _baffsContainer = nullptr;
    std::unique_ptr<BuffsServices> _buffs;
    BOOST_DESCRIBE_CLASS(BuffsInstaller, (), (), (), (_baffsContainer))
};

}  // namespace veloria
