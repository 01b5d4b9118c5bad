#include "error_report.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

constexpr const char* kNotShown = "orvanta: an error could not be shown\n";

ErrorDisplay& Display() {
    static ErrorDisplay display;
    return display;
}

}  // namespace

void SetErrorDisplay(ErrorDisplay display) { Display() = std::move(display); }

void ReportError(const std::string& message) noexcept {
    try {
        if (const ErrorDisplay& display = Display()) {
            display(message);
            return;
        }
        std::fprintf(stderr, "%s\n", message.c_str());
    } catch (...) {
        // Showing the error failed as well; there is nobody left to tell.
        std::fputs(kNotShown, stderr);
    }
}

void RunGuarded(const std::function<void()>& action) noexcept {
    try {
        try {
            action();
        } catch (const std::exception& error) {
            ReportError(error.what());
        } catch (...) {
            ReportError("Unknown error");
        }
    } catch (...) {
        std::fputs(kNotShown, stderr);  // not even the message could be made
    }
}
