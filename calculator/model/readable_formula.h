// The formula as one text for a screen reader. On screen it is two labels: for1 holds the
// formula with runs of spaces where the exponents go, and for2, smaller and higher, holds the
// exponents spaced out to stand over their symbols. Reading them together puts each exponent
// after its symbol and drops the spaces that only placed it:
//   for1 "     S=пr", for2 "2"                  -> "S=пr²"
//   for1 "    V = (a  2  )/3", for2 "3   1/2"  -> "V=(a³2^(1/2))/3"
// An exponent of digits becomes superscript digits; any other exponent is written ^(…).
#pragma once

#include <string>
#include <string_view>

std::string ReadableFormula(std::string_view for1, std::string_view for2);
