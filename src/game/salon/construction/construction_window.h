#pragma once

#include "game/framework/windows/fullscreen_window.h"
#include "game/salon/construction/construction_action_view.h"
#include "game/salon/construction/construction_world.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class IConstructionService;
class INotificationsObserver;

/// The screen of construction mode. It leaves the salon in view and shows a title, a back button, previous
/// and next buttons for targets of one kind, a row of tiles for the actions on the target and the buttons
/// of the chosen action. It only shows and forwards: the construction service decides.
///     <ConstructionWindow tiles="tiles" scroll="scroll" buttonsRoot="buttons" .../>
class ConstructionWindow : public FullscreenWindow, public IConstructionWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Construction; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    /// The service exists with the salon, after the window; without it the window stays hidden.
    void Bind(IConstructionService& service, INotificationsObserver* notifications = nullptr);

    BaseWindow* Open(std::string source) override;
    /// Leaves construction mode first when it is on; leaving hides the window again.
    void Hide() override;

    // IConstructionWindow
    [[nodiscard]] bool IsWindowHidden() const override { return IsHidden(); }
    void OpenWindow(const std::string& source) override { Open(source); }
    void HideWindow() override { Hide(); }
    [[nodiscard]] engine::Node* PreviewTransform() override;

    /// The tiles showing an action, in the order of the actions.
    [[nodiscard]] const std::vector<ConstructionActionView*>& ActionViews() const { return _actionViews; }

protected:
    void OnCreate() override;

private:
    void OnStateChanged(ConstructionState previous, ConstructionState current);
    void ShowButtons(ConstructionAction* action);
    void AddTile(ConstructionAction* action);
    void RemoveTile(ConstructionAction* action);
    void UpdateActionsBlock();
    void ReleaseTiles();
    void MakeScrollHorizontal();

    IConstructionService* _constructionService = nullptr;
    INotificationsObserver* _notifications = nullptr;
    ConstructionLookups _lookups;
    engine::ScrollView* _scroll = nullptr;
    engine::Button* _previousStateButton = nullptr;
    engine::Button* _prevButton = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::RectTransform* _titleContainer = nullptr;
    engine::RectTransform* _buttonsRoot = nullptr;
    engine::RectTransform* _actionsContainer = nullptr;
    /// Shown in place of the tiles while the mode waits for a choice.
    engine::RectTransform* _emptyHint = nullptr;
    engine::RectTransform* _previewPositionTransform = nullptr;
    float _tileGap = 24;
    std::vector<ConstructionActionView*> _freeTiles;
    std::vector<ConstructionActionView*> _actionViews;
    std::vector<ConstructionActionButton*> _actionButtons;
    ConstructionState _shownState = ConstructionState::None;
    BOOST_DESCRIBE_CLASS(ConstructionWindow, (FullscreenWindow), (), (),
                         (_scroll, _previousStateButton, _prevButton, _nextButton, _titleContainer,
                          _buttonsRoot, _actionsContainer, _emptyHint, _previewPositionTransform, _tileGap))
};

}  // namespace veloria
