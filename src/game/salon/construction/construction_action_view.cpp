/*
 * Fills the construction window's action tiles and its row of action buttons. Init binds a tile to
 * an action and then follows the service's current action; a press only reports the action to the
 * service, and the border moves when the service publishes the change. A button shows itself when
 * it is given its own type, prices a purchase against the player's money and swaps its face when
 * the money falls short.
 */
#include "game/salon/construction/construction_action_view.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/salon/construction/construction_actions.h"
#include "game/salon/construction/i_construction_service.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(ConstructionActionView);
VELORIA_COMPONENT(ConstructionActionButton);

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Only the id is raised to capitals, so the part must be passed in capitals or it cannot match its
// letters.
bool Contains(std::string_view id, std::string_view part) {
    return Upper(id).find(part) != std::string::npos;
}

void SetActive(engine::Image* image, bool active) {
    if (image) image->GetNode().SetActive(active);
}

/// The picture of what the action gives: the item, the area's picture or the look's preview.
std::string SpriteOf(ConstructionAction& action) {
    // An equipment action on an empty slot has no item and falls through to the checks below. A
    // purchase of an item is answered here, before the buy branch is reached.
    if (auto* equipment = dynamic_cast<IEquipmentAction*>(&action); equipment && equipment->Equipment())
        return equipment->Equipment()->Sprite();
    if (auto* buy = dynamic_cast<IBuyConstructionAction*>(&action)) return buy->Buyable().Sprite();
    return {};
}

}  // namespace

void ConstructionActionView::OnCreate() {
    if (_backgroundButton) _backgroundButton->Clicked.Subscribe(*this, [this] { OnPressed(); });
}

std::string ConstructionActionView::Label(const ConstructionAction& action,
                                          const std::function<std::string(std::string_view)>& text) {
    const std::string id = action.InteractionTargetId();
    if (dynamic_cast<const AreaPartSkinAction*>(&action)) {
        // The tests run in this order, so an id holding both DEFAULT and PREMIUM is labelled as
        // the default look. An id that matches none gives a single space.
        const char* key = Contains(id, "DEFAULT")   ? "SKIN_DEFAULT"
                          : Contains(id, "PREMIUM") ? "SKIN_PREMIUM"
                          : Contains(id, "POMELLA") ? "SKIN_POMELLA"
                                                    : nullptr;
        return key ? text(key) + " " : std::string(" ");
    }
    // The text key is the id up to its first underscore, in capitals: "chair_02_whitegold" looks
    // up "CHAIR" and then gets the white gold postfix. Without an underscore, find returns npos
    // and the whole id becomes the key.
    const std::string base = text(Upper(std::string_view(id).substr(0, id.find('_'))));
    if (Contains(id, "WHITEGOLD")) return base + " " + text("SKIN_POSTFIX_WHITEGOLD");
    if (Contains(id, "POMELLA")) return base + " " + text("SKIN_POSTFIX_POMELLA");
    return base + " ";
}

void ConstructionActionView::Init(ConstructionAction& action, IConstructionService& service,
                                  const ConstructionLookups& lookups, INotificationsObserver* notifications) {
    _action = &action;
    _service = &service;
    if (_image) {
        const std::string name = SpriteOf(action);
        const engine::SpriteFrame* sprite = name.empty() || !lookups.sprite ? nullptr : lookups.sprite(name);
        _image->SetSprite(sprite);
        // With no sprite the image is switched off, so a reused tile does not keep showing the
        // previous action's picture.
        _image->SetEnabled(sprite != nullptr);
        if (sprite) {
            // Fit the picture inside the square, keeping its shape.
            const engine::Vec2 size = sprite->size;
            // Raising each side to at least 1 keeps the divisions below valid for a sprite of zero
            // size.
            const float w = std::max(size.x, 1.f), h = std::max(size.y, 1.f);
            // The longer side becomes 230 and the other follows: 400 by 200 gives 230 by 115, and
            // 100 by 200 gives 115 by 230. Smaller pictures are enlarged as well.
            const engine::Vec2 fitted = w > h ? engine::Vec2{kImageSize, kImageSize * h / w}
                                              : engine::Vec2{kImageSize * w / h, kImageSize};
            if (auto* rect = _image->GetNode().GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(fitted);
        }
    }
    // Only items carry the news badge, shown once: the tile that shows it has shown the item.
    auto* equipment = dynamic_cast<IEquipmentAction*>(&action);
    const IEquipment* item = equipment ? equipment->Equipment() : nullptr;
    // The unseen state has to be read before the item is marked as seen on the next line, or the
    // badge would have nothing to show.
    SetActive(_notification, notifications && item && notifications->IsUnseen(item->ID()));
    if (notifications && item) notifications->MarkAsSeen(item->ID(), true);
    if (_text && lookups.text) _text->SetText(Label(action, lookups.text));
    // Init may run again on the same tile, so the earlier subscription ends before a new one
    // replaces it.
    _following.Dispose();
    _following = service.CurrentAction().Subscribe(
        *this, [this](ConstructionAction* const& current) { ShowSelection(current); });
}

void ConstructionActionView::ShowSelection(const ConstructionAction* current) {
    // Without the check on _action, a cleared tile would match a null current action and light its
    // border.
    SetActive(_selectionBorder, _action && current == _action);
    SetActive(_currentMarker, _action && _action->IsCurrent());
}

void ConstructionActionView::Clear() {
    // Ending the subscription stops later selection changes from reaching this tile. _service
    // stays set, which is why OnPressed tests _action as well.
    _following.Dispose();
    _action = nullptr;
}

bool ConstructionActionView::HasNotification() const {
    return _notification && _notification->GetNode().ActiveSelf();
}

void ConstructionActionView::OnPressed() {
    SetActive(_notification, false);
    if (_service && _action) _service->SetCurrentAction(_action);
}

bool ConstructionActionButton::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                            std::string&) {
    // Every attribute is a plain field; the scene's sprites are what this hook keeps.
    _sprites = context.lookup.sprite;
    return false;
}

void ConstructionActionButton::OnCreate() {
    // Keeps the normal face so that ShowAffordable can put it back after the disabled one.
    if (auto* face = GetNode().GetComponent<engine::Image>()) _face = face->Sprite();
}

void ConstructionActionButton::ShowAffordable(bool affordable) {
    if (auto* face = GetNode().GetComponent<engine::Image>()) {
        const engine::SpriteFrame* disabled = _sprites ? _sprites(_disabledSprite) : nullptr;
        // If the disabled sprite cannot be found, the normal face stays even when the price is too
        // high.
        face->SetSprite(affordable || !disabled ? _face : disabled);
    }
}

void ConstructionActionButton::SetCallback(std::function<void(ConstructionActionType)> callback) {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) return;
    // Dropping the old subscription makes a second call replace the callback; otherwise one click
    // would run both.
    _clicked.Dispose();
    _clicked = button->Clicked.Subscribe(*this, [this, callback = std::move(callback)] { callback(_type); });
}

void ConstructionActionButton::Init(ConstructionAction* action, ConstructionActionType type) {
    // The window offers a type and each button compares it with its own, so a null action or a
    // foreign type hides the button.
    if (!action || type != _type) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    auto* buy = dynamic_cast<IBuyConstructionAction*>(action);
    // An action that is not a purchase, such as placing or removing, needs no price and is
    // finished once the button is visible.
    if (!buy || !_price) return;
    IBuyable& buyable = buy->Buyable();
    switch (type) {
        case ConstructionActionType::Apply:
            _price->SetMarkup(Localize("FREE"));
            break;
        case ConstructionActionType::BuyHard:
            // Gem prices exist only on buyables that also implement IHardBuyable; for others the
            // button is hidden again after being shown above.
            if (auto* hard = dynamic_cast<IHardBuyable*>(&buyable)) {
                const bool affordable = PlayerData::HardMoney() >= hard->HardCost();
                _price->SetMarkup("<sprite=0> " + PriceText(std::to_string(hard->HardCost()), affordable));
                ShowAffordable(affordable);
            } else {
                GetNode().SetActive(false);
            }
            break;
        // The sign of the cost picks the case: 0 is free, 150 is a price checked against the
        // player's coins, and a negative cost hides the button.
        case ConstructionActionType::BuySoft: {
            const std::int64_t cost = buyable.Cost();
            if (cost == 0) {
                _price->SetMarkup(Localize("FREE"));
                // The same button serves one action after another, so a free one must restore the
                // face that an unaffordable one may have left disabled.
                ShowAffordable(true);
            } else if (cost > 0) {
                const bool affordable = PlayerData::SoftMoney() >= cost;
                _price->SetMarkup("<sprite=1> " + PriceText(buyable.CostString(), affordable));
                ShowAffordable(affordable);
            } else {
                GetNode().SetActive(false);
            }
            break;
        }
        default:
            GetNode().SetActive(false);
            break;
    }
}

}  // namespace veloria
