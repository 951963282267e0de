// Feeds arbitrary bytes to the formula container as a document and evaluates whatever it then holds, with
// every variable bound, so both the document reader and the expression path see hostile text.
#include "game/startup/formulas/formulas_container.h"

#include <cstdint>
#include <string_view>

namespace {

const veloria::FormulaVariable kVariables[] = {{"b", 100}, {"lvl", 5},  {"i", 3}, {"n", 1},
                                               {"m", 2},   {"u", 1.5f}, {"g", 2}, {"r", 0.5f},
                                               {"t", 60},  {"Ts", 600}, {"Cf", 5}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    veloria::FormulasContainer container;
    if (!container.LoadDocument(text)) {
        // Not a document: take the bytes as one expression instead.
        veloria::Formula formula("fuzz", "", std::string(text));
        (void)formula.Evaluate(kVariables);
        return 0;
    }
    for (veloria::IFormula* formula : container.ExistingFormulas()) (void)formula->Evaluate(kVariables);
    return 0;
}
