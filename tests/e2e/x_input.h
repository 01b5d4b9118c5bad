// Input as a user's hands give it, through the XTEST extension: the pointer, its buttons and
// keys. Every call flushes and syncs, so the server has queued the events for the program
// before it returns.
#pragma once

#include <X11/Xlib.h>

#include <initializer_list>
#include <string_view>

namespace xinput {

// Whether the server offers XTEST.
bool Available(Display* display);

// Moves the pointer to (x, y) of `window`'s client area.
void MovePointer(Display* display, Window window, int x, int y);

// Moves the pointer to (x, y) of `window` and clicks a button there: 1 the left, 2 the middle.
void Click(Display* display, Window window, int x, int y, unsigned button = 1);

// Presses the left button at (x0, y0) of `window`, moves to (x1, y1) in steps and releases it
// there: a drag, as to select text.
void Drag(Display* display, Window window, int x0, int y0, int x1, int y1);

// Moves the pointer to the screen's top-left corner, where no window of the program lies, so
// that no control stays under it (hovered, or about to show a hint).
void ParkPointer(Display* display);

// Presses and releases `key` while holding `modifiers` (e.g. XK_Control_L).
void PressKey(Display* display, KeySym key, std::initializer_list<KeySym> modifiers = {});

// Types digits, '.', ',' and '-' one key at a time.
void Type(Display* display, std::string_view text);

}  // namespace xinput
