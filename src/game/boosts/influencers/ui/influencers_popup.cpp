/*
 * Runs the window that lists the influencers, and the HUD button that opens it. Opening takes one
 * pooled card per influencer, binds it and subscribes to its level; Sort then orders the cards,
 * splits them into obtained and missing, lays both groups out in rows and sizes the ground behind
 * the first. A level change runs Sort again, and hiding returns the cards to the pool. A press on
 * a card leads to the level-up popup, or to a tooltip if the influencer is not yet obtained.
 */
#include "game/boosts/influencers/ui/influencers_popup.h"

#include "engine/core/lifetime.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencer_popups.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework/pools/children_pool.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(InfluencersPopup);
VELORIA_COMPONENT(InfluencersHudButton);

namespace {

constexpr std::string_view kCardTemplate = "ui/influencers/influencer_card";
constexpr std::string_view kRowTemplate = "ui/influencers/influencer_row";
/// Above and below the obtained rows, on their ground.
constexpr float kBackPadding = 16;
constexpr float kTooltipWidth = 380;

}  // namespace

InfluencersPopup::InfluencersPopup() = default;

InfluencersPopup::~InfluencersPopup() = default;

void InfluencersPopup::Inject(engine::Named<engine::Camera, "mainCam"> mainCamera,
                              engine::Named<engine::Camera, "uiCam"> uiCamera,
                              IInfluencersService& influencersService, IUITooltip& tooltip,
                              InfluencerLevelUpPopup& levelUpPopup) {
    FullscreenWindow::Inject(mainCamera, uiCamera);
    _influencersService = &influencersService;
    _uiTooltip = &tooltip;
    _levelUpPopup = &levelUpPopup;
}

void InfluencersPopup::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_canvas) _canvas->SetEnabled(false);
    // Without the container there is no pool, and Open then refuses. Elsewhere a non-null _pool
    // therefore also means that _availableRows is set.
    if (_availableRows) {
        auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
        _pool = std::make_unique<ChildrenPool<InfluencerView>>(
            _availableRows->GetNode(), [instantiator](engine::Node& parent) -> InfluencerView* {
                // Gives null if there is no instantiator, the template cannot be made or it
                // carries no card component; DealCards stops dealing at the first null.
                engine::Node* node =
                    instantiator ? instantiator->Instantiate(kCardTemplate, parent) : nullptr;
                return node ? node->GetComponent<InfluencerView>() : nullptr;
            });
    }
}

// Returns null when there is no pool or the gates do not let the window open. Dealing and clearing
// are handed over as callbacks, so cards are not dealt here directly.
BaseWindow* InfluencersPopup::Open(std::string source) {
    if (!_pool) return nullptr;
    if (!OpenThroughGates(std::move(source), [this] { DealCards(); }, [this] { Clear(); })) return nullptr;
    if (_scrollRect) _scrollRect->SetNormalizedPosition({0, 1});
    return this;
}

void InfluencersPopup::DealCards() {
    // Cards still out from an earlier opening go back first, so none is dealt twice and no old
    // level subscription survives.
    Clear();
    _disposables = std::make_unique<engine::Lifetime>();
    for (IInfluencer* influencer : _influencersService->GetAllInfluencers()) {
        InfluencerView* card = _pool->Pop();
        if (!card) break;
        // The press handler must follow Setup, which clears it. Setup also subscribes the card to
        // the level before the popup does so below, which matters because Sort compares the
        // bonuses the cards show.
        card->Setup(*influencer).SetOnPressed([this](InfluencerView& pressed) { OnCardPressed(pressed); });
        _influencers.push_back(card);
        influencer->Level().SubscribeChanges(*_disposables, [this](const std::int32_t&) { Sort(); });
    }
    Sort();
}

void InfluencersPopup::Hide() {
    if (IsHidden()) return;
    DefaultHide([this] { Clear(); });
    FullscreenWindow::Hide();
}

// The level subscriptions go first, so no Sort can run over cards that are half reset. Without a
// pool nothing has been dealt and there is nothing to return.
void InfluencersPopup::Clear() {
    _disposables.reset();
    if (!_pool) return;
    for (InfluencerView* card : _influencers) {
        if (!card) continue;
        // The cards sit inside rows by now; they move back under the container the pool was built
        // on before being pushed.
        card->GetNode().SetParent(&_availableRows->GetNode());
        card->Reset();
    }
    _pool->Push(_influencers);
}

void InfluencersPopup::OnCardPressed(InfluencerView& card) {
    IInfluencer* influencer = card.Influencer();
    if (!influencer) return;
    if (!influencer->Exists()) {
        // Narrow enough to stay on screen over a card at the edge of the row.
        _uiTooltip->Open(card.GetNode(), _notAvailableTip, {}, kTooltipWidth);
        return;
    }
    // The level-up callback may run after the card is gone, so it holds a checked reference to the
    // card. The influencer is held by plain pointer and must outlive the callback.
    engine::Ref<InfluencerView> pressed(&card);
    _levelUpPopup->Open(*influencer, [influencer, pressed] {
        // The upgrade comes before the card check, so it takes effect even if the card no longer
        // exists. The animation comes last because a level change makes the card call Show, which
        // would kill its tweens.
        if (!influencer->TryUpgrade()) return;
        if (!pressed) return;
        if (InfluencerLevelView* stars = pressed->LevelView())
            stars->ShowUpgrade(influencer->Level().Value());
    });
}

void InfluencersPopup::Sort() {
    // Names are unique, so the order is total.
    std::ranges::sort(_influencers,
                      [](const InfluencerView* a, const InfluencerView* b) { return a->CompareTo(*b) < 0; });
    // Splitting the sorted list in order keeps each group sorted. A card without an influencer
    // counts as missing.
    std::vector<InfluencerView*> obtained;
    std::vector<InfluencerView*> missing;
    for (InfluencerView* card : _influencers)
        (card->Influencer() && card->Influencer()->Exists() ? obtained : missing).push_back(card);
    if (_existedCounter) _existedCounter->SetText(CounterText());
    // The rows must be filled before FitObtainedBack, which reads both the row count and which
    // rows are active.
    _obtainedRowCount = Fill(_availableRows ? &_availableRows->GetNode() : nullptr, obtained);
    _missingRowCount = Fill(_missingRows ? &_missingRows->GetNode() : nullptr, missing);
    FitObtainedBack();
    // The line between the two groups shows only when there are cards still to find.
    if (_separator) _separator->GetNode().SetActive(!missing.empty());
}

// Spreads the cards over rows of kCardsInRow and returns how many rows they need. Existing rows
// are reused, new ones are made only when short, and surplus ones are hidden, not destroyed.
std::size_t InfluencersPopup::Fill(engine::Node* parent, const std::vector<InfluencerView*>& cards) {
    if (!parent) return 0;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    std::vector<engine::Node*> rows;
    // Cards returned to the pool may sit directly in this container, so a child with a card
    // component is not taken for a row. The rows are gathered into a list first because the steps
    // below change the children.
    for (const auto& child : parent->Children())
        if (child->GetComponent<engine::LayoutGroup>() && !child->GetComponent<InfluencerView>())
            rows.push_back(child.get());
    // Rounds up: with 4 cards to a row, 9 cards need (9 + 3) / 4 = 3 rows, 8 need 2 and none need
    // 0.
    const std::size_t needed = (cards.size() + kCardsInRow - 1) / kCardsInRow;
    while (rows.size() < needed) {
        engine::Node* row = instantiator ? instantiator->Instantiate(kRowTemplate, *parent) : nullptr;
        if (!row) break;
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::size_t r = i / kCardsInRow;
        // If a row could not be made, the remaining cards stay under the parent they had.
        if (r >= rows.size()) break;
        cards[i]->GetNode().SetParent(rows[r]);
        cards[i]->GetNode().SetSiblingIndex(i % kCardsInRow);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r]->SetActive(r < needed);
        // Rows take the first places in order, ahead of other children of the container.
        rows[r]->SetSiblingIndex(r);
        if (auto* layout = rows[r]->GetComponent<engine::LayoutGroup>()) layout->MarkDirty();
    }
    if (auto* layout = parent->GetComponent<engine::LayoutGroup>()) layout->MarkDirty();
    return needed;
}

void InfluencersPopup::FitObtainedBack() {
    if (!_availableInfluencersBack || !_availableRows) return;
    // The golden ground spans the obtained rows, which the scroll's column cannot measure inside it.
    float rowHeight = 0;
    // Takes the tallest active child as the height of each row; hidden surplus rows do not count.
    for (const auto& child : _availableRows->GetNode().Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>(); rect && child->ActiveSelf())
            rowHeight = std::max(rowHeight, rect->SizeDelta().y);
    const auto* layout = _availableRows->GetNode().GetComponent<engine::LayoutGroup>();
    const float gap = layout ? layout->gap : 0;
    const auto rows = static_cast<float>(_obtainedRowCount);
    // Two rows of 300 with a gap of 10 give 600 + 10 + 32 = 642. Zero rows are treated apart,
    // since the gap term would turn negative.
    const float height = _obtainedRowCount > 0 ? rows * rowHeight + (rows - 1) * gap + 2 * kBackPadding : 0;
    const engine::Vec2 size = _availableInfluencersBack->SizeDelta();
    _availableInfluencersBack->SetSizeDelta({size.x, height});
    _availableInfluencersBack->GetNode().SetActive(_obtainedRowCount > 0);
    if (auto* parent = _availableInfluencersBack->GetNode().Parent())
        if (auto* column = parent->GetComponent<engine::LayoutGroup>()) column->MarkDirty();
}

// Obtained over dealt, as in 3/12; the total is the number of cards, not a figure from the
// service.
std::string InfluencersPopup::CounterText() const {
    const auto obtained = std::ranges::count_if(_influencers, [](const InfluencerView* card) {
        return card->Influencer() && card->Influencer()->Exists();
    });
    return fmt::format("{}/{}", obtained, _influencers.size());
}

// Finds only cards that are bound at the moment; after Clear they have no influencer, so the
// result is null, and GetTutorialInfluencerRect passes that null on.
InfluencerView* InfluencersPopup::CardOf(std::string_view influencerId) const {
    for (InfluencerView* card : _influencers)
        if (card->Influencer() && card->Influencer()->Id() == influencerId) return card;
    return nullptr;
}

engine::RectTransform* InfluencersPopup::GetTutorialInfluencerRect(std::string_view influencerId) const {
    InfluencerView* card = CardOf(influencerId);
    return card ? card->MainButtonRT() : nullptr;
}

// ---- HUD button

void InfluencersHudButton::Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip,
                                  engine::Optional<InfluencersPopup> popup,
                                  engine::Optional<IInfluencersService> service) {
    HudButton::Inject(features, tooltip);
    // Both may be null, so each use below checks first.
    _popup = popup.Get();
    _service = service.Get();
}

void InfluencersHudButton::Construct() {
    HudButton::Construct();
    // Without the service the badge is never touched and keeps the state it has in the scene.
    if (!_service) return;
    _service->InfluencersToUpgradeExist().Subscribe(*this, [this](const bool& exist) {
        if (_upgradesNotification) _upgradesNotification->GetNode().SetActive(exist);
    });
}

bool InfluencersHudButton::BadgeShown() const {
    return _upgradesNotification && _upgradesNotification->GetNode().ActiveSelf();
}

std::string InfluencersHudButton::NotAvailableTip() const {
    return _service ? _service->NotAvailableTip() : HudButton::NotAvailableTip();
}

void InfluencersHudButton::OnPressed() {
    if (_popup) _popup->Open("");
}

}  // namespace veloria
