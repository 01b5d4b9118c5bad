// Where the windows send an error that escapes a handler, a window procedure or a picture: to
// the program's error display, which the program names at start-up. Until then, and when the
// display itself fails, the message goes to the debugger's output (OutputDebugStringW).
//
// Exceptions must never unwind through Windows' own code (a window procedure is called from
// user32), so every window procedure of the program catches through ReportCurrentException.
#pragma once

#include <functional>
#include <string>

using ErrorDisplayFunction = std::function<void(const std::string& message)>;

void SetErrorDisplay(ErrorDisplayFunction display);

// Hands `message` to the error display.
void ReportError(const std::string& message) noexcept;

// In a catch block: reports the exception being handled (its what(), or "Unknown error").
void ReportCurrentException() noexcept;

// Runs `action`, reporting whatever it throws instead of letting it unwind further.
template <class Action>
void RunGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportCurrentException();
    }
}

// The same for an action with a result, such as a window procedure's: `fallback` when it threw.
template <class Result, class Action>
Result RunGuarded(Result fallback, Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        ReportCurrentException();
        return fallback;
    }
}
