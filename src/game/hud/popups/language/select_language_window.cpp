/*
 * Fills a list of ready-made buttons with the languages on offer and carries a choice through to
 * the reload of the game. Both ways of opening refill the list before the base class shows the
 * popup. A tapped button asks for confirmation, and a confirmed answer starts the task that sets
 * the language, saves and reloads. Inject must come before the first opening, because the list
 * reads its names from the injected localization.
 */
#include "game/hud/popups/language/select_language_window.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localization_language.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/hud/popups/i_game_saving.h"
#include "game/hud/popups/language/i_construction_mode_exit.h"
#include "game/hud/popups/popup_texts.h"

#include <memory>

namespace veloria {

VELORIA_COMPONENT(SelectLanguageWindow);

namespace {

/// Marks a language change finished however its task ends, so the wait overlay never stays up.
struct DoneOnExit {
    std::shared_ptr<bool> done;
    ~DoneOnExit() { *done = true; }
};

}  // namespace

void SelectLanguageWindow::Inject(Localization& localization, IApplicationStateMachine& stateMachine,
                                  IConstructionModeExit& construction, IGameSaving& saving,
                                  ConfirmationPopup& confirmationPopup) {
    _localization = &localization;
    _stateMachine = &stateMachine;
    _construction = &construction;
    _saving = &saving;
    _confirmationPopup = &confirmationPopup;
}

bool SelectLanguageWindow::SetAttribute(std::string_view key, std::string_view value,
                                        engine::BuildContext& context, std::string& error) {
    if (key != "flagSheet") return false;
    // The index is the language number. Entry 8 is skipped and stays null, and number 10 asks for
    // sprite 9, so the value "flags" looks up "flags:0" to "flags:7" and then "flags:9" twice. The
    // first sprite not found fails the attribute.
    for (std::size_t number = 0; number < kFlagCount; ++number) {
        if (static_cast<int>(number) == kArabic) continue;
        // Both Chinese scripts wave the same flag.
        const std::size_t sprite =
            static_cast<int>(number) == kChineseSimplified ? kChineseTraditional : number;
        const std::string name = std::string(value) + ":" + std::to_string(sprite);
        _flags[number] = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
        if (!_flags[number]) {
            error = "no flag \"" + name + "\"";
            return false;
        }
    }
    return true;
}

void SelectLanguageWindow::OnCreate() {
    PopupWindow::OnCreate();
    if (_list) {
        // The slots start hidden; FillList switches on just those that receive a language, so
        // spare ones stay out of sight.
        for (const auto& child : _list->GetNode().Children()) child->SetActive(false);
    }
}

BaseWindow* SelectLanguageWindow::Open(std::function<void()> onReturn) {
    FillList();
    _onClose = std::move(onReturn);
    return PopupWindow::Open("");
}

BaseWindow* SelectLanguageWindow::Open(std::string source) {
    FillList();
    return PopupWindow::Open(std::move(source));
}

void SelectLanguageWindow::Hide() {
    for (engine::Button* button : _usedButtons) {
        ButtonAction::Set(*button, nullptr);
        button->GetNode().SetActive(false);
    }
    _usedButtons.clear();
    // Read before the base class hides the popup, so that hiding one already hidden does not run
    // the close callback.
    const bool wasShown = !IsHidden();
    PopupWindow::Hide();
    if (wasShown && _onClose) _onClose();
}

void SelectLanguageWindow::FillList() {
    // The list may be filled again while buttons of the last fill are still on, so it starts from
    // none and switches on those it needs.
    for (engine::Button* button : _usedButtons) button->GetNode().SetActive(false);
    _usedButtons.clear();
    if (!_list) return;
    const auto& slots = _list->GetNode().Children();
    // This cursor moves only forward, so no slot is given out twice. With the slots plain node,
    // button A, button B, the first language takes A and leaves the cursor at 2, and the second
    // takes B.
    std::size_t next = 0;
    for (const auto& [number, language] : _localization->Languages()) {
        if (number == kArabic) continue;
        const auto code = LanguageCode(static_cast<LocalizationLanguage>(number));
        const std::string name = _localization->GetText("LANGUAGE_" + std::string(code));
        // Find the next slot that is a button; a list shorter than the languages shows the first ones.
        engine::Button* button = nullptr;
        while (next < slots.size() && !button) button = slots[next++]->GetComponent<engine::Button>();
        if (!button) {
            engine::log::Warning("The language list has no room for {}", name);
            break;
        }
        engine::Node& node = button->GetNode();
        node.SetActive(true);
        // A number outside 0 to 10 has no entry in the flag array, so its button keeps the image
        // it had.
        if (auto* flag = node.FindDeep("Flag");
            flag && number >= 0 && number < static_cast<int>(kFlagCount)) {
            if (auto* image = flag->GetComponent<engine::Image>()) image->SetSprite(_flags[number]);
        }
        if (auto* nameNode = node.FindDeep("Name")) {
            if (auto* label = nameNode->GetComponent<engine::Label>()) label->SetText(name);
        }
        // The number picks the flag and the text, but the change goes by the language's own id;
        // the two are not interchangeable.
        const int id = language.Id();
        ButtonAction::Set(*button, [this, id, name] { AskToChange(id, name); });
        _usedButtons.push_back(button);
    }
}

void SelectLanguageWindow::AskToChange(int languageId, const std::string& name) {
    // The answer comes after this call has returned, so the callbacks hold a Ref and test it: once
    // the window is gone, they do nothing.
    auto self = engine::Ref<SelectLanguageWindow>(this);
    _confirmationPopup->RequestConfirm({.onConfirm =
                                            [self, languageId] {
                                                if (self) self->OnChangeLanguage(languageId);
                                            },
                                        .onCancel =
                                            [self] {
                                                if (self && !self->IsHidden()) self->SetFocusOnWindow();
                                            },
                                        .sortingOrder = kQuestionSortingOrder});
    const std::string question = _localization->GetText("LANGUAGE_RELOAD_CONFIRM");
    _confirmationPopup->SetDescriptionText(ReplaceEvery(question, "*", name));
    _confirmationPopup->Open("");
}

void SelectLanguageWindow::OnChangeLanguage(int languageId) {
    // A second confirmation during a save is dropped, so two changes never save and reload over
    // each other.
    if (_changing) return;
    _changing = true;
    StartTask(ChangeLanguage(languageId));
}

engine::Task<> SelectLanguageWindow::ChangeLanguage(int languageId) {
    auto done = std::make_shared<bool>(false);
    // The flag is shared because the overlay's condition and this task both use it, and either may
    // outlast the other.
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([done] { return *done; }));
    bool saved = true;
    {
        // Lives just for this block, so the overlay is released once the save has ended, before
        // the reload begins.
        const DoneOnExit release{done};
        _localization->SetLanguage(languageId);
        saved = co_await _saving->SaveNow();
    }
    // Cleared on the failed path too, so the player can choose a language again.
    _changing = false;
    // Reloading on a failed save would bring back the game as it was stored last: the player stays, and the
    // new language shows from the next start.
    if (!saved) {
        engine::log::Warning("The game could not be saved, so the language change waits for the next start");
        co_return;
    }
    // The result is not needed: whether construction mode was on or not, the game is then in the
    // main mode, from which it may reload.
    _construction->TryExitConstructionMode();
    _stateMachine->ReloadGame();
}

}  // namespace veloria
