/*
 * Shows the looks of an item as cards and carries out what the player does with them. The tab
 * hands its cells the looks in order, together with its _selectedSkin property and two callbacks.
 * A tap on a card goes through Select, which changes _selectedSkin, and the cards listening to it
 * move the frame. The action button goes through Act, which pays if needed and changes the current
 * skin, and the cards follow that through their own subscriptions. Both classes must be cleared
 * before they are bound to another item.
 */
#include "game/salon/equipment_window/equipment_skins_tab.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <string>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(EquipmentSkinUI);
VELORIA_COMPONENT(EquipmentSkinsTab);

namespace {

using shop_parts::SetActive;

// Compares ids, not addresses, so another object with the same id counts as owned.
bool Owns(const ISkinsController& skins, const ISkin& skin) {
    const auto& owned = skins.AvailableSkins();
    return std::any_of(owned.begin(), owned.end(), [&](const ISkin* o) { return o->Id() == skin.Id(); });
}

}  // namespace

bool EquipmentSkinUI::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                   std::string&) {
    // The looks' pictures come from the scene's sprites.
    _sprites = context.lookup.sprite;
    return false;
}

void EquipmentSkinUI::OnCreate() {
    _button = GetNode().GetComponent<engine::Button>();
    // The click handlers are set once and outlast Clear, so they check for a look and a callback;
    // a cleared card ignores the tap.
    if (_button)
        _button->Clicked.Subscribe(*this, [this] {
            if (_skin && _onSelect) _onSelect(*_skin);
        });
    if (_actionButton)
        _actionButton->Clicked.Subscribe(*this, [this] {
            if (!_skin || !_onAction) return;
            _onAction(*_skin);
            // After a purchase the card turns from its price to "select"; after a failed one the
            // price is simply written again.
            UpdateAvailability();
        });
}

// Null means no lookup, an empty name or an unknown sprite; the callers then leave the image as it
// is.
const engine::SpriteFrame* EquipmentSkinUI::Sprite(const std::string& name) const {
    return _sprites && !name.empty() ? _sprites(name) : nullptr;
}

void EquipmentSkinUI::Show(IEquipment& equipment, ISkin& skin,
                           const engine::ReadOnlyProperty<SkinType>& selected, SkinAction onSelect,
                           SkinAction onAction) {
    Clear();
    GetNode().SetActive(true);
    _equipment = &equipment;
    _skin = &skin;
    _onSelect = std::move(onSelect);
    _onAction = std::move(onAction);
    if (_button) _button->SetInteractable(true);
    // Both parts are set here and in ShowSoon, because the same cell may hold a look for one item
    // and be empty for the next.
    SetActive(_exists, true);
    SetActive(_soon, false);
    if (_preview)
        if (const engine::SpriteFrame* frame = Sprite(skin.Preview())) _preview->SetSprite(frame);
    if (_name) _name->SetText(LocalizeNamed("skin_", skin.Type()));
    const SkinType type = skin.Type();
    // A new look is badged the first time its card shows; choosing the card takes the badge off.
    const ISkinsController& skins = equipment.Skins();
    const bool badges = _notifications->AreSkinNotificationsEnabled();
    // The badge needs a look that is neither the default, nor owned, nor seen before. This test
    // must come before MarkAsSeen, or the badge would never appear. While notifications are off
    // nothing is marked, so the look still counts as new later.
    SetActive(_notificator, badges && &skin != skins.DefaultSkin() && !Owns(skins, skin) &&
                                !_notifications->IsSeen(skin.FullId()));
    if (badges) _notifications->MarkAsSeen(skin.FullId());
    // Choosing another card takes the frame and actions off this one, but does not bring its badge
    // back.
    _subscriptions.push_back(selected.Subscribe(*this, [this, type](const SkinType& chosen) {
        SetActive(_frame, chosen == type);
        SetActive(_actionsBlock, chosen == type);
        if (chosen == type) SetActive(_notificator, false);
    }));
    // The look in use shows the current button in place of the action button. With no current
    // skin, the card keeps its action button.
    _subscriptions.push_back(equipment.Skins().CurrentSkin().Subscribe(*this, [this](ISkin* const& current) {
        const bool isCurrent = current && _skin && current->Id() == _skin->Id();
        SetActive(_currentMark, isCurrent);
        SetActive(_currentButton, isCurrent);
        SetActive(_actionButton, !isCurrent);
    }));
    UpdateAvailability();
}

// Reads ownership afresh on each call. For an unowned look that costs 50, both the cost label and
// the button carry the 50, and the button adds the "buy" text.
void EquipmentSkinUI::UpdateAvailability() {
    if (!_equipment || !_skin) return;
    if (Owns(_equipment->Skins(), *_skin)) {
        SetActive(_cost, false);
        if (_actionButtonText) _actionButtonText->SetText(Localize("select"));
        return;
    }
    const std::string price = std::to_string(_equipment->GetSkinCost(*_skin));
    SetActive(_cost, true);
    if (_cost) _cost->SetMarkup("<sprite=0> " + price);
    if (_actionButtonText) _actionButtonText->SetMarkup("<sprite=0>" + price + " " + Localize("buy"));
}

// The card gets no look, callbacks or subscriptions, so its ID() is empty and the tab leaves it
// out of Slots().
void EquipmentSkinUI::ShowSoon(const ISkin* defaultSkin) {
    Clear();
    GetNode().SetActive(true);
    if (_button) _button->SetInteractable(false);
    SetActive(_exists, false);
    SetActive(_soon, true);
    if (_previewSoon && defaultSkin)
        if (const engine::SpriteFrame* frame = Sprite(defaultSkin->Preview())) _previewSoon->SetSprite(frame);
}

// The node stays active; hiding the cards is left to the tab, which switches its own node off.
void EquipmentSkinUI::Clear() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    _equipment = nullptr;
    _skin = nullptr;
    _onSelect = {};
    _onAction = {};
    SetActive(_frame, false);
    SetActive(_actionsBlock, false);
    SetActive(_notificator, false);
}

std::string EquipmentSkinUI::ID() const { return _skin ? _skin->Id() : std::string(); }

// The whole card is the main button of the slot, not the action button on it.
engine::RectTransform* EquipmentSkinUI::MainButtonRT() const {
    return GetNode().GetComponent<engine::RectTransform>();
}

void EquipmentSkinsTab::OnCreate() {
    engine::Node& root = _grid ? _grid->GetNode() : GetNode();
    _cells = root.GetComponentsInChildren<EquipmentSkinUI>(true);
}

std::vector<IEquipmentInfoSlot*> EquipmentSkinsTab::Slots() const { return {_skins.begin(), _skins.end()}; }

// Availability is checked before View() is called. The result is null as well when the view is not
// an EquipmentView or has no visualizer, and callers then skip the preview.
EquipmentVisualizer* EquipmentSkinsTab::Visualizer() const {
    if (!_equipment || !_equipment->IsAvailable()) return nullptr;
    auto* view = dynamic_cast<EquipmentView*>(&_equipment->View());
    return view ? view->GetNode().GetComponent<EquipmentVisualizer>() : nullptr;
}

void EquipmentSkinsTab::ShowEquipment(IEquipment& equipment) {
    GetNode().SetActive(true);
    // Clear has to run while _equipment still points to the previous item, as it takes the preview
    // off that item. It also ends the cards' subscriptions, so the reset of _selectedSkin below
    // reaches no old card.
    Clear();
    _equipment = &equipment;
    _selectedSkin.Set(SkinType::None);
    ISkinsController& skins = equipment.Skins();
    const auto& all = skins.AllSkins();
    const ISkin* firstOwned = skins.DefaultSkin();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        EquipmentSkinUI& card = *_cells[i];
        // With 4 looks and 6 cells, cells 0 to 3 show looks, and cells 4 and 5 show the default
        // look as "soon". Looks beyond the number of cells are not shown.
        if (i < all.size()) {
            card.Show(
                equipment, *all[i], _selectedSkin, [this](ISkin& skin) { Select(skin); },
                [this](ISkin& skin) { Act(skin); });
            _skins.push_back(&card);
        } else {
            card.ShowSoon(firstOwned);
        }
    }
}

// This only previews: the current skin and the player's gems stay untouched until Act.
void EquipmentSkinsTab::Select(ISkin& skin) {
    _selectedSkin.Set(skin.Type());
    if (EquipmentVisualizer* visualizer = Visualizer()) visualizer->PreviewSkin(&skin);
}

void EquipmentSkinsTab::Act(ISkin& skin) {
    if (!_equipment) return;
    ISkinsController& skins = _equipment->Skins();
    // An owned look skips the payment and is put on directly. An unowned one is paid for first,
    // then added to the owned looks, then put on; a failed payment leaves before either change.
    if (!Owns(skins, skin)) {
        if (!PlayerData::TryPurchaseByHard(_equipment->GetSkinCost(skin), "skins_tab", skin.Id(), false,
                                           false, _equipmentInfoWindow)) {
            // The skin and its item travel with the failure, so that an offer can sell this very skin.
            EventsHolder<OnFailedPurchase>::Invoke(
                {.CurrencyType = CurrencyType::Hard,
                 .PreviousWindow = _equipmentInfoWindow,
                 .AdditionalArgument = std::pair<std::string, std::string>(skin.Id(), _equipment->ID())});
            return;
        }
        skins.SetSkinAsAvailable(skin.Id());
    }
    skins.SetCurrentSkin(skin.Id());
}

void EquipmentSkinsTab::Clear() {
    // Must come before _equipment is reset, since Visualizer() finds the item through it.
    // Otherwise a look that was merely previewed would stay on the item in the salon.
    if (EquipmentVisualizer* visualizer = Visualizer()) visualizer->ClearSkinPreview();
    // Goes through _cells rather than _skins, so the "soon" cards are reset too.
    for (EquipmentSkinUI* card : _cells) card->Clear();
    _skins.clear();
    _equipment = nullptr;
}

void EquipmentSkinsTab::Hide() {
    Clear();
    GetNode().SetActive(false);
}

}  // namespace veloria
