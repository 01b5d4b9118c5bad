// Which standard control stands for each kind of the design, and how the controls are stacked.
#pragma once

#include "form_definition.h"

#include <windows.h>

#include <vector>

struct WindowKind {
    const wchar_t* className;
    DWORD style;  // beyond WS_CHILD, WS_CLIPSIBLINGS, WS_VISIBLE and WS_DISABLED
    DWORD exStyle;
};

// The answer, Label8, is a read-only EDIT without a border, so that it looks like a label and its
// text can be selected and copied. for1 and for2 are drawn by the window (formula_strip.h); every
// label is a STATIC whose text is its caption. Radio buttons are not the automatic kind: the
// model decides every check.
WindowKind KindOf(const ControlDefinition& control);

// Whether the control takes keys that the window handles (Tab, the arrows, Enter).
bool TakesKeys(ControlKind kind);

// The design's own height of a font (form_definition.h): -11, -13 or -16.
int DesignHeightOf(FontKind font);
// The colour of a text in that font: the window text, red, or the desktop's colour.
COLORREF TextColorOf(FontKind font);

// The stacking order of the controls, top first. Windows stacks siblings in creation order, the
// first on top. Three changes: the frames go to the bottom, so that the radio buttons over them
// paint above them (n and t over d); for2 goes right above for1, which it covers in part; and the
// label of each field goes right above its field (Label1 to Label4 above Edit1 to Edit4, «Ответ:»
// above the answer), since a screen reader names a field by the window just before it.
std::vector<ControlId> StackingOrder();
