// Work that can wait until a window is on screen: RunAfterFirstPaint(window, step) runs step
// once, right after the window's first painting, or at once when the user's first click or key
// arrives before that, so the input already finds what step builds.
#pragma once

class QWidget;

void RunAfterFirstPaint(QWidget* window, void (*step)());
