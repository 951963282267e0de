/*
 * Carries an offer for one buff from request to grant. Open records the kind and its listener,
 * fills a layout and files the window with the deferred windows; OnOpenFromQueue then starts a
 * fresh showing. The views act through the callbacks ShowView hands them, which lead to the two
 * collect methods or to Hide. _collected links these steps: a showing clears it, and a grant that
 * closes the window sets it.
 */
#include "game/boosts/buffs/bonus_popup_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/buffs/bonus_popup_views.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BonusPopupWindow);

namespace {

constexpr auto kRebuildDelay = std::chrono::milliseconds(50);
constexpr const char* kGemsSender = "BonusWindow";

}  // namespace

void BonusPopupWindow::Inject(IDeferredWindowsService& windows, BaffsContainer& container,
                              BaffsHandler& handler, IBillsData& bills) {
    DeferredWindow::Inject(windows);
    _baffsContainer = &container;
    _baffsHandler = &handler;
    _billsData = &bills;
}

// An unconfigured kind returns before anything is touched, so the previous kind, listener and
// layout stay. A window already among the opened ones takes the new kind and redraws in place.
BonusPopupWindow& BonusPopupWindow::Open(BaffType type, std::function<void(BaffType)> onClose) {
    if (!_baffsHandler->DoesBaffExist(type)) return *this;
    const bool waitingOrShown =
        std::ranges::find(OpenedWindows().Items(), this) != OpenedWindows().Items().end();
    _baffType = type;
    if (onClose) _onClose = std::move(onClose);
    ShowView();
    // A second tap on the same offer while the window waits or shows files it no second time.
    if (!waitingOrShown) DeferredWindow::Open(kSource);
    return *this;
}

// Shows one layout and hides the other, so switching from the coin buff to another kind leaves no
// slider behind. Either view may be absent.
void BonusPopupWindow::ShowView() {
    const BonusPopupActions actions{.window = this,
                                    .onAds = [this] { OnCollectFromAds(); },
                                    .onGems = [this] { OnCollectFromGems(); },
                                    .onClose = [this] { Hide(); }};
    const bool slider = _baffType == BaffType::MultiplyCoins;
    if (_baseView) {
        if (slider)
            _baseView->Hide();
        else
            _baseView->Show(_baffType, actions);
    }
    if (_sliderView) {
        if (slider)
            _sliderView->Show(_baffType, actions);
        else
            _sliderView->Hide();
    }
    if (_vipMiniBlock) _vipMiniBlock->GetNode().SetActive(!_billsData->HasPremium());
}

// While this is still the current window and not hidden, bringing back the dim is enough.
// Otherwise it is filed again with its last kind, and the null listener keeps the one already
// stored.
void BonusPopupWindow::OpenAsReturnable(std::string /*source*/) {
    if (DeferredWindow::CurrentWindow() != this || IsHidden()) {
        Open(_baffType, nullptr);
        return;
    }
    _dim.Show(Duration());
}

BaseWindow* BonusPopupWindow::OnOpenFromQueue(std::string forcedSource) {
    _collected = false;
    ShowView();
    if (!_cts.IsCancellationRequested()) StartTask(RebuildUI(_cts.Token()));
    return DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
}

// Switches the layout group off for 50 ms and on again at each showing from the queue; without a
// group the task merely waits.
engine::Task<> BonusPopupWindow::RebuildUI(engine::CancellationToken token) {
    auto* group = _rect ? _rect->GetNode().GetComponentInChildren<engine::LayoutGroup>(true) : nullptr;
    if (group) group->SetEnabled(false);
    co_await engine::Delay(kRebuildDelay, token);
    if (group) group->SetEnabled(true);
}

void BonusPopupWindow::Hide() {
    if (IsHidden()) return;
    if (_onClose) {
        // Taken first: the listener may open the window again.
        auto onClose = _onClose;
        // Running the copy lets a nested Open replace _onClose without destroying the function
        // being executed. The member stays set, so the next close is reported too.
        onClose(_baffType);
    }
    if (_sliderView) _sliderView->Hide();
    DeferredWindow::Hide();
}

void BonusPopupWindow::OnCollectFromAds() {
    if (_collected) return;
    _baffsContainer->CollectBaff(_baffType, BaffCollectType::Ads);
    if (_baffType != BaffType::MultiplyCoins) {
        // Set ahead of Hide, because Hide runs the close listener and a collect call made from
        // there must find the grant already spent.
        _collected = true;
        Hide();
        return;
    }
    // The coin buff stays open with its new time, to be taken again.
    if (!IsHidden()) ShowView();
}

void BonusPopupWindow::OnCollectFromGems() {
    if (_collected) return;
    // A purchase that fails leaves _collected false and the window open, so the player can try
    // again. Once paid, every kind closes, the coin buff included.
    if (!PlayerData::TryPurchaseByHard(kGemPrice, kGemsSender, {}, false, false)) return;
    _collected = true;
    _baffsContainer->CollectBaff(_baffType, BaffCollectType::Gems);
    Hide();
}

engine::Vec2 BonusPopupWindow::AdsBlockPosition() const {
    return _rect ? _rect->GetNode().WorldPosition() : GetNode().WorldPosition();
}

void BonusPopupWindow::OnDestroy() {
    _cts.Cancel();
    _onClose = nullptr;
    DeferredWindow::OnDestroy();
}

}  // namespace veloria
