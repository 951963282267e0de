/*
 * Builds a working tab bar from templates and switches pages with it. Each tab finds its parts by
 * node name and fills in caption, icon and badge. The bar starts its tabs, creates a controller
 * over them and listens to its current tab, showing one page and hiding the others at each change.
 * The order in the bar's start matters, since the first selection must find constructed tabs and a
 * subscribed listener.
 */
#include "game/framework/widgets/gallery_tab.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/widgets/tabs_controller.h"

#include <boost/describe/enum_to_string.hpp>

namespace veloria {

void GalleryTab::ShowNotificator(bool isAvailable) {
    if (Notificator()) Notificator()->SetActive(isAvailable);
}

void GalleryTab::OnStart() {
    // GalleryTabs calls this directly, ahead of the tab's regular start, so the flag makes the
    // second call do nothing.
    if (_constructed) return;
    _constructed = true;
    // The parts are children by name, as the tab template lays them out.
    SetParts(GetNode().FindDeep("Selected"), GetNode().FindDeep("Unselected"), GetNode().FindDeep("Lock"),
             GetNode().FindDeep("Badge"));
    // Runs after SetParts, so the parts are in place when the tab is constructed.
    Construct();
    for (const char* name : {"SelectedCaption", "UnselectedCaption"}) {
        if (engine::Node* node = GetNode().FindDeep(name); node && !_caption.empty()) {
            if (auto* label = node->GetComponent<engine::Label>()) label->SetText(_caption);
        }
    }
    for (const char* name : {"SelectedIcon", "UnselectedIcon"}) {
        if (engine::Node* node = GetNode().FindDeep(name); node && _icon) {
            if (auto* image = node->GetComponent<engine::Image>()) image->SetSprite(_icon);
        }
    }
    if (engine::Node* count = GetNode().FindDeep("BadgeCount")) {
        if (auto* label = count->GetComponent<engine::Label>()) label->SetText(std::to_string(_news));
    }
    // The badge shows only for a positive count; at zero its label is still written.
    ShowNotificator(_news > 0);
}

// Reports an unknown key by false alone, and a missing sprite by false plus an error text.
bool GalleryTab::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                              std::string& error) {
    if (key != "icon") return false;
    _icon = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    if (!_icon) error = "no sprite \"" + std::string(value) + "\"";
    return _icon != nullptr;
}

// Constructor and destructor are defined here, where TabsController is a complete type, as
// destroying _controller requires.
GalleryTabs::GalleryTabs() = default;
GalleryTabs::~GalleryTabs() = default;

void GalleryTabs::OnStart() {
    // The tabs take their parts first, so that the controller's first selection reaches them.
    for (auto* tab : GetNode().GetComponentsInChildren<GalleryTab>()) tab->OnStart();
    _controller = std::make_unique<TabsController<GalleryPage>>(GetNode());
    _controller->CurrentTab().Subscribe(*this, [this](const GalleryPage& page) {
        if (_caption) _caption->SetText(boost::describe::enum_to_string(page, ""));
        ShowPage(page);
    });
    // Comes after Subscribe, so the listener hears this selection and opens the first page.
    _controller->SelectFirstAvailableTab();
}

void GalleryTabs::ShowPage(GalleryPage page) {
    // Searches from the canvas, since the pages needn't lie below the tab bar's node.
    auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    for (std::size_t i = 0; i < _pageNames.size(); ++i) {
        if (engine::Node* node = canvas->GetNode().FindDeep(_pageNames[i])) {
            // Page values count from 1 and list positions from 0: page 2 activates the name at
            // index 1 and deactivates the rest. Names without a node are skipped.
            node->SetActive(static_cast<int>(i) + 1 == static_cast<int>(page));
        }
    }
}

bool GalleryTabs::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                               std::string&) {
    if (key != "pages") return false;
    std::string_view rest = value;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Position ties a name to its page, so empty entries are kept: "A,,B" leaves B at index 2.
        // Blanks are not trimmed, so "A, B" would look for " B". A trailing comma adds nothing.
        _pageNames.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return true;
}

VELORIA_COMPONENT(GalleryTab);
VELORIA_COMPONENT(GalleryTabs);

}  // namespace veloria
