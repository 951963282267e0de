#include "game/framework/widgets/gallery_tab.h"

#include "engine/data/component_registry.h"
#include "engine/ui/label.h"
#include "game/framework/widgets/tabs_controller.h"

#include <boost/describe/enum_to_string.hpp>

namespace veloria {

void GalleryTab::ShowNotificator(bool isAvailable) {
    if (Notificator()) Notificator()->SetActive(isAvailable);
}

void GalleryTab::OnStart() {
    if (_constructed) return;
    _constructed = true;
    // The parts are children by name, as the tab template lays them out.
    SetParts(GetNode().FindDeep("Selected"), GetNode().FindDeep("Unselected"), GetNode().FindDeep("Lock"),
             GetNode().FindDeep("Badge"));
    Construct();
    ShowNotificator(_news);
}

GalleryTabs::GalleryTabs() = default;
GalleryTabs::~GalleryTabs() = default;

void GalleryTabs::OnStart() {
    // The tabs take their parts first, so that the controller's first selection reaches them.
    for (auto* tab : GetNode().GetComponentsInChildren<GalleryTab>()) tab->OnStart();
    _controller = std::make_unique<TabsController<GalleryPage>>(GetNode());
    _controller->CurrentTab().Subscribe(*this, [this](const GalleryPage& page) {
        if (_caption) _caption->SetText(boost::describe::enum_to_string(page, ""));
    });
    _controller->SelectFirstAvailableTab();
}

VELORIA_COMPONENT(GalleryTab);
VELORIA_COMPONENT(GalleryTabs);

}  // namespace veloria
