// One step of building the program's windows at start-up: an error escaping it is shown by the
// front-end's start-up error box and ends the step, never the process by itself.
#pragma once

// Runs `step`; when it throws, calls `showError` inside the handler, where the current exception
// (current_exception.h) is the step's, and returns false.
template <class Step, class ShowError>
bool RunStartupStep(Step step, ShowError showError) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        try {
            showError();
        } catch (...) {
        }
        return false;
    }
}
