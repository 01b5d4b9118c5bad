// The program's texts (UTF-8, from the window design and the control model) as Qt text.
#pragma once

#include <QString>

#include <string_view>

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
