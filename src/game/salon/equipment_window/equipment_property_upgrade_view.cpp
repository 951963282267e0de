/*
 * Draws one property of an item and turns presses of its button into upgrades. OnCreate finds the
 * parts by name and hooks the button and the money event once; Setup then binds a property, and
 * Clear unbinds it. Refresh redraws the row from the property's current state and runs on changes
 * of level, multiplier or soft money. TryUpgrade buys one step and plays its sound, while the work
 * that can wait for the end of a press is in OnPressEnded.
 */
#include "game/salon/equipment_window/equipment_property_upgrade_view.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/long_press_button.h"
#include "game/hud/sound/sound_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment_window/equipment_info_view.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(EquipmentPropertyUpgradeView);

namespace {

using shop_parts::SetActive;

// Gives null both when no node has the name and when the node lacks the component, so a template
// may omit a part; the users of the parts check for that.
template <class T>
T* FindPart(engine::Node& root, std::string_view name) {
    engine::Node* node = root.FindDeep(name);
    return node ? node->GetComponent<T>() : nullptr;
}

// The search resumes after the inserted value, so a value that contains the tag itself is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

}  // namespace

// The tags are filled in order, so a "{1}" inside first is replaced by second too. "{0}: +{1}%"
// with "More" and "5" gives "More: +5%"; when second is left out, "{1}" becomes empty.
std::string FormatTwo(std::string format, const std::string& first, const std::string& second) {
    ReplaceAll(format, "{0}", first);
    ReplaceAll(format, "{1}", second);
    return format;
}

// Used for its side effect: it keeps the sprite lookup of the build context and returns false
// whatever the key. OnCreate sets the icon pictures only if this ran before it.
bool EquipmentPropertyUpgradeView::SetAttribute(std::string_view, std::string_view,
                                                engine::BuildContext& context, std::string&) {
    _sprites = context.lookup.sprite;
    return false;
}

void EquipmentPropertyUpgradeView::OnCreate() {
    engine::Node& node = GetNode();
    _propertyName = FindPart<engine::Label>(node, "Name");
    _level = FindPart<engine::Label>(node, "Level");
    _levelSlider = FindPart<engine::Image>(node, "LevelFill");
    _upgradeButton = FindPart<LongPressButton>(node, "UpgradeButton");
    // The container is the node of the button itself, so hiding it in Refresh hides the button as
    // well.
    _upgradeContainer = FindPart<engine::RectTransform>(node, "UpgradeButton");
    _upgradeCost = FindPart<engine::Label>(node, "Price");
    _upgradeInfo = FindPart<engine::Label>(node, "Info");
    _maxUpgraded = FindPart<engine::RectTransform>(node, "Max");
    // Each figure keeps its icon and tint wherever it is shown.
    const auto [tile, icon] = [this]() -> std::pair<const char*, const char*> {
        switch (_type) {
            case EquipmentPropertyType::CustomersFlow:
                return {"ui:card/tile_mint", "icons:customers"};
            case EquipmentPropertyType::Speed:
                return {"ui:card/tile_sky", "icons:stopwatch"};
            case EquipmentPropertyType::Tips:
                return {"ui:card/tile_pink", "icons:tips"};
            default:
                return {"ui:card/tile_gold", "icons:income"};
        }
    }();
    // Without a lookup, or when it has no such sprite, the image keeps the picture it already has.
    if (_sprites) {
        if (auto* image = FindPart<engine::Image>(node, "IconTile"); image && _sprites(tile))
            image->SetSprite(_sprites(tile));
        if (auto* image = FindPart<engine::Image>(node, "Icon"); image && _sprites(icon))
            image->SetSprite(_sprites(icon));
    }
    if (_upgradeButton) {
        _upgradeButton->OnPress([this] { TryUpgrade(); });
        _upgradeButton->OnRelease([this] { OnPressEnded(); });
    }
    // A new balance can change whether the next level is affordable. This subscription is not kept
    // in _subscriptions, so it outlasts Clear and has to skip a row that has no property or is
    // hidden.
    PlayerData::OnSoftMoneyUpdate().Subscribe(*this, [this](std::int64_t) {
        if (_property && GetNode().ActiveInHierarchy()) Refresh();
    });
}

void EquipmentPropertyUpgradeView::OnDestroy() { Clear(); }

EquipmentPropertyUpgradeView& EquipmentPropertyUpgradeView::Setup(IEquipmentProperty& property) {
    // Drops the previous property's subscriptions and any running hold, so neither carries over to
    // the new one. It also switches the node off, hence SetActive(true) comes after it.
    Clear();
    GetNode().SetActive(true);
    _property = &property;
    if (_propertyName) _propertyName->SetText(LocalizeNamed("property_", property.Type()));
    _subscriptions.push_back(
        property.AppliedMultiplier().SubscribeChanges(*this, [this](const float&) { Refresh(); }));
    // Setup makes no direct call to Refresh, so the first drawing of the row relies on Subscribe
    // reporting the current level.
    _subscriptions.push_back(
        property.Owner().Level().Subscribe(*this, [this](const std::int32_t&) { Refresh(); }));
    return *this;
}

void EquipmentPropertyUpgradeView::Clear() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    // The hold is cancelled while _property is still set, because OnPressEnded does nothing once
    // it is null.
    if (_property && _upgradeButton && _upgradeButton->IsPressed()) _upgradeButton->CancelTask();
    _property = nullptr;
    GetNode().SetActive(false);
}

// The slot is named after its property type, not after the item, so the ID stays the same from
// item to item.
std::string EquipmentPropertyUpgradeView::ID() const {
    return std::string(boost::describe::enum_to_string(_type, ""));
}

engine::RectTransform* EquipmentPropertyUpgradeView::MainButtonRT() const {
    return _upgradeButton ? _upgradeButton->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

void EquipmentPropertyUpgradeView::Refresh() {
    if (!_property) return;
    const std::int32_t level = _property->Level();
    const EquipmentPropertyUpgradeInfo info = _property->GetUpgradeInfo();
    if (_level)
        _level->SetText(Localize("LEVEL_SHORT") + " " +
                        GetShortNumber(static_cast<std::int64_t>(level), 1000));
    // A maximum of zero would divide by zero, so the bar is then left alone. Level 25 of 100 fills
    // 0.25, and a level above the maximum stays at 1.
    if (_levelSlider && _property->MaxLevel() > 0)
        _levelSlider->SetFillAmount(
            std::clamp(static_cast<float>(level) / static_cast<float>(_property->MaxLevel()), 0.0f, 1.0f));
    // Stops a hold as soon as the next step cannot be bought, for instance when the last level has
    // just been reached.
    if (info.Error != PropertyUpgradeError::None && _upgradeButton && _upgradeButton->IsPressed())
        _upgradeButton->CancelTask();
    // At the top level there is no next price or gain to show, so the method ends here. The other
    // branch sets the same three parts back, as a row can later be bound to a property below its
    // maximum.
    if (info.Error == PropertyUpgradeError::MaxLevelReached) {
        SetActive(_upgradeContainer, false);
        SetActive(_upgradeInfo, false);
        SetActive(_maxUpgraded, true);
        return;
    }
    SetActive(_upgradeContainer, true);
    SetActive(_upgradeInfo, true);
    SetActive(_maxUpgraded, false);
    // Any other error keeps the button in view but unusable; the price below is tinted by the same
    // test.
    if (_upgradeButton) _upgradeButton->SetUsable(info.Error == PropertyUpgradeError::None);
    if (_upgradeCost) {
        const std::string price = GetShortNumber(info.Cost, 1000);
        // A price the player cannot pay yet shows in alert red.
        _upgradeCost->SetMarkup(
            FormatTwo(_upgradeCostFormat, PriceText(price, info.Error == PropertyUpgradeError::None)));
    }
    if (_upgradeInfo) {
        // When the "increase" text is missing, "{0}" becomes empty and the rest of the format
        // still shows the gain.
        const std::string increase = HasLocalization("increase") ? Localize("increase") : std::string();
        _upgradeInfo->SetMarkup(
            FormatTwo(_upgradeInfoFormat, increase, _property->GetNextUpgradeValueString()));
    }
}

bool EquipmentPropertyUpgradeView::TryUpgrade() {
    if (!_property) return false;
    IEquipment& equipment = _property->Owner();
    // Read before the purchase, because the upgrade may move the item to its next iteration. Going
    // from 2 to 3 plays the iteration sound; staying at 2 plays the click, pitched from the level
    // bounds of the iteration.
    const std::int32_t iteration = equipment.ProgressIteration();
    if (!_property->TryUpgrade()) return false;
    if (equipment.ProgressIteration() > iteration) {
        SoundManager::Play(SoundSourceType::Sounds, _upgradeIterationSound, true, false);
    } else {
        SoundManager::SetPitch(SoundSourceType::LongTap,
                               UpgradeClickPitch(equipment.MinLevelRelativeToProgressIteration(),
                                                 equipment.MaxLevelRelativeToProgressIteration()));
        SoundManager::Play(SoundSourceType::LongTap, _upgradePropertySound, false, false);
    }
    return true;
}

// Income per minute is recalculated once when the press ends, not after each step of a hold. The
// LongTap source also gets its default settings back here, undoing the pitch that TryUpgrade set.
void EquipmentPropertyUpgradeView::OnPressEnded() {
    if (!_property) return;
    _salonContainer->RecalculateIncomePerMinute();
    SoundManager::SetDefaultSettings(SoundSourceType::LongTap);
}

}  // namespace veloria
