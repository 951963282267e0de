#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

class AsyncOperationIndicator;
class ConfirmationPopup;

/// Binds the window instances of the scene's root canvases.
class UIInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "UIInstaller"; }

private:
    ConfirmationPopup* _confirmationPopup = nullptr;
    AsyncOperationIndicator* _asyncOperationIndicator = nullptr;
    BOOST_DESCRIBE_CLASS(UIInstaller, (), (), (), (_confirmationPopup, _asyncOperationIndicator))
};

}  // namespace veloria
