// The texts of the error display: what an error box says for an error that escaped a handler,
// and for a window that could not be built at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The message as the error box shows it: a period is appended when the message is not empty
// and its last byte is greater than '.' (46); "Overflow" -> "Overflow.", "Done!" stays.
std::string MessageWithPeriod(std::string_view message);

// The text of the box shown when building a window fails before the program runs:
// "Exception <class> in module <module> at <address>.\n<message>" with the period rule.
std::string StartupErrorText(std::string_view className, std::string_view module,
                             std::uintptr_t address, std::string_view message);
