/*
 * Fills the equipment window's influencers tab in three layers: slot views, a container that holds
 * the selected slot, and a strip of cards the tab borrows from a pool. ShowEquipment drives the
 * whole fill, slots first and cards after. Pressing an open slot changes the container's
 * selected-slot property and then raises an event: the tab reframes its cards on the first and
 * scrolls to the occupant's card on the second. Seating and unseating go through the influencers
 * service, and the slot views follow its per-slot property instead of being told by the tab.
 * Disabling a layer resets it, so stale subscriptions and cards do not linger between items.
 */
#include "game/boosts/influencers/ui/equipment_influencers_tab.h"

#include "engine/core/lifetime.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencer_popups.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework/localization/localize.h"
#include "game/framework/pools/children_pool.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/windows/button_action.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment_window/equipment_info_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(EquipmentInfluencerSlotView);
VELORIA_COMPONENT(EquipmentInfluencersSlotsContainer);
VELORIA_COMPONENT(EquipmentInfluencersTab);

namespace {

constexpr std::string_view kCardTemplate = "ui/influencers/influencer_strip_card";

// Accepts null so that callers can pass optional parts of the layout without a check of their own.
void SetActive(engine::RectTransform* rect, bool active) {
    if (rect) rect->GetNode().SetActive(active);
}

}  // namespace

// ---- one slot

void EquipmentInfluencerSlotView::OnCreate() {
    // Keeps the unselected size before any selection enlarges the view; SetSelected(false) goes
    // back to it.
    if (auto* rect = GetNode().GetComponent<engine::RectTransform>()) _originalSize = rect->SizeDelta();
    // Subscribed once for the component's life. The handler reads _onPressed at click time, so
    // Setup can swap the action without subscribing again, and a click after Reset does nothing.
    if (_button)
        _button->Clicked.Subscribe(*this, [this] {
            if (_onPressed) _onPressed();
        });
    if (_influencerView) _influencerView->DontResetOnDisable();
}

void EquipmentInfluencerSlotView::OnDisable() { Reset(); }

// Ends the subscriptions before the slot pointer is cleared, so the slot's callbacks stop with the
// slot they were made for.
void EquipmentInfluencerSlotView::Reset() {
    if (_influencerView) _influencerView->GetNode().SetActive(false);
    _disposables.reset();
    _slot = nullptr;
    _onPressed = nullptr;
}

// Starts from Reset because the container reuses views: without it the previous slot's callbacks
// would keep writing to this one. The slot is kept by address, so it must stay in place until the
// next Reset.
EquipmentInfluencerSlotView& EquipmentInfluencerSlotView::Setup(
    EquipmentInfluencerSlot& slot, const engine::ReadOnlyProperty<EquipmentSlotData>& selectedSlot,
    std::function<void()> onPressed) {
    Reset();
    _slot = &slot;
    _onPressed = std::move(onPressed);
    _disposables = std::make_unique<engine::Lifetime>();
    UpdateBuyButton();
    // A purchase flips availability while the view is on screen. A slot that has just opened has
    // nobody in it, so the view goes straight from the price to the "assign" state.
    slot.IsAvailable().SubscribeChanges(*_disposables, [this](const bool& available) {
        UpdateBuyButton();
        if (available) ShowOccupant(nullptr);
    });
    _influencersService->GetInfluencerAssignedToSlot(slot.Data())
        .Subscribe(*_disposables, [this](IInfluencer* const& occupant) { ShowOccupant(occupant); });
    // Slot numbers start at 1 and sibling positions at 0: slot 1 goes to position 0, slot 3 to
    // position 2. The max keeps slot 0 at position 0; a negative number would turn into a huge
    // std::size_t.
    GetNode().SetSiblingIndex(static_cast<std::size_t>(std::max(0, slot.Data().SlotIndex - 1)));
    // Every view listens to the same shared property and compares it with its own slot, so a
    // change of selection unmarks the old view and marks the new one without either knowing the
    // other.
    selectedSlot.Subscribe(*_disposables, [this](const EquipmentSlotData& selected) {
        SetSelected(_slot && selected == _slot->Data());
    });
    return *this;
}

// With no slot set, locked is false and the purchase button stays hidden.
void EquipmentInfluencerSlotView::UpdateBuyButton() {
    const bool locked = _slot && !_slot->IsAvailable().Value();
    if (_purchaseButton) {
        _purchaseButton->GetNode().SetActive(locked);
        // A successful purchase also acts as a press on the slot, which selects it. This relies on
        // TryBuy having opened the slot by the time it returns, since Press ignores a locked one.
        ButtonAction::Set(*_purchaseButton, [this] {
            if (_slot && _slot->TryBuy() && _onPressed) _onPressed();
        });
    }
    // The text carries a sprite tag, so it goes in as markup, not as plain text.
    if (_purchaseCost && _slot) _purchaseCost->SetMarkup(fmt::format("<sprite=0> {}", _slot->PurchaseCost()));
}

// Chooses between three looks. An occupant shows its card and hides the text; an empty open slot
// shows "assign" and the empty view; an empty locked slot shows "buy" and the purchase button.
void EquipmentInfluencerSlotView::ShowOccupant(IInfluencer* influencer) {
    const bool open = _slot && _slot->IsAvailable().Value();
    if (_actionText) {
        _actionText->GetNode().SetActive(!influencer);
        _actionText->SetText(Localize(open ? "INFLUENCERS_ASSIGN" : "INFLUENCERS_BUY_SLOT"));
    }
    if (_influencerView) {
        _influencerView->GetNode().SetActive(influencer != nullptr);
        if (influencer) _influencerView->Setup(*influencer);
    }
    SetActive(_emptyLevelView, !influencer && open);
    // With an occupant the purchase button keeps the state UpdateBuyButton gave it.
    if (_purchaseButton && !influencer) _purchaseButton->GetNode().SetActive(!open);
}

// Resizing one view shifts its neighbours in the row, so the parent's layout group has to be
// marked for a new pass. A view with no parent or no layout group is only resized.
void EquipmentInfluencerSlotView::SetSelected(bool selected) {
    _selected = selected;
    SetActive(_selectionFrame, selected);
    if (auto* rect = GetNode().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(selected ? _selectedSize : _originalSize);
    if (auto* layout = GetNode().Parent() ? GetNode().Parent()->GetComponent<engine::LayoutGroup>() : nullptr)
        layout->MarkDirty();
}

// ---- the slots of one item

EquipmentInfluencersSlotsContainer::EquipmentInfluencersSlotsContainer() = default;

EquipmentInfluencersSlotsContainer::~EquipmentInfluencersSlotsContainer() = default;

// Gathers the views once. Their order matters: Show gives the item's slot i to view i.
void EquipmentInfluencersSlotsContainer::OnCreate() {
    _views = GetNode().GetComponentsInChildren<EquipmentInfluencerSlotView>(true);
}

void EquipmentInfluencersSlotsContainer::OnDisable() { Reset(); }

// Only the views in _slots were set up, so only those are reset, but all of them are switched off:
// the next item may have fewer slots than this one.
void EquipmentInfluencersSlotsContainer::Reset() {
    for (EquipmentInfluencerSlotView* view : _slots) view->Reset();
    for (EquipmentInfluencerSlotView* view : _views) view->GetNode().SetActive(false);
    _slots.clear();
}

// Pairs slots with views up to the shorter list, so five slots and three views show the first
// three slots. The press callbacks and the views hold references into the item's own slot list,
// which therefore must not be reallocated while it is shown.
void EquipmentInfluencersSlotsContainer::Show(IEquipment& equipment, bool show) {
    Reset();
    GetNode().SetActive(show);
    if (!show) return;
    auto& slots = equipment.GetInfluencersSlots();
    for (std::size_t i = 0; i < slots.size() && i < _views.size(); ++i) {
        EquipmentInfluencerSlot& slot = slots[i];
        _views[i]->GetNode().SetActive(true);
        _views[i]->Setup(slot, _selectedSlot, [this, &slot] { Press(slot); });
        _slots.push_back(_views[i]);
    }
    // The start: the one free open slot when exactly one is free, else the first open slot.
    std::vector<EquipmentInfluencerSlot*> open;
    for (auto& slot : slots)
        if (slot.IsAvailable().Value()) open.push_back(&slot);
    // With no open slot this default value is what gets selected. An empty EquipmentId means
    // "nothing selected" to Assign and GetInfluencerAssignedToSelectedSlot.
    EquipmentSlotData start;
    if (!open.empty()) {
        start = open.front()->Data();
        std::vector<EquipmentInfluencerSlot*> free;
        for (auto* slot : open)
            if (!_influencersService->IsSlotAssigned(slot->Data())) free.push_back(slot);
        // With slots 1 and 2 open and 3 locked: if 1 is taken, only 2 is free and the start is 2;
        // if both are free or both are taken, the start stays at 1.
        if (free.size() == 1) start = free.front()->Data();
    }
    // Set last, once the views are subscribed, so the change reaches the views of the new item.
    _selectedSlot.Set(start);
}

// A locked slot can't be selected; it has to be bought first. The property changes before the
// event goes out, so listeners to the event already read the new selection. The event is raised
// even for the slot already selected, which lets a repeated press bring its card back into view.
void EquipmentInfluencersSlotsContainer::Press(EquipmentInfluencerSlot& slot) {
    if (!slot.IsAvailable().Value()) return;
    _selectedSlot.Set(slot.Data());
    _onSlotPressed.Raise(slot);
}

IInfluencer* EquipmentInfluencersSlotsContainer::GetInfluencerAssignedToSelectedSlot() const {
    const EquipmentSlotData& selected = _selectedSlot.Value();
    if (selected.EquipmentId.empty()) return nullptr;
    return _influencersService->GetInfluencerAssignedToSlot(selected).Value();
}

// ---- the tab

EquipmentInfluencersTab::EquipmentInfluencersTab() = default;

EquipmentInfluencersTab::~EquipmentInfluencersTab() = default;

void EquipmentInfluencersTab::Inject(IInfluencersService& influencersService,
                                     InfluencerReassignPopup& reassignPopup, IShopNavigation& shop) {
    _shop = &shop;
    _influencersService = &influencersService;
    _influencerReassignPopup = &reassignPopup;
}

// Wires what lasts as long as the component: the strip's layout, the card pool, the shop button
// and the container's events. Anything tied to one item is left to ShowEquipment.
void EquipmentInfluencersTab::OnCreate() {
    _equipmentInfoView = GetNode().GetComponentInChildren<EquipmentInfoView>(true);
    if (_scrollRect) {
        // The strip runs sideways: its content is a row that grows with its cards.
        _scrollRect->SetAxes(true, false);
        engine::Node* contentNode = _scrollRect->GetNode().Find("Viewport/Content");
        if (auto* content = contentNode ? contentNode->GetComponent<engine::RectTransform>() : nullptr) {
            // Pins the row to the viewport's left edge over its full height, with the pivot on
            // that edge too, so added width extends to the right. Height comes from the anchors,
            // so the layout below fits the width alone.
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
            if (auto* layout = content->GetNode().GetComponent<engine::LayoutGroup>()) {
                layout->direction = engine::LayoutGroup::Direction::Row;
                layout->fitHeight = false;
                layout->fitWidth = true;
                layout->stretch = false;
                layout->align = {0, 0.5f};
            }
            auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
            // The factory gives null when there is no instantiator, the template can't be built or
            // its root lacks an InfluencerView; ShowEquipment stops adding cards at a null.
            _pool = std::make_unique<ChildrenPool<InfluencerView>>(
                content->GetNode(), [instantiator](engine::Node& parent) -> InfluencerView* {
                    engine::Node* node =
                        instantiator ? instantiator->Instantiate(kCardTemplate, parent) : nullptr;
                    return node ? node->GetComponent<InfluencerView>() : nullptr;
                });
        }
    }
    // The shop sells the boxes that bring cards.
    if (_shopButton)
        ButtonAction::Set(*_shopButton, [this] { _shop->OpenShopAt(ShopBlock::VeloriaBoxes, ""); });
    // These subscriptions belong to the tab itself, not to an item, because the same container
    // serves each item shown.
    if (_influencersSlots) {
        _influencersSlots->SelectedSlot().SubscribeChanges(
            *this, [this](const EquipmentSlotData&) { RefreshSelectionFrames(); });
        _influencersSlots->OnSlotPressed().Subscribe(
            *this, [this](EquipmentInfluencerSlot& slot) { OnSlotPressed(slot); });
    }
}

void EquipmentInfluencersTab::OnDisable() { Reset(); }

// Hands out the same card pointers under their interface. They belong to the pool and go back to
// it at the next Reset, so callers should not keep them.
std::vector<IEquipmentInfoSlot*> EquipmentInfluencersTab::Slots() const {
    return {_influencers.begin(), _influencers.end()};
}

// The cards go back to the pool before the list is cleared, as the list is the tab's only record
// of which ones it borrowed. The offset returns to zero so that the next item opens at the strip's
// beginning.
void EquipmentInfluencersTab::Reset() {
    if (_pool) _pool->Push(_influencers);
    _influencers.clear();
    if (_scrollRect) _scrollRect->SetOffset({0, 0});
}

void EquipmentInfluencersTab::Hide() {
    Reset();
    if (_influencersSlots) _influencersSlots->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

// Can be called again for another item without Hide in between, since Reset returns the earlier
// cards first. _equipment is set before any card is prepared because HandleSlot gives up without
// it.
void EquipmentInfluencersTab::ShowEquipment(IEquipment& equipment) {
    GetNode().SetActive(true);
    _equipment = &equipment;
    if (_equipmentInfoView) _equipmentInfoView->ShowEquipment(equipment);
    Reset();
    if (_influencersSlots) _influencersSlots->Show(equipment, !equipment.GetInfluencersSlots().empty());
    if (_pool) {
        for (IInfluencer* influencer : _influencersService->GetAllInfluencers()) {
            // Level 0 or below means the influencer has not been obtained, so it gets no card.
            if (influencer->Level().Value() <= 0) continue;
            InfluencerView* card = _pool->Pop();
            if (!card) break;
            card->Setup(*influencer)
                .SetRelativeEquipment(&equipment)
                .SetActionButtonState(true)
                .SetInteractable(false);
            card->SetSlotHandling(
                [this](InfluencerView& view, const EquipmentSlotData& slot) { HandleSlot(view, slot); });
            _influencers.push_back(card);
        }
    }
    std::ranges::sort(_influencers,
                      [](const InfluencerView* a, const InfluencerView* b) { return a->CompareTo(*b) < 0; });
    // Sorting moves only the pointers; the sibling indices carry that order over to the row on
    // screen.
    for (std::size_t i = 0; i < _influencers.size(); ++i) _influencers[i]->GetNode().SetSiblingIndex(i);
    if (_emptyText) _emptyText->GetNode().SetActive(_influencers.empty());
    // Selecting the starting slot in Show may already have refreshed the frames, but the strip was
    // still empty then, so it is done again now that the cards exist.
    RefreshSelectionFrames();
}

// Picks the card's button from where its influencer sits. While item A is shown, a seat in any
// slot of A gives "remove"; a seat in item B, or none, gives "assign".
void EquipmentInfluencersTab::HandleSlot(InfluencerView& card, const EquipmentSlotData& slot) {
    IInfluencer* influencer = card.Influencer();
    if (!influencer || !_equipment) return;
    if (slot.EquipmentId == _equipment->ID()) {
        card.SetActionButton(
            "INFLUENCERS_REMOVE",
            [this, seat = slot] {
                _influencersService->UnassignEquipment(seat);
                RefreshSelectionFrames();
            },
            Colors::Orange);
    } else {
        card.SetActionButton(
            "INFLUENCERS_ASSIGN",
            [this, influencer] {
                Assign(*influencer);
                RefreshSelectionFrames();
            },
            Colors::Green);
    }
}

// Seats the influencer at once unless it already sits somewhere and the player still wants to be
// asked; in that case the popup decides.
void EquipmentInfluencersTab::Assign(IInfluencer& influencer) {
    if (!_influencersSlots || !_equipment) return;
    // Copied, not referenced: the popup may be confirmed later, and the move must go to the slot
    // chosen when the button was pressed.
    const EquipmentSlotData target = _influencersSlots->SelectedSlot().Value();
    // Only open slots are ever selected; with none open there is nowhere to sit.
    if (target.EquipmentId.empty()) return;
    // Holds the influencer by reference, so it has to outlive an unanswered popup.
    auto link = [service = _influencersService, target, &influencer] {
        service->AssignEquipment(target, influencer);
    };
    if (!influencer.IsAssignedToEquipment() || !_influencersService->AskAboutInfluencerSwap()) {
        link();
        return;
    }
    // The button's own refresh has run long before the player answers, so the frames are refreshed
    // again after the move.
    _influencerReassignPopup->Open(influencer, _equipment->ID(), [this, link] {
        link();
        RefreshSelectionFrames();
    });
}

// An empty selected slot gives null and clears all frames; the null check also stops a card
// without an influencer from matching it.
void EquipmentInfluencersTab::RefreshSelectionFrames() {
    IInfluencer* selected =
        _influencersSlots ? _influencersSlots->GetInfluencerAssignedToSelectedSlot() : nullptr;
    for (InfluencerView* card : _influencers)
        card->SetSelectionFrameState(selected && card->Influencer() == selected);
}

// Looks for the card whose influencer sits in the pressed slot. An empty slot has no such card,
// and the strip stays where it is.
void EquipmentInfluencersTab::OnSlotPressed(EquipmentInfluencerSlot& slot) {
    const EquipmentSlotData& data = slot.Data();
    auto it = std::ranges::find_if(_influencers, [&](const InfluencerView* card) {
        return card->Influencer() && card->Influencer()->AssignedSlot().Value() == data;
    });
    if (it == _influencers.end()) return;
    // The card can be gone by the next frame, so it is held through a Ref that is tested after the
    // wait.
    engine::Ref<InfluencerView> card(*it);
    // The strip lays its cards out in the frame's update; the card is measured after it.
    GetRuntime().GetScheduler().Start(
        *this, [](EquipmentInfluencersTab* tab, engine::Ref<InfluencerView> target) -> engine::Task<void> {
            // The tab and the card come in as parameters because a coroutine copies those into its
            // own frame. Captures would live in the temporary lambda, which no longer exists when
            // the wait ends.
            co_await engine::NextFrame();
            if (target) tab->Centre(*target);
        }(this, card));
}

// Glides the strip until the card's middle meets the viewport's middle, or as near as the strip's
// ends allow.
void EquipmentInfluencersTab::Centre(InfluencerView& card) {
    if (!_scrollRect) return;
    engine::Node* viewportNode = _scrollRect->GetNode().Find("Viewport");
    auto* viewport = viewportNode ? viewportNode->GetComponent<engine::RectTransform>() : nullptr;
    auto* rect = card.MainButtonRT();
    if (!viewport || !rect) return;
    const engine::Rect local = rect->LocalRect();
    const engine::Node& viewNode = viewport->GetNode();
    const engine::Vec2 a = viewNode.InverseTransformPoint(card.GetNode().TransformPoint(local.Min()));
    const engine::Vec2 b = viewNode.InverseTransformPoint(card.GetNode().TransformPoint(local.Max()));
    const engine::Rect view = viewport->LocalRect();
    // The distance the content has to move, in viewport space. A viewport from 0 to 800 has its
    // middle at 400; card corners at 900 and 1100 give 1000, so d is -600.
    const float d = (view.x + view.width / 2) - (a.x + b.x) / 2;
    if (std::fabs(d) <= std::max(1e-6f * std::fabs(d), 8 * std::numeric_limits<float>::min())) return;
    const engine::Vec2 from = _scrollRect->Offset();
    // Moving content left means a larger offset, hence the minus: from 100 with d at -600 the
    // target is 700, or 500 if that is the maximum. std::clamp needs the upper bound to be no less
    // than zero.
    const float to = std::clamp(from.x - d, 0.0f, _scrollRect->MaxOffset().x);
    _scrollRect->SetOffset(from);  // stops the strip's own glide
    // The tween runs over many frames, so both accessors test the Ref at each step. The setter
    // rereads the vertical offset and changes only the horizontal one.
    engine::Ref<engine::ScrollView> scroll(_scrollRect);
    GetRuntime()
        .GetTweens()
        .To(*this,
            engine::Accessor<float>{[scroll] { return scroll ? scroll->Offset().x : 0.0f; },
                                    [scroll](const float& x) {
                                        if (scroll) scroll->SetOffset({x, scroll->Offset().y});
                                    }},
            to, engine::Seconds{0.3f})
        .SetEase(engine::Ease::OutCubic);
}

}  // namespace veloria
