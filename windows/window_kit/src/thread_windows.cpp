/*
 * Disables a thread's other top-level windows for a scope and later restores activation and focus.
 * The list of windows disabled at the start is what the destructor enables again.
 */
#include "thread_windows.h"

namespace {

struct Collection {
    HWND except;
    std::vector<HWND>* windows;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM parameter) {
    auto& collection = *reinterpret_cast<Collection*>(parameter);
    // Windows already disabled are left out, so a nested scope does not enable what an outer one
    // disabled.
    if (window != collection.except && IsWindowVisible(window) && IsWindowEnabled(window))
        collection.windows->push_back(window);
    return TRUE;
}

bool Usable(HWND window) {
    return window && IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window);
}

}  // namespace

DisabledThreadWindows::DisabledThreadWindows(HWND except) {
    Collection collection{except, &windows_};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collection));
    for (HWND window : windows_)
        EnableWindow(window, FALSE);
}

DisabledThreadWindows::~DisabledThreadWindows() {
    // A window may have been destroyed in the meantime.
    for (HWND window : windows_)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

ActivationState CurrentActivation() { return {GetActiveWindow(), GetFocus()}; }

void RestoreActivation(const ActivationState& state, HWND fallback) {
    const HWND active = Usable(state.active) ? state.active : fallback;
    if (!Usable(active)) return;
    SetActiveWindow(active);
    // Activation comes first, and the focus moves only within the window just activated, so a
    // fallback window does not lose it to the old one.
    if (Usable(state.focus) && (state.focus == active || IsChild(active, state.focus)))
        SetFocus(state.focus);
}
