/*
 * Drops directories and everything from the first dot, then lower-cases all but the first
 * character, so "/opt/CALC.v2.exe" gives "Calc".
 */
#include "application_title.h"

#include "lower_case.h"

std::string ApplicationTitleFromPath(std::string_view executablePath) {
    const auto separator = executablePath.find_last_of("/\\");
    std::string_view name =
        separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
    name = name.substr(0, name.find('.'));
    const std::size_t first = FirstCodePointLength(name);  // keeps its case
    return std::string(name.substr(0, first)) + LowerCaseUtf8(name.substr(first));
}
