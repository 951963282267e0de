#include "app/installers/ui_installer.h"

#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/confirmation_popup.h"

namespace veloria {

void UIInstaller::InstallBindings(engine::Container& container) {
    BindInstance<ConfirmationPopup>(container, _confirmationPopup);
    BindInstance<AsyncOperationIndicator>(container, _asyncOperationIndicator);
}

}  // namespace veloria
