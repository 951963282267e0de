/*
 * Fills the head of the equipment window for one item and keeps it current while the item is
 * upgraded. The info view picks a header kind from the item's id, hands each property row the
 * figure of its type, and follows the item's level to redraw the slider and the gap bonus. Rows
 * follow their own property and pulse on a change. The last bonus and item id are remembered
 * between refreshes, so that reaching a new gap can be told from switching to another item.
 */
#include "game/salon/equipment_window/equipment_info_view.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/decimal_text.h"
#include "game/framework/localization/localize.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(EquipmentPropertyView);
VELORIA_COMPONENT(EquipmentInfoView);

namespace {

using shop_parts::SetActive;

constexpr engine::Seconds kPulse{0.15f};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: std::tolower is undefined for a negative char other than EOF. Strings
        // of different length never compare equal.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string PropertyName(EquipmentPropertyType type) { return LocalizeNamed("property_", type); }

// An item's level counts from 0, like the player's; it reads "Lv. 1" for a new item, as on every other pill.
std::string LevelText(std::int32_t level) {
    return Localize("LEVEL_SHORT") + " " + std::to_string(level + 1);
}

void DisposeAll(std::vector<engine::Subscription>& subscriptions) {
    for (auto& subscription : subscriptions) subscription.Dispose();
    subscriptions.clear();
}

}  // namespace

// Any id other than the two named ones, an empty one included, counts as an ordinary workplace.
EquipmentHeaderKind HeaderKindOf(std::string_view equipmentId) {
    if (EqualsIgnoringCase(equipmentId, "Reception")) return EquipmentHeaderKind::Reception;
    if (EqualsIgnoringCase(equipmentId, "CashRegister")) return EquipmentHeaderKind::CashRegister;
    return EquipmentHeaderKind::Workplace;
}

// RefreshLevel() cuts the icon off this text by skipping the '>' and the space after it, so each
// variant has to keep that prefix shape.
std::string GapBonusText(EquipmentHeaderKind kind, float bonus) {
    switch (kind) {
        case EquipmentHeaderKind::Reception:
            return "<sprite=11> +" + FormatDecimal(bonus, 6);
        case EquipmentHeaderKind::CashRegister:
            return "<sprite=12> +" + FormatFixed(bonus, 1) + "%";
        case EquipmentHeaderKind::Workplace:
            break;
    }
    return "<sprite=1> x" + FormatFixed(bonus, 1);
}

// Halfway through a gap, level 5 of 10, the pitch is 1 + 0.5 * 5 / 10 = 1.25. The casts keep the
// division from truncating to 0.
float UpgradeClickPitch(std::int32_t levelInGap, std::int32_t gapEnd) {
    if (gapEnd <= 0) return 1;
    return 1 + 0.5f * static_cast<float>(levelInGap) / static_cast<float>(gapEnd);
}

void EquipmentPropertyView::OnCreate() {
    auto find = [this](std::string_view name) { return GetNode().FindDeep(name); };
    if (engine::Node* node = find("Name")) _name = node->GetComponent<engine::Label>();
    if (engine::Node* node = find("Value")) _value = node->GetComponent<engine::Label>();
    // The marker's transform and its text sit on the same node, which stays hidden until a
    // level-up animation plays.
    if (engine::Node* node = find("LevelUp")) {
        _levelUpMarker = node->GetComponent<engine::RectTransform>();
        _levelUpText = node->GetComponent<engine::Label>();
    }
    SetActive(_levelUpMarker, false);
}

// Remembering the value here makes the first pulse wait for a real change. Old subscriptions are
// dropped before new ones are added, so showing a row again does not refresh it twice per change.
// The row keeps a plain pointer, so the property has to live until Hide() or the next Show().
void EquipmentPropertyView::Show(IEquipmentProperty& property, bool canBeHandled) {
    GetNode().SetActive(true);
    _property = &property;
    _lastValue = property.Value();
    if (_name) _name->SetText(PropertyName(_type));
    DisposeAll(_disposables);
    if (_value) _value->SetMarkup(property.StringValue());
    if (!canBeHandled) return;
    _disposables.push_back(
        property.Owner().Level().SubscribeChanges(*this, [this](const std::int32_t&) { RefreshValue(); }));
    _disposables.push_back(
        property.AppliedMultiplier().SubscribeChanges(*this, [this](const float&) { RefreshValue(); }));
}

void EquipmentPropertyView::Hide() {
    DisposeAll(_disposables);
    _property = nullptr;
    GetNode().SetActive(false);
}

void EquipmentPropertyView::RefreshValue() {
    if (!_property || !_value) return;
    _value->SetMarkup(_property->StringValue());
    // The text is rewritten on every notification, but the pulse plays only when the number itself
    // moved; a level that leaves this figure alone stays still.
    if (std::abs(_property->Value() - _lastValue) < 1e-7f) return;
    _lastValue = _property->Value();
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& node = _value->GetNode();
    // A punch cut short can leave the label part-way scaled, so the scale is reset before the next
    // one starts from it.
    tweens.KillTarget(&node);
    node.SetLocalScale({1, 1});
    engine::tween::PunchScale(tweens, node, {0.1f, 0.1f}, kPulse + kPulse, 1);
}

// Restarts from the origin if a previous marker is still floating. The travel takes three times
// the given duration: 0.5 gives 1.5 seconds.
void EquipmentPropertyView::PlayLevelUpAnimation(const std::string& text, float duration, float offsetY) {
    if (!_levelUpMarker) return;
    engine::Node& marker = _levelUpMarker->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&marker);
    marker.SetActive(true);
    marker.SetLocalPosition({0, 0});
    if (_levelUpText) _levelUpText->SetMarkup(text);
    // The callback holds a Ref and tests it, since the marker's node may be gone by the time the
    // move ends.
    engine::tween::MoveLocal(tweens, marker, {0, offsetY}, engine::Seconds(duration * 3))
        .OnComplete([marker = engine::Ref<engine::Node>(&marker)] {
            if (marker) marker->SetActive(false);
        });
}

bool EquipmentInfoView::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                     std::string&) {
    // The item's picture comes from the scene's sprites.
    _sprites = context.lookup.sprite;
    return false;
}

// Has to run before ShowEquipment(), which uses both services without a null check.
void EquipmentInfoView::Inject(IFormulasService& formulas, ISalonContainer& salon) {
    _formulasService = &formulas;
    _salonContainer = &salon;
}

void EquipmentInfoView::OnCreate() {
    _properties = GetNode().GetComponentsInChildren<EquipmentPropertyView>(true);
}

// Null when the header has no row of that type; the first match wins.
EquipmentPropertyView* EquipmentInfoView::ViewOf(EquipmentPropertyType type) const {
    auto it = std::ranges::find_if(
        _properties, [type](const EquipmentPropertyView* view) { return view->Type() == type; });
    return it == _properties.end() ? nullptr : *it;
}

// The flag passed to the formulas is true only for ordinary workplaces, not for the reception or
// the register.
float EquipmentInfoView::GapBonus(IEquipment& equipment) const {
    return _formulasService->GetGapBonus(equipment,
                                         HeaderKindOf(equipment.ID()) == EquipmentHeaderKind::Workplace);
}

void EquipmentInfoView::ShowEquipment(IEquipment& equipment) {
    ShowPreview(equipment);
    SetActive(_gapIncreaseContainer, false);
    _levelSubscription.Dispose();
    // The callback captures the equipment by reference, so the item has to outlive this
    // subscription or be replaced by another ShowEquipment() call.
    _levelSubscription = equipment.Level().Subscribe(
        *this, [this, &equipment](const std::int32_t&) { RefreshLevel(equipment); });
    const EquipmentHeaderKind kind = HeaderKindOf(equipment.ID());
    for (EquipmentPropertyView* view : _properties) {
        if (view->Type() == EquipmentPropertyType::Tips && kind != EquipmentHeaderKind::CashRegister) {
            // Every workplace shows the register's tips as they stand; the reception shows none.
            IEquipment* cashRegister =
                kind == EquipmentHeaderKind::Workplace
                    ? _salonContainer->GetEquipment([](const IEquipment& e) {
                          return HeaderKindOf(e.ID()) == EquipmentHeaderKind::CashRegister;
                      })
                    : nullptr;
            IEquipmentProperty* tips =
                cashRegister ? cashRegister->GetProperty(EquipmentPropertyType::Tips) : nullptr;
            if (tips) {
                // Shown without following changes, as the figure belongs to the register and not
                // to the item being upgraded. The borrowed row goes last, while the register's own
                // tips row goes first.
                view->Show(*tips, false);
                view->GetNode().SetAsLastSibling();
            } else {
                view->Hide();
            }
            continue;
        }
        if (IEquipmentProperty* property = equipment.GetProperty(view->Type())) {
            view->Show(*property, true);
            if (view->Type() == EquipmentPropertyType::Tips) view->GetNode().SetSiblingIndex(0);
        } else {
            view->Hide();
        }
    }
}

void EquipmentInfoView::ShowPreview(IEquipment& equipment) {
    if (_gapIncrease)
        _gapIncrease->SetMarkup(GapBonusText(HeaderKindOf(equipment.ID()), GapBonus(equipment)));
    if (_name) _name->SetText(Localize(equipment.ID()));
    if (_equipmentPreview && _sprites) {
        const std::string sprite = equipment.Sprite();
        // An empty name is not looked up, and the image is touched only when a frame is found.
        if (const engine::SpriteFrame* frame = sprite.empty() ? nullptr : _sprites(sprite))
            _equipmentPreview->SetSprite(frame);
    }
}

void EquipmentInfoView::RefreshLevel(IEquipment& equipment) {
    const EquipmentHeaderKind kind = HeaderKindOf(equipment.ID());
    const float bonus = GapBonus(equipment);
    const std::int32_t level = equipment.Level().Value();
    // At the top level there is no further gap, so the bar is full, the bonus is hidden and no
    // animation plays.
    if (level >= equipment.MaxLevel()) {
        if (_currentLevel) _currentLevel->SetText("MAX");
        if (_levelSlider) _levelSlider->SetFillAmount(1);
        if (_nextIterationLevel) _nextIterationLevel->SetText(LevelText(equipment.MaxLevel()));
        SetActive(_gapIncreaseContainer, false);
        return;
    }
    SetActive(_gapIncreaseContainer, true);
    // The id check keeps a mere switch of items from looking like a reached gap.
    if (bonus != _lastValue && _lastEquipment == equipment.ID()) {
        // The shown item has reached a new gap: its bonus floats up over the figure it raises.
        const EquipmentPropertyType raised =
            kind == EquipmentHeaderKind::Reception      ? EquipmentPropertyType::CustomersFlow
            : kind == EquipmentHeaderKind::CashRegister ? EquipmentPropertyType::Tips
                                                        : EquipmentPropertyType::Income;
        // The header shows the next gap's bonus, so the one just earned is the remembered value,
        // read before it is overwritten below. If a workplace goes from 1.3 to 1.5, "x1.3" floats
        // up over the income row.
        std::string floating = GapBonusText(kind, _lastValue);
        floating = floating.substr(floating.find('>') + 2);
        if (EquipmentPropertyView* view = ViewOf(raised)) view->PlayLevelUpAnimation(floating, 0.5f, 30);
        if (_gapIncreaseContainer) {
            auto& tweens = GetRuntime().GetTweens();
            tweens.KillTarget(&_gapIncreaseContainer->GetNode());
            engine::tween::PunchScale(tweens, _gapIncreaseContainer->GetNode(), {0.2f, 0.2f},
                                      engine::Seconds(0.35f), 1);
        }
    }
    if (_gapIncrease) _gapIncrease->SetMarkup(GapBonusText(kind, bonus));
    _lastValue = bonus;
    const std::int32_t from = equipment.MinLevelRelativeToProgressIteration();
    const std::int32_t to = equipment.MaxLevelRelativeToProgressIteration();
    if (_currentLevel) _currentLevel->SetText(LevelText(level));
    if (_nextIterationLevel) _nextIterationLevel->SetText(LevelText(to));
    if (_levelSlider)
        _levelSlider->SetFillAmount(
            to > from
                ? std::clamp(static_cast<float>(level - from) / static_cast<float>(to - from), 0.0f, 1.0f)
                : 1.0f);
    _lastEquipment = equipment.ID();
}

}  // namespace veloria
