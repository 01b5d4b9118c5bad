#include "modal_run.h"

#include "thread_windows.h"

#include <algorithm>
#include <vector>

namespace {

struct Run {
    HWND dialog;
    int result = 0;
};

// The modal runs now in progress, innermost last.
std::vector<Run>& Runs() {
    static std::vector<Run> runs;
    return runs;
}

Run* FindRun(HWND dialog) {
    auto& runs = Runs();
    const auto found = std::find_if(runs.begin(), runs.end(),
                                    [dialog](const Run& run) { return run.dialog == dialog; });
    return found == runs.end() ? nullptr : &*found;
}

// Runs messages until the dialog's run has a result; false when WM_QUIT came first.
bool RunLoop(HWND dialog) {
    MSG message{};
    while (FindRun(dialog)->result == 0) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (got < 0) return false;
        if (IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace

int RunModal(HWND dialog, HWND owner) {
    const ActivationState before = CurrentActivation();
    Runs().push_back({dialog});
    int result = 0;
    {
        const DisabledThreadWindows disabled(dialog);
        ShowWindow(dialog, SW_SHOWNORMAL);
        SetForegroundWindow(dialog);
        if (RunLoop(dialog)) result = FindRun(dialog)->result;
    }
    // Enabled again before the dialog is hidden, so Windows hands the activation back to the
    // program's own window, not to another program's.
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    auto& runs = Runs();
    runs.erase(std::find_if(runs.begin(), runs.end(),
                            [dialog](const Run& run) { return run.dialog == dialog; }));
    RestoreActivation(before, owner);
    return result;
}

void EndModal(HWND dialog, int result) {
    if (Run* run = FindRun(dialog)) run->result = result;
}

bool InModalRun(HWND dialog) { return FindRun(dialog) != nullptr; }
