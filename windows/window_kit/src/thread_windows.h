// Disabling the program's other top-level windows while a modal window or a box shows, and
// giving the activation and the focus back afterwards.
#pragma once

#include <windows.h>

#include <vector>

// Disables every visible, enabled top-level window of this thread but `except`; enables them
// again when it goes.
class DisabledThreadWindows {
public:
    explicit DisabledThreadWindows(HWND except);
    ~DisabledThreadWindows();
    DisabledThreadWindows(const DisabledThreadWindows&) = delete;
    DisabledThreadWindows& operator=(const DisabledThreadWindows&) = delete;

private:
    std::vector<HWND> windows_;
};

// The active window and the focus at one moment, to be put back later.
struct ActivationState {
    HWND active = nullptr;
    HWND focus = nullptr;
};

ActivationState CurrentActivation();
// Activates `state.active` (or `fallback` when that window is gone or hidden) and puts the focus
// back on `state.focus` if it is still a shown, enabled window inside it.
void RestoreActivation(const ActivationState& state, HWND fallback);
