// How the main window's own widget classes present themselves to the accessibility layer
// (AT-SPI on Linux, which screen readers such as Orca read). Qt's defaults fall short for them:
// a radio button whose checking the control model owns would read as a check box, a picture
// as a nameless filler, the window as a filler; and n and t, drawn inside the frame d but
// children of the window, would stand outside their group. The names come from the control
// model (accessible_names.h) through qt_accessible_names.h.
#pragma once

class QLabel;
class QString;

// Installs the interfaces for the window, its frames, radio buttons, labels and pictures.
// Call before the window is built; later calls do nothing.
void InstallMainWindowAccessibility();

// Tells a screen reader `text` wherever its focus is, each time, the same text again included.
// Orca passes over a label's own text changes unless the label has the focus, which the answer
// never takes. From Qt 6.8 on, `text` goes out as an accessibility announcement of the label
// `answer` (AT-SPI's Announcement, which Orca 46 and later speak, while they only file a
// notification away). On older Qt, which has no announcement, a notification under `answer` is
// reported shown, which Orca 43 speaks; it is never on screen, so a review of the window still
// reads the answer from the label alone.
void Announce(QLabel* answer, const QString& text);
