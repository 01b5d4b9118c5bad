// The modal run of a window, as the about window needs it:
//
//   int result = RunModal(dialog, mainWindow);   // in TForm2::ShowModal
//   ...
//   EndModal(dialog, mrCancel);                  // in its close box, «Закрыть», Alt+F4
//
// RunModal disables every enabled top-level window of this thread but `dialog` (so `owner`,
// the window that was active), shows `dialog` and activates it, and runs a nested message loop;
// each message passes IsDialogMessageW(dialog, ...) first, so Tab moves between the dialog's
// WS_TABSTOP controls (Esc then arrives as WM_COMMAND IDCANCEL, for the dialog to ignore).
// When EndModal has been called the windows are enabled again before `dialog` is hidden, so
// the activation goes back to `owner`, which is activated with its focus where it was. Returns
// the result given to EndModal. A WM_QUIT that arrives ends the run with 0 and is posted again
// for the outer loop. Not re-entrant for the same dialog.
#pragma once

#include <windows.h>

int RunModal(HWND dialog, HWND owner);

// Ends the modal run of `dialog` with `result` (not 0) once the current message is handled.
// Does nothing when `dialog` is not in a modal run.
void EndModal(HWND dialog, int result);

// Whether `dialog` is in a modal run now.
bool InModalRun(HWND dialog);
