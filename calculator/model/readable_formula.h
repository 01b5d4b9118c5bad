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
#include <vector>

std::string ReadableFormula(std::string_view for1, std::string_view for2);

// The exponents of for2: its runs of non-space characters, in order.
std::vector<std::string_view> ExponentRuns(std::string_view for2);

// Where the window draws each exponent of for2: the beginning of for1 up to and including the
// symbol that exponent follows, one per exponent, in order. Empty when for1 has no exponents or
// for2 does not hold as many (a handler writes one label before the other).
//   ("V=S*h=пr*h", "    2") -> {"V=S*h=пr"}: the square belongs to r, not to the * under it.
std::vector<std::string_view> ExponentBases(std::string_view for1, std::string_view for2);
