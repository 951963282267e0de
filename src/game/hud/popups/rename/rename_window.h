#pragma once

#include "engine/inject/container.h"
#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace veloria {

class ILongDialogueActions;

/// The popup where the player names themself, the salon or the pet. Dialogues open it through named
/// functions and wait until it closes; the tutorial's name step opens it directly.
class RenameWindow : public PopupWindow {
public:
    enum class NameTarget { Player = 0, Salon = 1, Pet = 2 };

    /// Names are kept short, and never hold the characters that the game's texts read as tags.
    static constexpr std::size_t kMaxNameLength = 20;
    static constexpr std::string_view kForbiddenCharacters = "<>{}";
    static constexpr std::array<const char*, 3> kDefaultNames{"Anna", "Mary", "Stacy"};
    static constexpr const char* kProposedSalonName = "Veloria Salon";

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "RenameWindow"; }

    // dialogue: told when a name is given, in a scene whose dialogues run; the tutorial's name step opens the
    // window where no dialogue waits on it.
    void Inject(engine::Optional<ILongDialogueActions> dialogue) { _dialogue = dialogue; }

    void Show(NameTarget target);
    void ShowName();
    void ShowSalonName();
    void ShowPetName();
    /// Applies the name and closes: the confirm and the close button both come here.
    void Hide() override;

    /// Replaces the one-shot action run after the next name is applied (a skipped dialogue sets it).
    static void AppendSingleAction(std::function<void()> action);

    /// The name as it is stored: tag characters dropped, cut to the longest name.
    [[nodiscard]] static std::string CleanName(std::string_view typed);

    void Register();
    void Unregister();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::string RandomDefaultName();
    void OpenFor(NameTarget target);

    engine::Optional<ILongDialogueActions> _dialogue;
    NameTarget _target = NameTarget::Player;
    int _hash = 0;

    engine::Label* _titleText = nullptr;
    engine::Button* _button = nullptr;
    engine::InputField* _input = nullptr;

    BOOST_DESCRIBE_CLASS(RenameWindow, (PopupWindow), (), (), (_titleText, _button, _input))
};

}  // namespace veloria
