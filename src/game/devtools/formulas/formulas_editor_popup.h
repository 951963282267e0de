#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class IFormula;
class IFormulasContainer;
class ISalonContainer;

/// A test value of one formula variable, typed by the developer.
class IFormulaVariableView {
public:
    virtual ~IFormulaVariableView() = default;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& Value() const = 0;
};

class FormulaVariableView final : public engine::Component, public IFormulaVariableView {
public:
    [[nodiscard]] const char* TypeName() const override { return "FormulaVariableView"; }
    FormulaVariableView& Setup(std::string name, float defaultValue);
    [[nodiscard]] const std::string& Name() const override { return _nameText; }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& Value() const override { return _value; }

private:
    engine::Label* _name = nullptr;
    engine::InputField* _input = nullptr;
    std::string _nameText;
    engine::Property<float> _value{0};
    BOOST_DESCRIBE_CLASS(FormulaVariableView, (), (), (), (_name, _input))
};

/// One formula's row: its expression to edit, and its value for the test variables or the error. A correct
/// expression goes into the live formula at once.
class FormulaView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "FormulaView"; }
    void Inject(IFormulasContainer& formulasContainer) { _formulasContainer = &formulasContainer; }
    FormulaView& Setup(IFormula& formula, const std::vector<FormulaVariableView*>& variables);
    /// Shows the live formula's expression again, after the formulas were loaded.
    void Refresh();
    [[nodiscard]] IFormula* Source() const { return _sourceFormula; }

private:
    void TryRecalculateAndApply();

    IFormulasContainer* _formulasContainer = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _result = nullptr;
    engine::Label* _error = nullptr;
    engine::InputField* _input = nullptr;
    IFormula* _sourceFormula = nullptr;
    std::unique_ptr<IFormula> _editedFormula;
    std::vector<FormulaVariableView*> _variables;
    BOOST_DESCRIBE_CLASS(FormulaView, (), (), (), (_name, _result, _error, _input))
};

/// The formula editor: a row per formula of the economy and the variables to test them with; buttons copy
/// the formulas out, save them to or load them from the device, and put the placed equipment back to its
/// first level. The cheat panel opens it.
class FormulasEditorPopup final : public engine::Component {
public:
    static constexpr const char* kVariableNames[] = {"i", "n", "m", "p", "b", "lvl", "t", "g", "u", "d"};

    [[nodiscard]] const char* TypeName() const override { return "FormulasEditorPopup"; }
    void Inject(IFormulasContainer& formulasContainer, ISalonContainer& salonContainer);

    void OnPressedResetProgress();
    void OnPressedCopyJson();
    void OnPressedCopyTable();
    void OnPressedSave();
    void OnPressedLoad();
    [[nodiscard]] const std::vector<FormulaView*>& Formulas() const { return _formulas; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void BuildVariables();

    IFormulasContainer* _formulasContainer = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    engine::RectTransform* _variablesParent = nullptr;
    engine::RectTransform* _formulasParent = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Button* _resetProgressButton = nullptr;
    engine::Button* _copyJsonButton = nullptr;
    engine::Button* _copyTableButton = nullptr;
    engine::Button* _saveButton = nullptr;
    engine::Button* _loadButton = nullptr;
    std::vector<FormulaVariableView*> _variables;
    std::vector<FormulaView*> _formulas;
    bool _injected = false;
    BOOST_DESCRIBE_CLASS(FormulasEditorPopup, (), (), (),
                         (_variablesParent, _formulasParent, _closeButton, _resetProgressButton,
                          _copyJsonButton, _copyTableButton, _saveButton, _loadButton))
};

}  // namespace veloria
