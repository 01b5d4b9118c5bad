/*
 * Sends pointer, button and key events to the X server as if they came from real devices. They
 * name no target window: a click lands on whatever lies under the pointer, a key goes to the
 * window with the focus. So the mouse functions first place the pointer through MovePointer, and
 * text passes from Type through KeySymOf to PressKey.
 */
#include "x_input.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <string>

namespace xinput {
namespace {

void Sync(Display* display) { XSync(display, False); }

// A key code names the physical key, not its shift level, so a caller who wants a shifted symbol
// must pass the Shift key as a modifier.
KeyCode CodeOf(Display* display, KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(key));
    return code;
}

KeySym KeySymOf(char character) {
    // The digit keysyms are consecutive: '7' gives XK_0 + 7, which is XK_7.
    if (character >= '0' && character <= '9') return XK_0 + static_cast<KeySym>(character - '0');
    switch (character) {
        case '.': return XK_period;
        case ',': return XK_comma;
        case '-': return XK_minus;
    }
    throw std::invalid_argument(std::string("cannot type '") + character + "'");
}

}  // namespace

bool Available(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void MovePointer(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    // Fake motion takes root coordinates. For a window whose client area starts at (146, 114), the
    // point (61, 172) becomes (207, 286).
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    Sync(display);
}

void Click(Display* display, Window window, int x, int y, unsigned button) {
    MovePointer(display, window, x, y);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    Sync(display);
}

void Drag(Display* display, Window window, int x0, int y0, int x1, int y1) {
    MovePointer(display, window, x0, y0);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    Sync(display);
    constexpr int kSteps = 8;
    // Multiplying before dividing makes the last step land exactly on the target: from 10 to 30
    // the steps are 12, 15, 17 and so on up to 30.
    for (int step = 1; step <= kSteps; ++step)
        MovePointer(display, window, x0 + (x1 - x0) * step / kSteps,
                    y0 + (y1 - y0) * step / kSteps);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    Sync(display);
}

void ParkPointer(Display* display) {
    XTestFakeMotionEvent(display, DefaultScreen(display), 0, 0, CurrentTime);
    Sync(display);
}

void PressKey(Display* display, KeySym key, std::initializer_list<KeySym> modifiers) {
    for (KeySym modifier : modifiers)
        XTestFakeKeyEvent(display, CodeOf(display, modifier), True, CurrentTime);
    XTestFakeKeyEvent(display, CodeOf(display, key), True, CurrentTime);
    XTestFakeKeyEvent(display, CodeOf(display, key), False, CurrentTime);
    // Modifiers are let go in the reverse order of pressing, after the key itself.
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        XTestFakeKeyEvent(display, CodeOf(display, *modifier), False, CurrentTime);
    Sync(display);
}

void Type(Display* display, std::string_view text) {
    for (char character : text)
        PressKey(display, KeySymOf(character));
}

}  // namespace xinput
