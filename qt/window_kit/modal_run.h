// A modal window that gives the activation back: after it closes, the window that was active
// before is active again, its focus where it was. Not every desktop does that itself (Qt without
// a window manager, or headless, does not).
#pragma once

class QDialog;
class QWidget;

// Runs `dialog` modally and returns its result; then activates `returnTo` if it is still shown.
int ExecAndReturnTo(QDialog& dialog, QWidget* returnTo);
