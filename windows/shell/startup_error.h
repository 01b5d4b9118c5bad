// A window that cannot be built at start-up, before the message loop runs: the task-modal
// "Application Error" box, "Exception <class> in module <module> at <address>.\n<message>."
// (StartupErrorText, error_text.h). The program then ends with exit code 1.
#pragma once

using StartupStep = void (*)();

// Runs `step`; if it throws, shows the box and returns false. The address named is the step's
// entry, as an offset into its module: where the error was raised is not known once caught.
bool RunStartupStep(StartupStep step) noexcept;
