#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/framework/helpers/time_span.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class Node;
class RectTransform;
class SkeletonData;
class SkeletonGraphic;
class Slider;
}  // namespace engine

namespace veloria {

class Baff;
class BaffsContainer;
class BonusPopupWindow;

/// A HUD button that stands for one buff kind and opens the buff offer window for it; the offer row keeps
/// several of them, free (hidden) until the offer cycle shows a kind on one. Its icon is an animation chosen
/// by the kind.
class BonusHUDButton : public engine::Component {
public:
    static constexpr float kCoinsTimeScale = 2;

    [[nodiscard]] const char* TypeName() const override { return "BonusHUDButton"; }
    /// Markup: the icon animations `speed`, `clients` and `coins` (skeleton files).
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(BonusPopupWindow& window, BaffsContainer& container);

    [[nodiscard]] BaffType GetBaffType() const { return _baffType; }
    void Show(BaffType type, std::function<void(BaffType)> onRefuse);
    void Hide();
    void ActivateButton(BaffType type);
    void OpenWindow();
    /// The icon animation in use, for checks of what the player sees.
    [[nodiscard]] const engine::SkeletonData* CurrentAnimation() const { return _currentDataAsset.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PlayAnimation();

    BonusPopupWindow* _bonusWindow = nullptr;
    BaffsContainer* _baffsContainer = nullptr;
    BaffType _baffType = BaffType::None;

private:
    engine::Button* _button = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    std::shared_ptr<const engine::SkeletonData> _increaseSpeedAsset;
    std::shared_ptr<const engine::SkeletonData> _increaseClientsAmountAsset;
    std::shared_ptr<const engine::SkeletonData> _instantCoinsAsset;
    std::shared_ptr<const engine::SkeletonData> _currentDataAsset;
    std::string _animName = "idle";
    std::function<void(BaffType)> _onRefuse;
    BOOST_DESCRIBE_CLASS(BonusHUDButton, (), (), (_baffType), (_button, _skeleton, _animName))
};

/// The permanent button of one kind (the coin buff): a caption while no buff of the kind runs, and while one
/// runs its countdown on a slider whose full scale is the buff's cap.
class BonusTimedHUDButton final : public BonusHUDButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "BonusTimedHUDButton"; }
    void Inject(BonusPopupWindow& window, BaffsContainer& container);

protected:
    void OnCreate() override;

private:
    void Bind();
    void OnAddBaff(const std::shared_ptr<Baff>& baff);
    void OnRemoveBaff(const Baff& baff);
    void ShowTime(TimeSpan left);

    engine::Slider* _slider = nullptr;
    engine::Label* _sliderText = nullptr;
    engine::Label* _additionalText = nullptr;
    engine::RectTransform* _animation = nullptr;
    std::shared_ptr<Baff> _baff;
    engine::Subscription _baffSubscription;
    bool _created = false;
    bool _bound = false;
    BOOST_DESCRIBE_CLASS(BonusTimedHUDButton, (BonusHUDButton), (), (),
                         (_slider, _sliderText, _additionalText, _animation))
};

}  // namespace veloria
