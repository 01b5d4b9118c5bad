// The program draws itself for each screen's resolution (per-monitor DPI aware, version 2): the
// manifest says so; this says it again for a program started without its manifest. Looked up at
// run time, so that the program still starts on Windows older than 10 1703.
#pragma once

void BecomePerMonitorDpiAware();
