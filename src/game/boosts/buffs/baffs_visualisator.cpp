/*
 * Shows running buffs as pooled countdown slots and offered kinds as buttons in a row. Setup needs
 * both the container from Inject and the pool from OnCreate, which may come in either order, and
 * Bind runs once when both are there. From then on added buffs take a slot, and each container
 * tick refreshes the slots and returns the finished ones. Offer buttons keep no separate
 * bookkeeping: a button whose kind is None is free.
 */
#include "game/boosts/buffs/baffs_visualisator.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/bonus_hud_button.h"
#include "game/framework/helpers/time_texts.h"

#include <typeinfo>

namespace veloria {

VELORIA_COMPONENT(BaffSlot);
VELORIA_COMPONENT(BaffsVisualisator);
VELORIA_COMPONENT(ManagerBaffInfoSlot);

void ManagerBaffInfoSlot::SetText(std::string_view text) {
    // The text is kept even without a label, since AddTextPrefix builds on it. Prefixes stack in
    // front: adding A and then B to x gives "B A x".
    _text = text;
    if (_description) _description->SetMarkup(_text);
}

void ManagerBaffInfoSlot::AddTextPrefix(std::string_view prefix) {
    SetText(std::string(prefix) + " " + _text);
}

void ManagerBaffInfoSlot::SetColor(const engine::Color& color) {
    if (_background) _background->SetColor(color);
}

void BaffSlot::UpdateView(TimeSpan left, const engine::SpriteFrame* sprite) {
    // Without a sprite the image stays as it is and only the time changes.
    if (_mainImage && sprite) _mainImage->SetSprite(sprite);
    UpdateView(left);
}

void BaffSlot::UpdateView(TimeSpan left) {
    if (_counterText)
        _counterText->SetMarkup(TimeSpanToFormattedTime(left, {.show = false, .spriteIndex = 2}));
}

bool BaffsVisualisator::SetAttribute(std::string_view key, std::string_view value,
                                     engine::BuildContext& context, std::string& error) {
    if (key != "sprites") return false;
    return _sprites.Read(value, context, error);
}

void BaffsVisualisator::Inject(BaffsContainer& container) {
    _container = &container;
    // Before OnCreate there is no pool, and OnAddBaff would drop the buffs that are already
    // running, so binding waits.
    if (_created) Bind();
}

void BaffsVisualisator::OnCreate() {
    _created = true;
    // The typeid test compares the exact dynamic type, so classes derived from BonusHUDButton stay
    // out of the row; a dynamic_cast would let them in.
    if (_buttons) {
        // The timed button of a fixed kind is not an offer button, wherever it sits.
        for (BonusHUDButton* button : _buttons->GetNode().GetComponentsInChildren<BonusHUDButton>(true))
            if (typeid(*button) == typeid(BonusHUDButton)) _baffHUDButtons.push_back(button);
    }
    if (_slots) {
        auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
        // The factory gives null when the instantiator, the node or its BaffSlot is missing, which
        // is why OnAddBaff checks what it pops.
        _pool.emplace(_slots->GetNode(), [instantiator](engine::Node& parent) -> BaffSlot* {
            engine::Node* node = instantiator ? instantiator->Instantiate(kSlotTemplate, parent) : nullptr;
            return node ? node->GetComponent<BaffSlot>() : nullptr;
        });
    }
    RefreshButtons();
    Bind();
}

void BaffsVisualisator::Bind() {
    // A node that wakes before it is wired binds once the container arrives.
    if (_bound || !_container) return;
    // Guards against a second Inject, which would otherwise subscribe the handlers twice.
    _bound = true;
    _container->BaffAdded().Subscribe(*this,
                                      [this](const ActiveBaffs::Change& change) { OnAddBaff(change.key); });
    _container->OnTick.Subscribe(*this, [this] { OnTickBaff(); });
    // Buffs restored before the HUD woke get their slots too.
    for (const auto& [baff, left] : _container->Baffs()) OnAddBaff(baff);
}

BonusHUDButton* BaffsVisualisator::GetFreeHUDButton() const {
    for (BonusHUDButton* button : _baffHUDButtons)
        if (button->GetBaffType() == BaffType::None) return button;
    return nullptr;
}

bool BaffsVisualisator::TryAddBaffOfferToHUD(BaffType type, std::function<void(BaffType)> onRefuse) {
    // None is a request to tidy the row, not an offer, so it reports false even when a button is
    // free.
    if (type == BaffType::None) {
        RefreshButtons();
        return false;
    }
    BonusHUDButton* button = GetFreeHUDButton();
    if (!button) return false;
    button->Show(type, std::move(onRefuse));
    return true;
}

void BaffsVisualisator::RemoveBaffOfferFromHUD(BaffType type) {
    for (BonusHUDButton* button : _baffHUDButtons) {
        if (button->GetBaffType() != type) continue;
        button->Hide();
        return;
    }
}

void BaffsVisualisator::RefreshButtons() {
    for (BonusHUDButton* button : _baffHUDButtons)
        if (button->GetBaffType() == BaffType::None) button->Hide();
}

void BaffsVisualisator::OnAddBaff(const std::shared_ptr<Baff>& baff) {
    // The check for a known buff comes before Pop: emplace would not replace the existing entry,
    // and the popped slot would be tracked nowhere.
    if (!baff || !baff->ShowInHUD() || _usedSlots.contains(baff) || !_pool) return;
    BaffSlot* slot = _pool->Pop();
    if (!slot) return;
    slot->UpdateView(_container->GetTimeLeftForBaffType(baff->GetBaffType()),
                     _sprites.Find(baff->GetBaffType()));
    _usedSlots.emplace(baff, slot);
}

void BaffsVisualisator::OnTickBaff() {
    // Ended buffs are gathered first, because erasing from the map inside the loop over it would
    // invalidate the loop's iterator.
    std::vector<std::shared_ptr<Baff>> ended;
    for (const auto& [baff, slot] : _usedSlots) {
        const TimeSpan left = _container->GetTimeLeftForBaff(*baff);
        slot->UpdateView(left);
        if (left <= TimeSpan::zero()) ended.push_back(baff);
    }
    for (const auto& baff : ended) {
        // The slot goes back to the pool before the erase, which drops the map's pointer to it.
        _pool->Push(*_usedSlots.at(baff));
        _usedSlots.erase(baff);
    }
}

}  // namespace veloria
