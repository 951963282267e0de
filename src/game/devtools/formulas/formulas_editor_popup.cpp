/*
 * Lets a developer retype economy formulas in the running game and see each result at once.
 * Opening the popup builds the variable rows, then the formula rows, which listen to their own
 * input field and to the variable rows. A change evaluates a private copy of the formula; if that
 * succeeds and the text differs, the copy is written to the live formula and the container is
 * told. Loading goes the other way, from the live formulas into the rows.
 */
#include "game/devtools/formulas/formulas_editor_popup.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/cheats/cheat_apply.h"
#include "game/framework/windows/button_action.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/formulas/i_formulas_container.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(FormulaVariableView);
VELORIA_COMPONENT(FormulaView);
VELORIA_COMPONENT(FormulasEditorPopup);

namespace {

constexpr const char* kVariableRow = "ui/devtools/formula_variable_row";
constexpr const char* kFormulaRow = "ui/devtools/formula_row";

// Returns the T found in the newly instantiated node. A missing instantiator, node or component
// ends in the same logged error and a null result, so callers have one pointer to test.
template <class T>
T* Make(engine::Runtime& runtime, const char* templateName, engine::Node& parent) {
    auto* instantiator = runtime.Find<engine::ITemplateInstantiator>();
    engine::Node* node = instantiator ? instantiator->Instantiate(templateName, parent) : nullptr;
    T* made = node ? node->GetComponentInChildren<T>(true) : nullptr;
    if (!made) engine::log::Error("FormulasEditorPopup: {} does not make its row", templateName);
    return made;
}

}  // namespace

FormulaVariableView& FormulaVariableView::Setup(std::string name, float defaultValue) {
    _nameText = std::move(name);
    _name->SetText(_nameText);
    _value.Set(defaultValue);
    _input->SetText(fmt::format("{}", defaultValue));
    // Subscribed after the default has been set and shown, so filling in the field does not run
    // this handler.
    _input->Text().SubscribeChanges(*this, [this](const std::string& text) {
        // Text that does not parse counts as 0 and does not keep the previous number.
        const auto number = cheats::ParseNumber(text);
        _value.Set(number ? static_cast<float>(*number) : 0.0f);
    });
    return *this;
}

FormulaView& FormulaView::Setup(IFormula& formula, const std::vector<FormulaVariableView*>& variables) {
    _sourceFormula = &formula;
    _variables = variables;
    // Edits go into this copy, so an expression that fails to evaluate does not reach the live
    // formula.
    _editedFormula = formula.Copy();
    _name->SetText(formula.Name());
    _result->SetText("");
    _error->SetText("");
    _input->SetText(formula.StringExpression());
    for (FormulaVariableView* variable : _variables)
        variable->Value().SubscribeChanges(*this, [this](float) { TryRecalculateAndApply(); });
    _input->Text().SubscribeChanges(*this, [this](const std::string&) { TryRecalculateAndApply(); });
    // Shows a result, or the error, before the first edit is made.
    TryRecalculateAndApply();
    return *this;
}

void FormulaView::Refresh() {
    _editedFormula = _sourceFormula->Copy();
    _input->SetText(_sourceFormula->StringExpression());
    // Called outright so that the result is recomputed even when the loaded expression equals the
    // text already shown.
    TryRecalculateAndApply();
}

void FormulaView::TryRecalculateAndApply() {
    _editedFormula->Set(_input->Text().Value());
    std::vector<FormulaVariable> values;
    values.reserve(_variables.size());
    for (FormulaVariableView* variable : _variables)
        values.emplace_back(variable->Name(), variable->Value().Value());
    const FormulaResult result = _editedFormula->Evaluate(values);
    // A failed evaluation returns early, which leaves the live formula with the last expression
    // applied to it.
    if (!result.Exception.empty()) {
        _error->SetText(result.Exception);
        _result->SetText("");
        return;
    }
    _error->SetText("");
    _result->SetText(fmt::format("={}", result.Result));
    // With an applied expression, changing i from 1 to 2 ends here: the result is refreshed, but
    // the formula is not rewritten and the container gets no update.
    if (_sourceFormula->StringExpression() == _editedFormula->StringExpression()) return;
    _sourceFormula->CopyFrom(*_editedFormula);
    _formulasContainer->OnFormulaUpdated();
}

void FormulasEditorPopup::Inject(IFormulasContainer& formulasContainer, ISalonContainer& salonContainer) {
    _formulasContainer = &formulasContainer;
    _salonContainer = &salonContainer;
    _injected = true;
}

void FormulasEditorPopup::OnCreate() {
    ButtonAction::Set(*_closeButton, [this] { GetNode().SetActive(false); });
    ButtonAction::Set(*_resetProgressButton, [this] { OnPressedResetProgress(); });
    ButtonAction::Set(*_copyJsonButton, [this] { OnPressedCopyJson(); });
    ButtonAction::Set(*_copyTableButton, [this] { OnPressedCopyTable(); });
    ButtonAction::Set(*_saveButton, [this] { OnPressedSave(); });
    ButtonAction::Set(*_loadButton, [this] { OnPressedLoad(); });
    GetNode().SetActive(false);
}

void FormulasEditorPopup::BuildVariables() {
    for (const char* name : kVariableNames) {
        auto* row = Make<FormulaVariableView>(GetRuntime(), kVariableRow, _variablesParent->GetNode());
        if (!row) return;
        row->GetNode().SetActive(true);
        _variables.push_back(&row->Setup(name, 1));
    }
}

void FormulasEditorPopup::OnEnable() {
    // An enable before Inject does nothing, and one after the rows exist reuses them, with the
    // test values typed earlier.
    if (!_injected || !_formulas.empty()) return;
    // Formula rows store pointers to the variable rows and subscribe to them in Setup, so the
    // variables come first.
    if (_variables.empty()) BuildVariables();
    for (IFormula* formula : _formulasContainer->ExistingFormulas()) {
        auto* row = Make<FormulaView>(GetRuntime(), kFormulaRow, _formulasParent->GetNode());
        if (!row) return;
        row->GetNode().SetActive(true);
        _formulas.push_back(&row->Setup(*formula, _variables));
    }
}

void FormulasEditorPopup::OnPressedResetProgress() {
    for (IEquipment* equipment : _salonContainer->PlacedEquipments()) equipment->ResetProgress();
}

void FormulasEditorPopup::OnPressedCopyJson() { _formulasContainer->CopyJsonToClipboard(); }

void FormulasEditorPopup::OnPressedCopyTable() { _formulasContainer->CopyTableToClipboard(); }

void FormulasEditorPopup::OnPressedSave() { _formulasContainer->SaveJsonToPreferences(); }

void FormulasEditorPopup::OnPressedLoad() {
    _formulasContainer->LoadJsonFromPreferences();
    // Without this a row would keep its old text, and the next change of a test value would write
    // that text over the loaded formula.
    for (FormulaView* row : _formulas) row->Refresh();
}

}  // namespace veloria
