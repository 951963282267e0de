/*
 * Declares a popup component that is injected with an advert service, opened and hidden by its
 * owner, and observed through a read-only hidden flag.
 */
#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class GenericButton;
class IRewardedAdverts;
struct OnCloseLocalPopup;

/// The small popup over a gem in the salon that grants 20 gems for a rewarded advert.
class BonusGemsView final : public engine::Component {
public:
    static constexpr int kGems = 20;

    [[nodiscard]] const char* TypeName() const override { return "BonusGemsView"; }
    // Keeps a plain pointer, so the service must outlive the view. It has to be set before the
    // take button is used, since TakeOneGem calls it without a check.
    void Inject(IRewardedAdverts& adverts) { _adverts = &adverts; }

    void Open();
    void Hide();
    void ChangeScale(float orthographicSize);
    /// One gem flies straight to its target; otherwise it rises first.
    void PlayAnimation(bool oneGem);
    void GetReward();
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsHidden() const { return _isHidden; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The event's content is ignored: whichever local popup closes, this one hides as well.
    void OnLocalPopupClosed(const OnCloseLocalPopup&) { Hide(); }
    void TakeOneGem();

    IRewardedAdverts* _adverts = nullptr;
    engine::RectTransform* _gemTR = nullptr;
    engine::Button* _takeOneGem = nullptr;
    GenericButton* _takeGemsWithBonus = nullptr;
    GenericButton* _takeGems = nullptr;
    engine::RectTransform* _contentRT = nullptr;
    engine::RectTransform* _arrow = nullptr;
    engine::RectTransform* _animationTarget = nullptr;
    // Starts true, so a Hide that arrives before the first Open returns at once.
    engine::Property<bool> _isHidden{true};
    BOOST_DESCRIBE_CLASS(BonusGemsView, (), (), (),
                         (_gemTR, _takeOneGem, _takeGemsWithBonus, _takeGems, _contentRT, _arrow,
                          _animationTarget))
};

}  // namespace veloria
