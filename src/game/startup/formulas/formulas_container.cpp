/*
 * Holds the formula list and moves it as JSON or tab-separated text between memory, the clipboard
 * and a device preference. Both ways of loading end in LoadDocument, which parses into a scratch
 * container, copies the result into the live formulas and then refreshes them. Get and
 * ExistingFormulas hand out pointers into the list itself, so the code overwrites formulas in
 * place where it can. The clipboard and preference methods use the services given to Inject, which
 * must have run first.
 */
#include "game/startup/formulas/formulas_container.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <algorithm>

namespace veloria {

namespace {
constexpr int kDocumentIndent = 2;
}

void FormulasContainer::Inject(platform::IDevice& device, platform::IPreferences& preferences) {
    _device = &device;
    _preferences = &preferences;
}

FormulasContainer& FormulasContainer::operator=(const FormulasContainer& other) {
    if (this == &other) return *this;
    const bool sameIds = std::ranges::equal(_formulas, other._formulas, {}, &Formula::Id, &Formula::Id);
    if (sameIds) {
        for (std::size_t i = 0; i < _formulas.size(); ++i) _formulas[i] = other._formulas[i];
    } else {
        // The ids differ in number, value or order, so the whole list is replaced; pointers
        // obtained earlier from Get or ExistingFormulas have to be fetched again.
        _formulas = other._formulas;
    }
    _dailyRewards = other._dailyRewards;
    return *this;
}

std::vector<IFormula*> FormulasContainer::ExistingFormulas() {
    std::vector<IFormula*> formulas;
    formulas.reserve(_formulas.size());
    for (auto& formula : _formulas) formulas.push_back(&formula);
    return formulas;
}

// Compares ids exactly, case included, and returns the first match; null means there is no such
// formula.
IFormula* FormulasContainer::Get(std::string_view formulaId) {
    for (auto& formula : _formulas) {
        if (formula.Id() == formulaId) return &formula;
    }
    return nullptr;
}

void FormulasContainer::OnFormulaUpdated() {
    for (auto& formula : _formulas) formula.Refresh();
}

void FormulasContainer::OnBalanceApplied() { OnFormulaUpdated(); }

std::string FormulasContainer::ToDocument(bool indented) const {
    return engine::ToJsonText(*this, {indented ? kDocumentIndent : 0});
}

bool FormulasContainer::LoadDocument(std::string_view json) {
    std::string error;
    // Read into a copy of the stored fields only, so that a document that does not fit leaves them whole.
    FormulasContainer read;
    // Starting from the current values lets a field the document omits keep what it had.
    read._formulas = _formulas;
    read._dailyRewards = _dailyRewards;
    if (!engine::OverwriteFromJsonText(json, read, &error)) {
        engine::log::Error("Formulas: the document does not fit ({})", error);
        return false;
    }
    // With no formulas yet, no pointer into the list can be held, so the loaded list is taken
    // whole.
    if (_formulas.empty()) {
        _formulas = std::move(read._formulas);
    } else {
        // Into the formulas that exist, by id: what holds them (the formula editor's rows) keeps them.
        for (const auto& loaded : read._formulas) {
            if (IFormula* existing = Get(loaded.Id()))
                existing->CopyFrom(loaded);
            else
                engine::log::Warning("Formulas: the document's {} is no formula of the game; it is left out",
                                     loaded.Id());
        }
    }
    _dailyRewards = std::move(read._dailyRewards);
    // Refreshes all formulas, those the document did not mention included.
    OnFormulaUpdated();
    return true;
}

std::string FormulasContainer::ToTable() const {
    std::string table;
    for (const auto& formula : _formulas) {
        table += formula.Id() + "\t" + formula.Name() + "\t" + formula.StringExpression() + "\n";
    }
    return table;
}

void FormulasContainer::CopyJsonToClipboard() { _device->SetClipboard(ToDocument(true)); }

void FormulasContainer::LoadJsonFromClipboard() {
    const std::string text = _device->Clipboard();
    // An empty clipboard is ignored. A failed load shows only in the log, as the returned flag is
    // dropped here.
    if (!text.empty()) LoadDocument(text);
}

void FormulasContainer::CopyTableToClipboard() { _device->SetClipboard(ToTable()); }

void FormulasContainer::SaveJsonToPreferences() {
    _preferences->SetString(kPreferencesKey, ToDocument(true));
    _preferences->Save();
}

void FormulasContainer::LoadJsonFromPreferences() {
    const std::string text = _preferences->GetString(kPreferencesKey);
    if (!text.empty()) LoadDocument(text);
}

}  // namespace veloria
