// The program's windows are fixed dialogs on every desktop: a caption with the window menu and
// the close box, and no minimise, maximise or resize action. Window managers read this from three
// places, so all three are given: Qt's window flags, equal minimum and maximum sizes, and on X11
// the Motif hints, which Qt always writes with the resize function set. On Wayland, where the
// window draws its frame itself, it draws its own title bar (wayland_title_bar.h).
#pragma once

class QWidget;

// Sets the flags (keeping the window's type) and keeps the Motif hints right on X11 each time
// the window is created or shown. The size is fixed by the caller (setFixedSize) or, for a
// message box, by the box itself when it is shown.
void MakeFixedDialog(QWidget* window);

// The Motif hints written on X11: functions move and close; decorations border, title, menu.
inline constexpr unsigned kMotifFunctions = 4 | 32;
inline constexpr unsigned kMotifDecorations = 2 | 8 | 16;
