#pragma once

#include "game/events/manicure/nail_deformation_handler.h"

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The designer's nail forms (content/design/ManicureForms.json): the base curve every nail shares and one
/// record per target form.
class NailFormsConfig {
public:
    /// Reads the forms; a form that cannot be filed is left out with its reason in `problems`. False, with
    /// `error`, when the text is not a forms file.
    bool Load(std::string_view json, std::string* error, std::vector<std::string>* problems);

    [[nodiscard]] const std::vector<engine::Vec2>& BaseCurve() const { return _baseCurve; }
    [[nodiscard]] const std::vector<NailFormDesign>& Forms() const { return _forms; }
    /// The form's record, none when the file has none.
    [[nodiscard]] const NailFormDesign* Find(NailFormType form) const;

private:
    std::vector<engine::Vec2> _baseCurve;
    std::vector<NailFormDesign> _forms;
};

}  // namespace veloria
