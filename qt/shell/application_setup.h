// What the whole program runs with, set once after the application object exists: Qt's own
// texts in Russian, the hint timing, the road from the windows' errors to the error display, and
// the application's id.
#pragma once

void PrepareApplication();
