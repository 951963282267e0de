/*
 * Asks for a name for the player, the salon or the pet and stores it in PlayerData. The script
 * functions registered on creation go through OpenFor, which marks the dialogue's long action as
 * running before Show fills the field; a direct call to Show skips that mark. Hide is where the
 * name is applied: it cleans the text, stores it, runs the pending one-shot action, reports the
 * long action as done and then closes the popup. The pending action is process-wide state, so it
 * does not belong to one window instance.
 */
#include "game/hud/popups/rename/rename_window.h"

#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(RenameWindow);

namespace {

/// The one-shot action outlives the window: a dialogue skipped in one scene names the next action.
struct PendingNameAction {
    std::function<void()> action;
};

bool IsDefaultName(std::string_view name) {
    return std::any_of(RenameWindow::kDefaultNames.begin(), RenameWindow::kDefaultNames.end(),
                       [name](const char* candidate) { return name == candidate; });
}

}  // namespace

// An action still waiting is replaced, not chained: set A, then B, and the next name runs B alone.
void RenameWindow::AppendSingleAction(std::function<void()> action) {
    engine::Global<PendingNameAction>::Get().action = std::move(action);
}

std::string RenameWindow::CleanName(std::string_view typed) {
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the UTF-8 length, so the limit counts characters, not bytes, and a
        // cut falls between them: 0xC3 is below 0xE0 and takes two bytes, 0xE2 takes three. Where
        // the text ends early, substr returns the shorter rest.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = typed.substr(i, length);
        i += length;
        if (character.size() == 1 && kForbiddenCharacters.find(character[0]) != std::string_view::npos)
            continue;
        // Dropped characters do not use up the limit: twenty letters with a brace among them all
        // stay.
        if (characters == kMaxNameLength) break;
        name += character;
        ++characters;
    }
    return name;
}

void RenameWindow::OnCreate() {
    PopupWindow::OnCreate();
    _hash = static_cast<int>(std::hash<const void*>{}(&GetNode()));
    if (_input) {
        _input->SetCharacterLimit(kMaxNameLength);
        // Tag characters are refused as they are typed.
        _input->Text().SubscribeChanges(*this, [this](const std::string& text) {
            // Setting the text may raise this change again; the cleaned text holds no forbidden
            // character, so the second round ends at this test.
            if (text.find_first_of(kForbiddenCharacters) != std::string::npos)
                _input->SetText(CleanName(text));
        });
    }
    Register();
}

void RenameWindow::OnDestroy() {
    Unregister();
    PopupWindow::OnDestroy();
}

void RenameWindow::Register() {
    auto show = [this](NameTarget target) {
        return [this, target](const ScriptArguments&) {
            if (target == NameTarget::Player) ShowName();
            if (target == NameTarget::Salon) ShowSalonName();
            if (target == NameTarget::Pet) ShowPetName();
            return ScriptValue{};
        };
    };
    ExpressionsHolder::RegisterFunction("ChangeName", *this, show(NameTarget::Player));
    ExpressionsHolder::RegisterFunction("ChangeSalonName", *this, show(NameTarget::Salon));
    ExpressionsHolder::RegisterFunction("ChangePetName", *this, show(NameTarget::Pet));
}

void RenameWindow::Unregister() {
    // Keep these names equal to those in Register: the callbacks there hold a raw this and must
    // not outlive the window.
    for (const char* name : {"ChangeName", "ChangeSalonName", "ChangePetName"})
        ExpressionsHolder::UnregisterFunction(name);
}

void RenameWindow::OpenFor(NameTarget target) {
    if (_dialogue) _dialogue->UpdateLongAction(_hash, false);
    Show(target);
}

void RenameWindow::ShowName() { OpenFor(NameTarget::Player); }

void RenameWindow::ShowSalonName() {
    if (FullscreenWindow* open = FullscreenWindow::CurrentWindow()) open->Hide();
    OpenFor(NameTarget::Salon);
}

void RenameWindow::ShowPetName() { OpenFor(NameTarget::Pet); }

std::string RenameWindow::RandomDefaultName() {
    const auto index =
        GetRuntime().GetRandom().Range(std::int64_t{0}, std::int64_t{kDefaultNames.size() - 1});
    return kDefaultNames[static_cast<std::size_t>(index)];
}

void RenameWindow::Show(NameTarget target) {
    _target = target;
    Open("dialogue");
    if (_input) _input->SetText(target == NameTarget::Salon ? kProposedSalonName : RandomDefaultName());
    if (_button) ButtonAction::Set(*_button, [this] { Hide(); });
    const char* title = target == NameTarget::Pet     ? "ENTER_PET_NAME"
                        : target == NameTarget::Salon ? "ENTER_SALON_NAME"
                                                      : "ENTER_NAME";
    if (_titleText) _titleText->SetText(Localize(title));
}

void RenameWindow::Hide() {
    if (IsHidden()) return;
    // A field that is missing, empty or filled with tag characters alone cleans to nothing and
    // gets a random default, whatever the target.
    std::string name = CleanName(_input ? _input->Text().Value() : std::string());
    if (name.empty()) name = RandomDefaultName();
    if (!IsDefaultName(name)) OnAnalyticsEvent::Push("name_input", {{"result", name}});
    switch (_target) {
        case NameTarget::Player:
            PlayerData::SetName(name);
            break;
        case NameTarget::Salon:
            PlayerData::SetSalonName(name);
            break;
        case NameTarget::Pet:
            PlayerData::SetPetName(name);
            break;
    }
    // Taken out before it runs, so it runs once, and an action that sets another leaves that one
    // for the next name. The new name is already stored by then.
    if (auto action = std::exchange(engine::Global<PendingNameAction>::Get().action, nullptr)) action();
    if (_dialogue) _dialogue->UpdateLongAction(_hash, true);
    PopupWindow::Hide();
}

}  // namespace veloria
