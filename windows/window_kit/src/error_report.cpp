/*
 * Routes error messages to the installed display, or to the debugger's output when there is none
 * or it throws. Nothing thrown on the way leaves these functions.
 */
#include "error_report.h"

#include "wide_text.h"

#include <windows.h>

#include <exception>

namespace {

ErrorDisplayFunction& Display() {
    static ErrorDisplayFunction display;
    return display;
}

void ToDebugger(const std::string& message) noexcept {
    try {
        OutputDebugStringW(ToWide(message + "\n").c_str());
    } catch (...) {
    }
}

}  // namespace

void SetErrorDisplay(ErrorDisplayFunction display) { Display() = std::move(display); }

void ReportError(const std::string& message) noexcept {
    try {
        if (Display()) {
            Display()(message);
            return;
        }
    } catch (...) {
    }
    ToDebugger(message);
}

void ReportCurrentException() noexcept {
    try {
        // Rethrows the exception in flight to sort it by type; without one, this would call
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}
