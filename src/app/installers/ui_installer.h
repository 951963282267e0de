#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class AsyncOperationIndicator;

/// Binds the wait indicator, and the windows under the scene's root canvases by their own class: every active
/// window, and an inactive one when it is the only window of its class.
class UIInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "UIInstaller"; }

private:
    std::string _rootCanvases;  ///< node names of the root canvases, separated by commas
    AsyncOperationIndicator* _asyncOperationIndicator = nullptr;
    BOOST_DESCRIBE_CLASS(UIInstaller, (), (), (), (_rootCanvases, _asyncOperationIndicator))
};

}  // namespace veloria
