#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/salon/construction/construction_types.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class ConstructionAction;
class IConstructionService;
class INotificationsObserver;

/// Texts and sprites by name, as the window's scene found them.
struct ConstructionLookups {
    std::function<std::string(std::string_view)> text;
    std::function<const engine::SpriteFrame*(std::string_view)> sprite;
};

/// One tile of the construction window: the picture and name of what an action gives, a border while it is
/// the chosen action, a marker on what is in use now, and a badge on an item not seen before.
class ConstructionActionView : public engine::Component {
public:
    /// The longest side of the picture.
    static constexpr float kImageSize = 230;

    [[nodiscard]] const char* TypeName() const override { return "ConstructionActionView"; }
    void Init(ConstructionAction& action, IConstructionService& service, const ConstructionLookups& lookups,
              INotificationsObserver* notifications);
    /// Forgets the action; the tile waits hidden for the next one.
    void Clear();
    [[nodiscard]] ConstructionAction* Action() const { return _action; }
    [[nodiscard]] bool HasNotification() const;
    /// The tile's label for an action, by its interaction id.
    [[nodiscard]] static std::string Label(const ConstructionAction& action,
                                           const std::function<std::string(std::string_view)>& text);

protected:
    void OnCreate() override;

private:
    void OnPressed();
    void ShowSelection(const ConstructionAction* current);

    engine::Button* _backgroundButton = nullptr;
    engine::Image* _selectionBorder = nullptr;
    engine::Image* _image = nullptr;
    engine::Label* _text = nullptr;
    engine::Image* _currentMarker = nullptr;
    engine::Image* _notification = nullptr;
    ConstructionAction* _action = nullptr;
    IConstructionService* _service = nullptr;
    engine::Subscription _following;
    BOOST_DESCRIBE_CLASS(ConstructionActionView, (), (), (),
                         (_backgroundButton, _selectionBorder, _image, _text, _currentMarker, _notification))
};

/// One button of the construction window's row (place, replace, remove, buy with coins or gems, apply): shown
/// only for the types the current action offers, with the price under it; a price the player cannot pay shows
/// in alert red on the disabled face.
class ConstructionActionButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionActionButton"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    [[nodiscard]] ConstructionActionType Type() const { return _type; }
    void SetCallback(std::function<void(ConstructionActionType)> callback);
    /// Hides the button unless `type` is its own; otherwise shows it with the action's price.
    void Init(ConstructionAction* action, ConstructionActionType type);

protected:
    void OnCreate() override;

private:
    void ShowAffordable(bool affordable);

    ConstructionActionType _type = ConstructionActionType::None;
    engine::Label* _price = nullptr;
    std::string _disabledSprite = "ui:button/disabled";
    engine::Subscription _clicked;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    const engine::SpriteFrame* _face = nullptr;
    BOOST_DESCRIBE_CLASS(ConstructionActionButton, (), (), (), (_type, _price, _disabledSprite))
};

}  // namespace veloria
