// What the whole program runs with, set once after the application object exists: Qt's own
// texts in Russian, the hint timing and the road from the windows' errors to the error display.
#pragma once

void PrepareApplication();
