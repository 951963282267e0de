#pragma once

#include "engine/render/draw_types.h"
#include "engine/tasks/cancellation.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace veloria {

class BaffsContainer;
class BaffsHandler;
class BonusPopupBaseView;
class BonusPopupSliderView;
class IBillsData;

/// The buff offer window: describes one buff in its colours and lets the player take it for an advert or,
/// for some, for gems. The coin buff has a layout of its own with the time collected against its cap, so it
/// can be stacked several times in a row; every other buff closes once taken.
class BonusPopupWindow final : public DeferredWindow {
public:
    static constexpr std::int64_t kGemPrice = 10;
    static constexpr const char* kSource = "HUD Button";

    [[nodiscard]] const char* TypeName() const override { return "BonusPopupWindow"; }
    void Inject(IDeferredWindowsService& windows, BaffsContainer& container, BaffsHandler& handler,
                IBillsData& bills);

    using DeferredWindow::Open;
    /// Files the window for a kind; nothing for a kind that is not configured. `onClose` hears the kind at
    /// every close; a missing one keeps the previous.
    BonusPopupWindow& Open(BaffType type, std::function<void(BaffType)> onClose);
    void OpenAsReturnable(std::string source) override;
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;

    [[nodiscard]] bool CanBeClosedByMistap() const { return _baffType == BaffType::MultiplyCoins; }
    [[nodiscard]] BaffType CurrentBaffType() const { return _baffType; }
    /// Where the coins of an instant gift fly from, in the user interface's space.
    [[nodiscard]] engine::Vec2 AdsBlockPosition() const;

    void OnCollectFromAds();
    void OnCollectFromGems();

protected:
    void OnDestroy() override;

private:
    void ShowView();
    engine::Task<> RebuildUI(engine::CancellationToken token);

    BaffsContainer* _baffsContainer = nullptr;
    BaffsHandler* _baffsHandler = nullptr;
    IBillsData* _billsData = nullptr;
    BonusPopupBaseView* _baseView = nullptr;
    BonusPopupSliderView* _sliderView = nullptr;
    engine::RectTransform* _vipMiniBlock = nullptr;
    BaffType _baffType = BaffType::None;
    std::function<void(BaffType)> _onClose;
    /// One grant per showing: a second tap, or an advert finishing after the window went, grants nothing.
    bool _collected = false;
    engine::CancellationSource _cts;
    BOOST_DESCRIBE_CLASS(BonusPopupWindow, (DeferredWindow), (), (), (_baseView, _sliderView, _vipMiniBlock))
};

}  // namespace veloria
