/*
 * Declares two popup windows that share a pattern: Open receives an influencer and a callback, and
 * the button runs that callback. The level-up popup tracks its influencer live and forgets it on
 * Close. The move popup keeps no influencer, only the callback, and needs its services injected
 * before it is opened. Widget pointers start as null in both and are tested before use.
 */
#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class Lifetime;
class RectTransform;
struct SpriteFrame;
class Toggle;
}  // namespace engine

namespace veloria {

class GenericButton;
class IInfluencer;
class IInfluencersService;
class ISalonContainer;
class InfluencerView;

/// An obtained influencer's next level: the bonus now and after, the cards held against the cost, and the
/// upgrade button, which is live only while the cards suffice.
class InfluencerLevelUpPopup final : public PopupWindow {
public:
    InfluencerLevelUpPopup();
    // Defined in the .cpp, where Lifetime is a complete type; the unique_ptr below can't delete a
    // type that is only declared.
    ~InfluencerLevelUpPopup() override;
    [[nodiscard]] const char* TypeName() const override { return "InfluencerLevelUpPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }

    /// `onUpgrade` runs after the popup closes on the upgrade button.
    void Open(IInfluencer& influencer, std::function<void()> onUpgrade);
    using PopupWindow::Open;
    // Hides the window and then calls Reset, so Shown is null afterwards.
    void Close();
    // Ends the subscriptions and forgets the influencer without hiding the window; Open uses it to
    // start afresh.
    void Reset();
    // Null when there is no upgrade button.
    [[nodiscard]] engine::RectTransform* TutorialUpgradeButtonRect() const;

    [[nodiscard]] IInfluencer* Shown() const { return _influencer; }
    [[nodiscard]] GenericButton* UpgradeButton() const { return _upgradeButton; }

protected:
    void OnCreate() override;

private:
    void Refresh();

    engine::Label* _currentMultiplier = nullptr;
    engine::Label* _upgradedMultiplier = nullptr;
    // {0} is the cards held and {1} the cost, so 3 cards towards 4 read "3/4". A replacement must
    // be a valid fmt pattern for two integers.
    std::string _cardsFormat = "{0}/{1}";
    engine::Label* _cardsCount = nullptr;
    engine::Image* _cardsProgress = nullptr;
    GenericButton* _upgradeButton = nullptr;
    InfluencerView* _influencerView = nullptr;
    // Not owned; it must stay alive until Close or Reset, as its properties are being listened to.
    IInfluencer* _influencer = nullptr;
    std::unique_ptr<engine::Lifetime> _disposables;
    BOOST_DESCRIBE_CLASS(InfluencerLevelUpPopup, (PopupWindow), (), (),
                         (_currentMultiplier, _upgradedMultiplier, _cardsFormat, _cardsCount, _cardsProgress,
                          _upgradeButton, _influencerView))
};

/// Asks before an influencer already seated elsewhere moves: from which item to which, and a switch to stop
/// asking.
class InfluencerReassignPopup final : public PopupWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerReassignPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    void Inject(IInfluencersService& influencersService, ISalonContainer& salonContainer);
    // Called for its context, from which it keeps the sprite lookup that Open needs for the items'
    // pictures.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    // onConfirm runs only on the confirm button. The using-declaration after this keeps the base
    // class's Open visible, which this overload would otherwise hide.
    void Open(IInfluencer& influencer, const std::string& targetEquipmentId, std::function<void()> onConfirm);
    using PopupWindow::Open;
    // Saves the switch, runs the callback and then closes, in that order.
    void OnConfirmed();
    void Close();

    [[nodiscard]] engine::Toggle* DontAskToggle() const { return _dontAskToggle; }

protected:
    void OnCreate() override;

private:
    IInfluencersService* _influencersService = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    // On means "stop asking", the reverse of the service's setting.
    engine::Toggle* _dontAskToggle = nullptr;
    InfluencerView* _influencerView = nullptr;
    engine::Image* _from = nullptr;
    engine::Label* _fromName = nullptr;
    engine::Image* _to = nullptr;
    engine::Label* _toName = nullptr;
    GenericButton* _confirmButton = nullptr;
    // Good for one confirmation: it is emptied before it runs, and the next Open replaces it.
    std::function<void()> _callback;
    // Empty until SetAttribute has been called; Open then leaves the pictures alone and still
    // fills in the names.
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    BOOST_DESCRIBE_CLASS(InfluencerReassignPopup, (PopupWindow), (), (),
                         (_dontAskToggle, _influencerView, _from, _fromName, _to, _toName, _confirmButton))
};

}  // namespace veloria
