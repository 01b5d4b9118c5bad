// The two cores that formula_bench compares, each from a library of its own (formula_entry.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

using FormulaEntry = std::string(const std::array<std::string, 4>& texts, bool r1Checked,
                                 bool nChecked, bool prChecked, bool plChecked, bool obChecked,
                                 std::uint8_t& figure);

FormulaEntry SoftwareComputeAnswer;      // the software extended type, this tree's core
FormulaEntry X87ReferenceComputeAnswer;  // the x87 core of commit ef2e918
