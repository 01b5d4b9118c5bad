// The title bar a fixed dialog draws itself on Wayland. There the client draws its own frame,
// and Qt's decoration always offers minimise and maximise, whatever the window's flags say: a
// maximise that only turns into "restore", a minimise with no taskbar to come back from. So on
// Wayland a fixed dialog is frameless and carries this bar instead: the window's icon and title,
// moved by dragging (the compositor moves it), and a close box. The window's own content keeps
// its size and sits below the bar.
#pragma once

#include <QPoint>

class QWidget;

// True where Qt runs on Wayland: the windows draw their own frames.
bool DrawsOwnFrame();

// Gives `window` the title bar when it is first shown (call before it is shown, with the
// frameless flag set). Windows that place their controls themselves have them moved down by the
// bar's height and grow by it; a window with a layout gets the bar's height as a top margin.
void AddOwnTitleBar(QWidget* window);

// Where the window's content starts: below the title bar when it has one, else (0, 0).
QPoint ContentOrigin(const QWidget* window);
