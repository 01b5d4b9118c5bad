// The outer size of a top-level window whose client area is to be `client`, with the frame
// Windows draws for the window's styles at `dpi` (AdjustWindowRectExForDpi where Windows has
// it, 10 1607 and later; before that the system's frame).
#pragma once

#include <windows.h>

SIZE FrameSizeForClient(HWND window, SIZE client, int dpi);
