#pragma once

#include "game/framework/balance/i_applied_balance_handler.h"
#include "game/startup/formulas/formula.h"
#include "game/startup/formulas/i_formulas_container.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace platform {
class IDevice;
class IPreferences;
}  // namespace platform

namespace veloria {

/// The design-data asset that holds every formula. Balance snapshots overwrite its list; the developer's
/// formula editor moves it to and from the clipboard and a device preference.
class FormulasContainer final : public IFormulasContainer, public IAppliedBalanceHandler {
public:
    static constexpr std::string_view kPreferencesKey = "formulas";

    FormulasContainer() = default;
    explicit FormulasContainer(std::vector<Formula> formulas) : _formulas(std::move(formulas)) {}
    FormulasContainer(const FormulasContainer&) = default;
    /// Takes the other's formulas and tables but keeps its own services; formulas of the same ids in the
    /// same order are overwritten in place, so whoever holds one (the formula editor) keeps it.
    FormulasContainer& operator=(const FormulasContainer& other);

    void Inject(platform::IDevice& device, platform::IPreferences& preferences);

    [[nodiscard]] std::vector<IFormula*> ExistingFormulas() override;
    [[nodiscard]] IFormula* Get(std::string_view formulaId) override;
    void OnFormulaUpdated() override;
    void CopyJsonToClipboard() override;
    void LoadJsonFromClipboard() override;
    void CopyTableToClipboard() override;
    void SaveJsonToPreferences() override;
    void LoadJsonFromPreferences() override;
    void OnBalanceApplied() override;

    /// The stored document: {"_formulas": [{"_id", "_name", "_stringExpression"}...], "_dailyRewards"}.
    [[nodiscard]] std::string ToDocument(bool indented) const;
    /// Overwrites the fields the document names. A document that does not fit changes nothing.
    bool LoadDocument(std::string_view json);
    /// One line per formula: id, tab, name, tab, expression, line feed.
    [[nodiscard]] std::string ToTable() const;

private:
    std::vector<Formula> _formulas;
    /// The daily-reward table asset, by name; carried with the formulas and never read by them.
    std::string _dailyRewards;

    platform::IDevice* _device = nullptr;
    platform::IPreferences* _preferences = nullptr;

    BOOST_DESCRIBE_CLASS(FormulasContainer, (), (), (), (_formulas, _dailyRewards))
};

}  // namespace veloria
