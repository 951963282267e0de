/*
 * Runs the shop screen: it opens behind the tutorial and dialogue gates, refreshes the rows,
 * scrolls to a block and saves the slots' cooldowns. Opening resets the scroll state, so a jump to
 * a block comes after it. ScrollTo names an anchor and TweenTo moves the list there; from then on
 * FollowAnchor, called on each update while the shop shows, shifts the list with the anchor until
 * the player scrolls. OnScroll keeps the tabs in step and marks free products in view as seen.
 * Rows and boxes are looked up in the node tree on each call, not cached.
 */
#include "game/monetisation/shop/shop_window.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/boosts/lootboxes/lootbox_shop_slot.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/returnable_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/popups/navigation/navigation_panel.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/monetisation/shop/premium_shop_slot.h"
#include "game/monetisation/shop/shop_info_window.h"
#include "game/monetisation/shop/shop_slot_horizontal.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ShopWindow);

namespace {

constexpr engine::Seconds kScrollTime{0.3f};
constexpr std::string_view kPremiumProduct = "talvenko.veloria.premium";

/// The order the horizontal rows are walked in.
constexpr CurrencyType kRowOrder[] = {CurrencyType::Hard, CurrencyType::Exp, CurrencyType::Soft,
                                      CurrencyType::AdTickets, CurrencyType::EventTickets};

}  // namespace

void ShopWindow::Inject(ITutorialService& tutorial, INotificationsObserver& notifications,
                        IProductService& products, IFeaturesAvailabilityService& features,
                        IBigEventActivity& bigEvents, IBillsData& bills, GrantedReceipts& receipts,
                        std::vector<IShopRecordPart*> recordParts) {
    _tutorial = &tutorial;
    _notificationsObserver = &notifications;
    _productService = &products;
    _features = &features;
    _bigEvents = &bigEvents;
    _bills = &bills;
    _receipts = &receipts;
    _recordParts = std::move(recordParts);
}

void ShopWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_canvas) _canvas->SetEnabled(false);
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnPurchase(p); });
    StorePurchaseEvents::Delayed().Subscribe(*this, [this](const StoreProduct& p) { OnPurchase(p); });
    EventsHolder<OnOpenWindow>::Subscribe(*this, &ShopWindow::OnAnotherOpen);
    if (_scrollRect) _scrollRect->Scrolled.Subscribe(*this, [this](const engine::Vec2&) { OnScroll(); });
    for (PremiumShopSlot* slot : GetNode().GetComponentsInChildren<PremiumShopSlot>(true))
        _premiumSlots.push_back(slot);
    // A box's information button shows what the box may hold.
    for (LootboxShopSlot* slot : LootboxSlots()) {
        engine::Node* info = slot->GetNode().FindDeep("InfoButton");
        auto* button = info ? info->GetComponent<engine::Button>() : nullptr;
        if (!button || !_infoWindow) continue;
        // The press may come after the box is gone, so the slot is held by a reference that is
        // tested.
        ButtonAction::Set(*button, [this, slot = engine::Ref<LootboxShopSlot>(slot)] {
            if (slot) _infoWindow->Open(*slot);
        });
    }
}

void ShopWindow::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &ShopWindow::OnAnotherOpen);
    FullscreenWindow::OnDestroy();
}

void ShopWindow::OnUpdate() {
    if (std::exchange(_firstFrame, false)) {
        if (_navigationPanel) {
            _navigationPanel->InitializeTab(
                {"Premium", "HEADER_PREMIUM", [this] { ScrollTo(ShopBlock::Premium); }, true, _premiumBlock});
            _navigationPanel->InitializeTab({"Resources", "HEADER_RESOURCES",
                                             [this] { ScrollTo(ShopBlock::Resources); }, false,
                                             _resourcesBlock});
        }
        _features->IsAvailable(FeatureType::Influencers).Subscribe(*this, [this](const bool& on) {
            OnChangeLootboxesAvailability(on);
        });
        // UpdatePremiumGroupView may append to _premiumSlots, which would invalidate a loop over
        // it, so the loop walks a copy.
        for (PremiumShopSlot* slot : std::vector(_premiumSlots)) UpdatePremiumGroupView(*slot);
    }
    // A slot that appears above the block the shop was sent to (an offer starting as the shop opens) would
    // push the block out of view: the list follows it.
    if (!IsHidden()) FollowAnchor(false);
    // The event's tickets are sold only while it runs: the block goes the moment it ends.
    if (!IsHidden() && _eventTicketsContainer &&
        _eventTicketsContainer->GetNode().ActiveSelf() != _bigEvents->HasActiveEvent())
        ShowEventTickets(_bigEvents->HasActiveEvent());
}

void ShopWindow::ShowEventTickets(bool shown) {
    if (!_eventTicketsContainer) return;
    _eventTicketsContainer->GetNode().SetActive(shown);
}

bool ShopWindow::EventTicketsShown() const {
    return _eventTicketsContainer && _eventTicketsContainer->GetNode().ActiveSelf();
}

void ShopWindow::OnChangeLootboxesAvailability(bool available) {
    if (_lootBoxesContainer) _lootBoxesContainer->GetNode().SetActive(available);
    if (available && _navigationPanel && _lootBoxesContainer)
        _navigationPanel->InitializeTab(
            {"VeloriaBoxes", "VELORIABOXES", [this] { ScrollTo(ShopBlock::VeloriaBoxes); }, false,
             _lootBoxesContainer},
            1);
    if (_veloriaBoxSeparator) _veloriaBoxSeparator->GetNode().SetActive(available);
}

// Rows come out grouped by kRowOrder and, within a currency, in the order found. A row whose
// currency is not in that list is left out everywhere this is used: no refresh, no animation, no
// saved cooldown.
std::vector<ShopSlotHorizontal*> ShopWindow::HorizontalSlots() const {
    const auto all = GetNode().GetComponentsInChildren<ShopSlotHorizontal>(true);
    std::vector<ShopSlotHorizontal*> ordered;
    for (CurrencyType kind : kRowOrder)
        for (ShopSlotHorizontal* slot : all)
            if (slot->Currency() == kind) ordered.push_back(slot);
    return ordered;
}

std::vector<LootboxShopSlot*> ShopWindow::LootboxSlots() const {
    return GetNode().GetComponentsInChildren<LootboxShopSlot>(true);
}

LootboxShopSlot* ShopWindow::TryToGetLootBoxSlotByType(LootBoxType type) {
    for (LootboxShopSlot* slot : LootboxSlots())
        if (slot->GetLootBoxType() == type) return slot;
    return nullptr;
}

BaseWindow* ShopWindow::Open(std::string source) {
    // A running cut-scene dialogue or the tutorial's gate refuses before anything changes.
    if (WindowGates::Get().DialogueRunning() || !_tutorial->IsAbleToOpen(*this)) return nullptr;
    // The first update subscribes to the feature; a shop opened before that has to add the boxes'
    // tab itself. HasTab keeps a later opening from adding it twice.
    if (_lootBoxesContainer && _navigationPanel && !_navigationPanel->HasTab(_lootBoxesContainer) &&
        _features->IsAvailable(FeatureType::Influencers).Value())
        OnChangeLootboxesAvailability(true);
    ShowEventTickets(_bigEvents->HasActiveEvent());
    UpdateView();
    for (LootboxShopSlot* slot : LootboxSlots()) slot->UpdateView();
    if (_scrollRect) {
        GetRuntime().GetTweens().KillTarget(_scrollRect);
        _tweening = false;
        // A block from the last visit must not go on holding the list.
        _anchor = nullptr;
        _scrollRect->SetNormalizedPosition({0, 0});
    }
    SetVipSlotShown(!_bills->HasPremium());
    // Badges are settled before OnScroll below can mark the same rows seen; the other way round a
    // new product in view would open without its badge.
    for (ShopSlotHorizontal* slot : HorizontalSlots())
        if (slot->IsFree()) slot->ChangeIndicatorVisibility();
    // A refusal here returns null although the rows are already refreshed, so callers may scroll
    // or keep a return window only on success.
    BaseWindow* opened = OpenThroughGates(std::move(source));
    if (!opened) return nullptr;
    // OnScroll marks nothing while the window is hidden, so the first pass over the visible rows
    // has to follow the opening.
    OnScroll();
    if (_tutorial->IsCurrentNodeEqualsTo({TutorialNodeType::GetInfluencer}))
        ScrollTo(ShopBlock::VeloriaBoxes);
    return opened;
}

BaseWindow* ShopWindow::OpenFromRequest(IReturnableWindow* returnTo, std::string source) {
    _previousWindow = returnTo;
    BaseWindow* opened = Open(std::move(source));
    // A refused opening must not leave this set, or a later Hide would bring back a window that
    // had not sent the player here.
    if (!opened) _previousWindow = nullptr;
    return opened;
}

bool ShopWindow::OpenShopAt(ShopBlock block, const std::string& source, IReturnableWindow* returnTo) {
    if (!OpenFromRequest(returnTo, source)) return false;
    ScrollTo(block);
    return true;
}

void ShopWindow::Hide() {
    if (IsHidden()) return;
    DefaultHide();
    for (ShopSlotHorizontal* slot : HorizontalSlots())
        if (slot->Currency() == CurrencyType::Hard) slot->SetAnimation(false);
    FullscreenWindow::Hide();
    // The exchange empties the field first, so the return happens once per request.
    if (IReturnableWindow* previous = std::exchange(_previousWindow, nullptr))
        previous->OpenAsReturnable("ShopWindow");
}

void ShopWindow::OnAnotherOpen(const OnOpenWindow& opened) {
    if (opened.Window == this || IsHidden()) return;
    // A popup over the shop leaves it open; only another fullscreen window closes it here. The
    // cast also yields null for an event without a window.
    if (!dynamic_cast<FullscreenWindow*>(opened.Window)) return;
    if (_canvas) _canvas->SetEnabled(false);
    Hide();
}

void ShopWindow::OnGoToReceive(const OnGoTo& request) {
    if (request.WindowType != TypeIdentity("ShopWindow") || !_tutorial->IsAbleToOpen(*this)) return;
    if (Open(request.Source)) ScrollTo(ShopBlock::VeloriaBoxes);
}

void ShopWindow::OnPurchase(const StoreProduct& product) {
    if (product.Id() == kPremiumProduct) SetVipSlotShown(false);
}

void ShopWindow::SetVipSlotShown(bool shown) {
    if (_vipSlot) _vipSlot->GetNode().SetActive(shown);
}

void ShopWindow::UpdateView(const ShopSlotHorizontal* skip) {
    for (ShopSlotHorizontal* slot : HorizontalSlots()) {
        if (slot == skip) continue;
        slot->UpdateViewWithPrice();
        slot->SetAnimation(true);
    }
}

engine::RectTransform* ShopWindow::BlockRect(ShopBlock block) const {
    switch (block) {
        case ShopBlock::Premium:
            return _premiumBlock;
        case ShopBlock::Resources:
            return _resourcesBlock;
        case ShopBlock::VeloriaBoxes:
            return _veloriaBoxesBlock ? _veloriaBoxesBlock : _lootBoxesContainer;
        case ShopBlock::PiggieSlot:
            return _piggieBlock;
        case ShopBlock::Coins:
            return _coinsBlock;
    }
    return nullptr;
}

void ShopWindow::ScrollTo(ShopBlock block) {
    if (!_scrollRect) return;
    // Coins go to position 0 whether or not the block is bound; the other blocks need both their
    // rect and the navigation panel, which tells where a section starts.
    if (block == ShopBlock::Coins) {
        _anchor = BlockRect(block);
        TweenTo([] { return 0.0f; });
        return;
    }
    engine::RectTransform* target = BlockRect(block);
    if (!target || !_navigationPanel) {
        engine::log::Error("The shop has no block to scroll to for {}", static_cast<int>(block));
        return;
    }
    _anchor = target;
    TweenTo([this, target] { return _navigationPanel->SectionTop(*target); });
}

// The scroll view's y is flipped: a normalized 0.75 reads as 0.25 here, and TweenTo flips it back
// when it writes.
float ShopWindow::CurrentPos() { return _scrollRect ? 1.0f - _scrollRect->NormalizedPosition().y : 1.0f; }

void ShopWindow::TweenTo(std::function<float()> topPosition) {
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(_scrollRect);
    // Set after the kill, because the old tween's OnKill clears the flag.
    _tweening = true;
    const float from = CurrentPos();
    // The block's place is asked anew on every step: the slots that show or hide as the shop opens move it.
    tweens
        .FromTo<float>(
            *this,
            [this, from, topPosition = std::move(topPosition)](const float& progress) {
                // Going from 0.2 to 0.6, half the progress gives 0.4, written to the view as 0.6.
                // The clamp keeps a section near the end from pulling the list past its edge.
                const float to = std::clamp(topPosition(), 0.0f, 1.0f);
                if (_scrollRect)
                    _scrollRect->SetNormalizedPosition({0, 1.0f - (from + (to - from) * progress)});
            },
            0.0f, 1.0f, kScrollTime)
        .SetTarget(static_cast<const void*>(_scrollRect), GetLifetime().Weak())
        .OnComplete([this] {
            // The flag goes first: FollowAnchor and OnScroll both return while it is set.
            _tweening = false;
            FollowAnchor(true);
            OnScroll();
        })
        .OnKill([this] { _tweening = false; });
}

// With start set it only records where the anchor and the list are; otherwise it compares against
// that record. If the anchor was at 300 and a slot of 120 appears above it, its place becomes 420
// and the offset grows by the same 120, so the block stays put on screen.
void ShopWindow::FollowAnchor(bool start) {
    if (!_anchor || !_scrollRect || _tweening) return;
    // The exact comparison holds because _anchorOffset is what the view itself reported after the
    // last adjustment, not the value it was given.
    if (!start && _scrollRect->Offset().y != _anchorOffset.y) {
        _anchor = nullptr;  // the player moved the list since: it stays where they took it
        return;
    }
    const engine::Vec2 place = _scrollRect->PlaceInContent(_anchor->GetNode());
    if (!start && place.y != _anchorPlace.y) {
        engine::Vec2 offset = _scrollRect->Offset();
        offset.y += place.y - _anchorPlace.y;
        _scrollRect->SetOffset(offset);
    }
    _anchorPlace = place;
    _anchorOffset = _scrollRect->Offset();
}

void ShopWindow::OnScroll() {
    // Blocks passed on the way would otherwise flick through the tabs and count their free rows as
    // seen; OnComplete calls this once at the end.
    if (_tweening) return;
    if (_navigationPanel) _navigationPanel->UpdateSelection();
    // The level test matches IsFreeAndReadyToObtain, which no row passes at level 1, and spares
    // the walk over the rows.
    if (IsHidden() || PlayerData::CurrentLevel() < 2 || !_scrollRect) return;
    const auto* viewport = _scrollRect->GetNode().GetComponent<engine::RectTransform>();
    if (!viewport) return;
    for (ShopSlotHorizontal* slot : HorizontalSlots()) {
        if (!slot->RT() || !slot->IsFreeAndReadyToObtain() || !slot->GetNode().ActiveInHierarchy()) continue;
        if (OverlapsAnotherRectTransform(*slot->RT(), *viewport))
            _notificationsObserver->MarkAsSeen(slot->Product());
    }
}

void ShopWindow::UpdatePremiumGroupView(PremiumShopSlot& slot) {
    // A negative position leaves the slot where it is among its siblings.
    if (slot.PositionInGroup() >= 0) slot.GetNode().SetSiblingIndex(slot.PositionInGroup());
    if (std::ranges::find(_premiumSlots, &slot) == _premiumSlots.end()) _premiumSlots.push_back(&slot);
}

SerializableShopData ShopWindow::Serialize() const {
    SerializableShopData record;
    // Nothing here changes this value, so it is carried over from the loaded record; a record part
    // may still overwrite it, since the parts write last.
    record.PiggieBank = _kept.PiggieBank;
    record.HasUsedTrial = _productService->HasUsedTrial();
    for (ShopSlotHorizontal* slot : HorizontalSlots()) {
        // This single field holds the first cooling Hard row in slot order, on the device clock;
        // the row's own entry below is kept as well.
        if (slot->Currency() != CurrencyType::Hard || slot->CoolDown().Value() <= 0) continue;
        record.AdCoolDownExpiresAt = GameClock::DeviceNow() + slot->CoolDown().Value() * 1000;
        break;
    }
    // A row that is not cooling gives no entry, and on loading a missing entry leaves the row as
    // it is.
    for (ShopSlotHorizontal* slot : HorizontalSlots())
        if (auto entry = slot->Serialize()) record.SerializedSlots.push_back(std::move(*entry));
    // The free lootbox keeps its cooldown beside the rows, as unix milliseconds of the game clock.
    for (const LootboxShopSlot* slot : LootboxSlots())
        if (slot->IsFree() && slot->CoolDownExpiresAt() > 0)
            record.SerializedSlots.push_back({slot->Product(), slot->CoolDownExpiresAt()});
    record.GrantedReceipts = _receipts->All();
    for (const IShopRecordPart* part : _recordParts) part->WriteTo(record);
    return record;
}

void ShopWindow::Deserialize(const SerializableShopData* record) {
    if (!record) return;
    _kept = *record;
    _receipts->Restore(record->GrantedReceipts);
    // The pointer leads into the record, so it is valid only as long as the record. With duplicate
    // ids the first entry wins.
    const auto entryOf = [record](const std::string& product) -> const SerializableShopSlotData* {
        const auto it =
            std::ranges::find(record->SerializedSlots, product, &SerializableShopSlotData::Product);
        return it == record->SerializedSlots.end() ? nullptr : &*it;
    };
    for (ShopSlotHorizontal* slot : HorizontalSlots())
        if (const auto* entry = entryOf(slot->Product())) slot->Deserialize(*entry);
    // AdCoolDownExpiresAt is in ticks for a row but in unix milliseconds for a box, so an entry
    // must return to the kind of slot that wrote it, and the two kinds cannot share an id. Unlike
    // a row, a box without an entry has its cooldown cleared to 0.
    for (LootboxShopSlot* slot : LootboxSlots()) {
        const auto* entry = entryOf(slot->Product());
        slot->SetCoolDownExpiresAt(entry ? entry->AdCoolDownExpiresAt : 0);
    }
    for (IShopRecordPart* part : _recordParts) part->ReadFrom(*record);
}

void ShopWindow::WriteTo(SerializedInfo& save) const { save.ShopData = Serialize(); }

void ShopWindow::ReadFrom(const SerializedInfo& save) {
    // An absent ShopData becomes a null record, which Deserialize ignores, leaving the slots and
    // receipts untouched.
    Deserialize(save.ShopData ? &*save.ShopData : nullptr);
}

}  // namespace veloria
