/*
 * Shows construction mode on screen and passes the player's presses to the service. OnCreate
 * collects the buttons and a fixed pool of tiles from the scene, Bind supplies the service, and
 * Open subscribes to its state, actions and targets. From then on each action added or removed
 * takes a tile from the pool or gives it back, and the current action decides which buttons show.
 * Hide first asks the service to leave the mode.
 */
#include "game/salon/construction/construction_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/localization/localization.h"
#include "game/salon/construction/construction_actions.h"
#include "game/salon/construction/i_construction_service.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ConstructionWindow);

namespace {

/// A read-only list's change events: listening changes nothing in the list.
template <class T>
engine::ReactiveCollection<T>& Listen(const engine::ReactiveCollection<T>& collection) {
    // Casting const away is valid only because the service's collections are themselves non-const
    // members; a collection declared const must not be passed here.
    return const_cast<engine::ReactiveCollection<T>&>(collection);
}

// Accepts null, so a scene may leave out any of the parts switched through it.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

}  // namespace

bool ConstructionWindow::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                      std::string&) {
    // Every attribute is a plain field; the scene's texts and sprites are what this hook keeps.
    auto translate = context.lookup.translate;
    // The function outlives the build context, so it holds its own copy of translate. It looks for
    // Localization on every call, then falls back to translate and finally to the key itself.
    _lookups.text = [translate](std::string_view key) -> std::string {
        if (const Localization* localization = Localization::Instance()) return localization->GetText(key);
        return translate ? translate(key) : std::string(key);
    };
    _lookups.sprite = context.lookup.sprite;
    return false;
}

void ConstructionWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_buttonsRoot)
        _actionButtons = _buttonsRoot->GetNode().GetComponentsInChildren<ConstructionActionButton>(true);
    // The service may be bound before or after the window is made, so the buttons ask for it when pressed.
    for (ConstructionActionButton* button : _actionButtons)
        button->SetCallback([this](ConstructionActionType type) {
            // Only the button's type is passed on; the action performed is whichever one the
            // service holds as current.
            if (_constructionService) _constructionService->PerformCurrentAction(type);
        });
    if (_scroll) {
        MakeScrollHorizontal();
        for (ConstructionActionView* tile :
             _scroll->GetNode().GetComponentsInChildren<ConstructionActionView>(true)) {
            // These tiles are all the window will have: none are created later, so their number
            // limits how many actions can be shown at once.
            tile->GetNode().SetActive(false);
            _freeTiles.push_back(tile);
        }
    }
    if (_previousStateButton)
        _previousStateButton->Clicked.Subscribe(*this, [this] {
            if (_constructionService) _constructionService->ReturnToPreviousState();
        });
    if (_prevButton)
        _prevButton->Clicked.Subscribe(*this, [this] {
            if (_constructionService) _constructionService->SwitchTarget(false);
        });
    if (_nextButton)
        _nextButton->Clicked.Subscribe(*this, [this] {
            if (_constructionService) _constructionService->SwitchTarget(true);
        });
    // The window waits hidden until construction mode starts.
    if (_canvas) _canvas->SetEnabled(false);
    if (_rect) _rect->GetNode().SetActive(false);
}

void ConstructionWindow::MakeScrollHorizontal() {
    // The kit's scroll list runs downwards; this one runs sideways, a row of tiles as wide as they need.
    _scroll->SetAxes(true, false);
    engine::Node* contentNode = _scroll->GetNode().FindDeep("Content");
    auto* content = contentNode ? contentNode->GetComponent<engine::RectTransform>() : nullptr;
    if (!content) return;
    // Pinned to the left edge and stretched over the full height. The height thus follows the
    // parent, and the layout below fits only the width.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    if (auto* layout = content->GetNode().GetComponent<engine::LayoutGroup>()) {
        layout->direction = engine::LayoutGroup::Direction::Row;
        layout->fitHeight = false;
        layout->fitWidth = true;
        layout->stretch = false;
        layout->gap = _tileGap;
    }
}

// Stores bare pointers, so both objects must outlive their use here. Open refuses to run until
// this has been called.
void ConstructionWindow::Bind(IConstructionService& service, INotificationsObserver* notifications) {
    _constructionService = &service;
    _notifications = notifications;
}

engine::Node* ConstructionWindow::PreviewTransform() {
    return _previewPositionTransform ? &_previewPositionTransform->GetNode() : nullptr;
}

BaseWindow* ConstructionWindow::Open(std::string source) {
    if (!_constructionService) {
        engine::log::Error("The construction window opens only in construction mode");
        return nullptr;
    }
    if (_canvas) _canvas->SetEnabled(true);
    if (_rect) _rect->GetNode().SetActive(true);
    BaseWindow* opened = FullscreenWindow::Open(std::move(source));
    if (!opened) return nullptr;
    KeepSalonInView();

    IConstructionService& service = *_constructionService;
    // Recorded before subscribing, so that the first change reports the right previous state.
    _shownState = service.CurrentState().Value();
    KeepWhileShown(service.CurrentState().SubscribeChanges(*this, [this](const ConstructionState& state) {
        const ConstructionState previous = std::exchange(_shownState, state);
        OnStateChanged(previous, state);
    }));
    KeepWhileShown(service.CurrentAction().Subscribe(
        *this, [this](ConstructionAction* const& action) { ShowButtons(action); }));
    const auto& actions = service.AvailableActions();
    // Actions that already exist are added by hand, as the Added event tells only of later ones.
    for (ConstructionAction* action : actions) AddTile(action);
    KeepWhileShown(
        Listen(actions).Added.Subscribe(*this, [this](const auto& change) { AddTile(change.item); }));
    KeepWhileShown(
        Listen(actions).Removed.Subscribe(*this, [this](const auto& change) { RemoveTile(change.item); }));
    const auto& targets = service.AvailableTargets();
    // A lone target would only lead back to itself, so the arrows need at least two.
    auto showSwitches = [this](std::size_t count) {
        SetActive(_prevButton, count > 1);
        SetActive(_nextButton, count > 1);
    };
    showSwitches(targets.Count());
    KeepWhileShown(Listen(targets).CountChanged.Subscribe(*this, showSwitches));
    // AddTile updates the block too, but does not run when there are no actions yet; this call
    // makes the hint show then.
    UpdateActionsBlock();
    OnStateChanged(_shownState, _shownState);
    return opened;
}

void ConstructionWindow::Hide() {
    // When the mode is on, the service ends it and calls HideWindow itself, so this call has
    // nothing left to do. A Hide reached from there finds the state None, gets false and carries
    // on below.
    if (_constructionService && _constructionService->TryExitConstructionMode()) return;
    if (IsHidden()) return;
    if (_canvas) _canvas->SetEnabled(false);
    if (_rect) _rect->GetNode().SetActive(false);
    // Tiles point to actions the service owns, so none may keep one while the window is hidden.
    ReleaseTiles();
    FullscreenWindow::Hide();
}

void ConstructionWindow::OnStateChanged(ConstructionState, ConstructionState current) {
    const bool animating = current == ConstructionState::PlayingAnimation;
    SetActive(_titleContainer, !animating);
    SetActive(_previousStateButton, !animating);
}

// All buttons are switched off first, and bringing one back is left to its Init. A type that has
// no button in the scene is skipped.
void ConstructionWindow::ShowButtons(ConstructionAction* action) {
    for (ConstructionActionButton* button : _actionButtons) button->GetNode().SetActive(false);
    if (!action) return;
    for (ConstructionActionType type : action->Buttons()) {
        auto it =
            std::find_if(_actionButtons.begin(), _actionButtons.end(),
                         [type](const ConstructionActionButton* button) { return button->Type() == type; });
        if (it != _actionButtons.end()) (*it)->Init(action, type);
    }
}

void ConstructionWindow::AddTile(ConstructionAction* action) {
    if (!action || !_constructionService) return;
    // The action remains in the service and can still be the current one; it just has no tile.
    if (_freeTiles.empty()) {
        engine::log::Error("The construction window has no tile left for {}", action->ToString());
        return;
    }
    ConstructionActionView* tile = _freeTiles.front();
    // Tiles return to the back of the pool, so pool order and screen order drift apart. With A, B
    // and C, taking A and B and returning A leaves C, A, and the next tile must be moved behind B.
    _freeTiles.erase(_freeTiles.begin());
    // Tiles keep the order of the actions.
    tile->GetNode().SetAsLastSibling();
    tile->GetNode().SetActive(true);
    tile->Init(*action, *_constructionService, _lookups, _notifications);
    _actionViews.push_back(tile);
    UpdateActionsBlock();
}

void ConstructionWindow::RemoveTile(ConstructionAction* action) {
    auto it = std::find_if(_actionViews.begin(), _actionViews.end(),
                           [action](const ConstructionActionView* tile) { return tile->Action() == action; });
    // Normal for an action that found the pool empty and never had a tile.
    if (it == _actionViews.end()) return;
    ConstructionActionView* tile = *it;
    _actionViews.erase(it);
    tile->Clear();
    tile->GetNode().SetActive(false);
    _freeTiles.push_back(tile);
    UpdateActionsBlock();
}

// Ends because RemoveTile always finds a tile for the front tile's own action, so each pass
// shortens the list by one.
void ConstructionWindow::ReleaseTiles() {
    while (!_actionViews.empty()) RemoveTile(_actionViews.front()->Action());
}

// The actions container and the empty hint are never both switched on: one takes the other's
// place.
void ConstructionWindow::UpdateActionsBlock() {
    SetActive(_actionsContainer, !_actionViews.empty());
    SetActive(_emptyHint, _actionViews.empty());
}

}  // namespace veloria
