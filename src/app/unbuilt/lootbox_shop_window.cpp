/*
 * Runs the shop window over the lootbox slots found among its child nodes, and moves their
 * cooldowns to and from the save. The slots are collected anew for each operation, so the window
 * holds no list that could go stale. Saved entries are matched to slots by product.
 */
#include "app/unbuilt/lootbox_shop_window.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/startup/save/serialized_shop.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ShopWindow);

void ShopWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    // The window starts out undrawn until it is opened.
    if (_canvas) _canvas->SetEnabled(false);
}

std::vector<LootboxShopSlot*> ShopWindow::Slots() const {
    return GetNode().GetComponentsInChildren<LootboxShopSlot>(true);
}

BaseWindow* ShopWindow::Open(std::string source) {
    // When the gates refuse, the caller gets null and the slots are not refreshed.
    if (!OpenThroughGates(std::move(source))) return nullptr;
    for (LootboxShopSlot* slot : Slots()) slot->UpdateView();
    return this;
}

void ShopWindow::Hide() {
    // Hiding twice does nothing the second time.
    if (IsHidden()) return;
    DefaultHide();
    FullscreenWindow::Hide();
}

LootboxShopSlot* ShopWindow::TryToGetLootBoxSlotByType(LootBoxType type) {
    for (LootboxShopSlot* slot : Slots()) {
        if (slot->GetLootBoxType() == type) return slot;
    }
    return nullptr;
}

void ShopWindow::WriteTo(SerializableShopData& shop) const {
    for (const LootboxShopSlot* slot : Slots()) {
        // Paid slots are not written.
        if (!slot->IsFree()) continue;
        auto it =
            std::ranges::find(shop.SerializedSlots, slot->Product(), &SerializableShopSlotData::Product);
        // A product new to the save gets an entry first. The iterator is taken from insert, since
        // growing the list can invalidate older ones; entries of other products stay as they are.
        if (it == shop.SerializedSlots.end())
            it = shop.SerializedSlots.insert(shop.SerializedSlots.end(), {slot->Product(), 0});
        it->AdCoolDownExpiresAt = slot->CoolDownExpiresAt();
    }
}

void ShopWindow::ReadFrom(const SerializableShopData& shop) {
    for (LootboxShopSlot* slot : Slots()) {
        const auto it =
            std::ranges::find(shop.SerializedSlots, slot->Product(), &SerializableShopSlotData::Product);
        // A slot without an entry is set to 0, so loading another save clears an earlier cooldown.
        // Unlike writing, this covers paid slots too.
        slot->SetCoolDownExpiresAt(it == shop.SerializedSlots.end() ? 0 : it->AdCoolDownExpiresAt);
    }
}

}  // namespace veloria
