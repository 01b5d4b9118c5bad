// One core's ComputeAnswer exported under the name ORVANTA_FORMULA_ENTRY from a shared library
// whose every other symbol is hidden, so that two cores with the same names can sit in one
// benchmark program.
#include "calculation.h"

__attribute__((visibility("default"))) std::string ORVANTA_FORMULA_ENTRY(
    const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked, bool prChecked,
    bool plChecked, bool obChecked, std::uint8_t& figure) {
    return ComputeAnswer(texts, r1Checked, nChecked, prChecked, plChecked, obChecked, figure);
}
