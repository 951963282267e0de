#pragma once

#include "engine/tasks/task.h"
#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class ConfirmationPopup;
class IApplicationStateMachine;
class IConstructionModeExit;
class IGameSaving;
class Localization;

/// The list of the game's languages, each a button with its flag and its own name. Choosing one asks first,
/// since the change saves the game and reloads the main scene in the new language.
class SelectLanguageWindow : public PopupWindow {
public:
    /// Arabic texts may be loaded, but the language is never offered.
    static constexpr int kArabic = 8;
    static constexpr int kChineseTraditional = 9;
    static constexpr int kChineseSimplified = 10;
    static constexpr int kQuestionSortingOrder = 15;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "SelectLanguageWindow"; }

    void Inject(Localization& localization, IApplicationStateMachine& stateMachine,
                IConstructionModeExit& construction, IGameSaving& saving,
                ConfirmationPopup& confirmationPopup);

    /// The flags by language number, from a sprite sheet given as `flagSheet="flags"`.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Opens the list; `onReturn` then runs after this and every later hide.
    BaseWindow* Open(std::function<void()> onReturn);
    BaseWindow* Open(std::string source) override;
    void Hide() override;

    /// Switches to the language, saves, and reloads the game once the save is stored.
    void OnChangeLanguage(int languageId);

    /// The language buttons shown now, in list order.
    [[nodiscard]] const std::vector<engine::Button*>& UsedButtons() const { return _usedButtons; }
    /// Whether a language change is saving now.
    [[nodiscard]] bool IsChanging() const { return _changing; }

protected:
    void OnCreate() override;

private:
    static constexpr std::size_t kFlagCount = 11;

    void FillList();
    void AskToChange(int languageId, const std::string& name);
    engine::Task<> ChangeLanguage(int languageId);

    Localization* _localization = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    IConstructionModeExit* _construction = nullptr;
    IGameSaving* _saving = nullptr;
    ConfirmationPopup* _confirmationPopup = nullptr;
    std::array<const engine::SpriteFrame*, kFlagCount> _flags{};
    std::vector<engine::Button*> _usedButtons;
    std::function<void()> _onClose;
    bool _changing = false;

    /// Holds one button per language: each has an image "Flag" and a label "Name".
    engine::RectTransform* _list = nullptr;

    BOOST_DESCRIBE_CLASS(SelectLanguageWindow, (PopupWindow), (), (), (_list))
};

}  // namespace veloria
