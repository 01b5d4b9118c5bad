/*
 * Turns the form's control table into what the window needs to create real controls: a window
 * class with styles, a font height, a text colour and a stacking order. Each function works only
 * from its argument or from MainFormControls() and keeps no state here, so the calls need no
 * particular order.
 */
#include "control_windows.h"

#include "control_ids.h"
#include "design_colors.h"

#include <algorithm>

WindowKind KindOf(const ControlDefinition& control) {
    switch (control.kind) {
        case ControlKind::Label:
            // These ids are tested before the general return, since they share the Label kind but
            // need another class or style.
            if (control.id == ControlId::Label8)
                return {L"EDIT", ES_LEFT | ES_READONLY | ES_AUTOHSCROLL, 0};
            if (control.id == ControlId::for1 || control.id == ControlId::for2)
                return {L"STATIC", SS_OWNERDRAW | SS_NOPREFIX, 0};
            return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case ControlKind::Image: return {kImageWindowClass, 0, 0};
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup: return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::RadioButton: return {L"BUTTON", BS_RADIOBUTTON, 0};
        case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::Edit:
            return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

// A negative height asks GDI for character height without internal leading. At 96 dpi, 8 points is
// 8 * 96 / 72 = 10.67, rounded to 11; 10 points gives 13 and 12 gives 16.
int DesignHeightOf(FontKind font) {
    switch (font) {
        case FontKind::Form:
        case FontKind::Red8:
        case FontKind::Desktop8: return -11;
        case FontKind::Red10: return -13;
        case FontKind::Red12: return -16;
    }
    return -11;
}

COLORREF TextColorOf(FontKind font) {
    switch (font) {
        case FontKind::Form: return ClWindowText();
        case FontKind::Red8:
        case FontKind::Red10:
        case FontKind::Red12: return kClRed;
        case FontKind::Desktop8: return ClBackground();
    }
    return ClWindowText();
}

bool TakesKeys(ControlKind kind) {
    return kind == ControlKind::RadioButton || kind == ControlKind::Button ||
           kind == ControlKind::Edit || kind == ControlKind::GroupBox ||
           kind == ControlKind::RadioGroup;
}

std::vector<ControlId> StackingOrder() {
    std::vector<ControlId> order;
    for (const ControlDefinition& control : MainFormControls())
        order.push_back(control.id);
    // Erasing comes first and `below` is looked up afterwards, because the erase shifts positions
    // and invalidates iterators. With {x, y, z}, moving z above x gives {z, x, y}. Both ids must
    // be in the list: erasing at end() is undefined.
    const auto moveAbove = [&order](ControlId moving, ControlId below) {
        order.erase(std::find(order.begin(), order.end(), moving));
        order.insert(std::find(order.begin(), order.end(), below), moving);
    };
    using enum ControlId;
    moveAbove(Label5, Label8);
    moveAbove(for2, for1);
    moveAbove(Label1, Edit1);
    moveAbove(Label2, Edit2);
    moveAbove(Label3, Edit3);
    moveAbove(Label4, Edit4);
    // Each frame is appended in turn, so GroupBox1 ends lowest.
    for (ControlId frame : {c, d, GroupBox1}) {
        order.erase(std::find(order.begin(), order.end(), frame));
        order.push_back(frame);
    }
    return order;
}
