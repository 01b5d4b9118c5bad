// Alt+F4 closes a window. A desktop's window manager usually takes that key itself and sends
// the close request; where none does, the window still answers it the same way.
#pragma once

class QWidget;

void CloseOnAltF4(QWidget* window);
