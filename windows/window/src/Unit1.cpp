/*
 * Builds the main window from the control definitions and carries changes both ways between its
 * Win32 controls and controlModel. Clicks and typing reach Dispatch as notifications, keys reach
 * DispatchControl through a subclass, and both end in calls on the model; the model's changes come
 * back through the observer to ShowProperty, which updates the windows. Sizes and fonts derive
 * from scale_ and fonts_, which BuildControls fills and ApplyScale replaces when the resolution
 * changes. The controls must stand in controls_ before messages can be matched to them, and the
 * observer is connected only after that.
 */
#include "Unit1.h"

#include "accessible_names.h"
#include "answer_announcement.h"
#include "clipboard.h"
#include "control_ids.h"
#include "control_windows.h"
#include "design_colors.h"
#include "design_font.h"
#include "error_report.h"
#include "focus_order.h"
#include "formula_strip.h"
#include "hints.h"
#include "image_control.h"
#include "single_line_paste.h"
#include "wide_text.h"
#include "window_frame.h"

#include "Unit2.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>

TOrvanta* Orvanta = nullptr;

namespace {

constexpr UINT_PTR kControlSubclass = 1;
// Posted by the window to itself, so that the focus is looked at again after the messages of an
// activating click.
constexpr UINT kRestoreFocusIfLost = WM_APP + 1;

// Cuts spaces, and no other white space, from both ends. For "  12 " first is 2 and the last
// non-space is 3, so two characters are taken from position 2: "12". A caption that is empty or
// all spaces gives an empty string.
std::string TrimmedAnswer(const std::string& caption) {
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

void RegisterMainWindowClass() {
    // The static is initialised on the first call only, so a later window does not register the
    // class again. A failed registration is not reported here; it shows as the null handle the
    // constructor tests.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;  // the window's own, once it knows its object
        windowClass.hInstance = GetModuleHandleW(nullptr);
        // No icon of its own: the caption shows none, and the taskbar entry and Alt+Tab show the
        // application window's.
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // Windows takes a system colour index plus one in place of a brush, so that index 0 is not
        // mistaken for no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kMainWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

TOrvanta::TOrvanta(HWND application) : MainFormLogic(controlModel) {
    RegisterMainWindowClass();
    // The fixed dialog frame: a caption with the window menu and the close box, no minimise or
    // maximise box, no sizing border; WS_EX_DLGMODALFRAME keeps the icon out of the caption.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    handle_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kMainWindowClass,
                              ToWide(kMainFormCaption).c_str(), style, kMainFormLeft, kMainFormTop,
                              kMainFormClientWidth, kMainFormClientHeight, application, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_) throw std::runtime_error("the main window could not be made");
    // The object pointer goes in before the procedure is swapped, so WindowProc finds its object
    // from its first message on. Messages sent during CreateWindowExW have already gone to
    // DefWindowProcW.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TOrvanta::WindowProc));
    try {
        BuildControls();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the window is
        // destroyed here. Clearing the pointer first sends the messages of destruction to
        // DefWindowProcW instead of Dispatch on a half-built object.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
        throw;
    }
    // Connected last because ShowProperty needs finished windows; until now the controls have
    // taken their state straight from the model.
    controlModel.SetObserver(
        [this](ControlId id, Property property) { ShowProperty(id, property); });
    controlModel.SetErrorDisplay(ReportError);
}

TOrvanta::~TOrvanta() {
    // The order matters: the model stops reporting before the windows go, and the hints are
    // dropped while the window they were made for still exists. DestroyWindow takes the child
    // controls along, and their subclass procedure still reads controls_, so this happens in the
    // body, before the members are destroyed.
    controlModel.SetObserver({});
    hints_.reset();
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    if (Orvanta == this) Orvanta = nullptr;
}

// Works in the order scale, fonts, pictures, controls, labels, hints, frame, since each stage uses
// what an earlier one made. It does not clean up after an exception; the constructor does that.
void TOrvanta::BuildControls() {
    scale_ = DesignScaleAt(WindowDpi(handle_));
    // A font kind shared by several controls is made again for each, and its slot keeps the last
    // one. No control holds an earlier one, because WM_SETFONT is sent further down.
    for (const ControlDefinition& control : MainFormControls())
        fonts_[static_cast<std::size_t>(control.font)] =
            control.font == FontKind::Form ? CreateFormFont(scale_)
                                           : CreateOwnFont(DesignHeightOf(control.font), scale_);
    // The pictures' headers are read before any window is made: a damaged one fails here.
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Image)
            images_[Index(control.id)] = std::make_unique<ImageControl>(control.name);

    for (const ControlDefinition& control : MainFormControls()) {
        const ControlState& state = controlModel[control.id];
        const WindowKind kind = KindOf(control);
        const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style |
                            (state.visible ? WS_VISIBLE : 0) | (state.enabled ? 0 : WS_DISABLED);
        const RECT rect = DesignedRect(control.id);
        const int id = ControlWindowId(control.id);
        HWND window = nullptr;
        if (control.kind == ControlKind::Image) {
            window = images_[Index(control.id)]->Create(handle_, id, style, rect,
                                                        ToWide(PictureName(control.id)).c_str());
        } else {
            const std::wstring text =
                ToWide(control.kind == ControlKind::Edit ? state.text : state.caption);
            // For a child window the menu parameter carries the control id, which ControlOf later
            // turns back into a ControlId.
            window = CreateWindowExW(kind.exStyle, kind.className, text.c_str(), style, rect.left,
                                     rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                     handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     GetModuleHandleW(nullptr), nullptr);
        }
        if (!window)
            throw std::runtime_error("the control " + std::string(control.name) +
                                     " could not be made");
        // Recorded before the messages and the subclassing below, because ControlOf rejects a
        // window that is not yet in this table, and ControlProc would then pass its messages
        // straight through.
        controls_[Index(control.id)] = window;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.id)), FALSE);
        if (control.kind == ControlKind::RadioButton)
            SendMessageW(window, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        // Label8 is named apart because its keys and WM_COPY are also handled in DispatchControl.
        // The object pointer travels as the subclass's reference data.
        if (TakesKeys(control.kind) || control.id == ControlId::Label8)
            SetWindowSubclass(window, &TOrvanta::ControlProc, kControlSubclass,
                              reinterpret_cast<DWORD_PTR>(this));
    }
    // Both margins are set to 0, so the width FitLabel measures need not allow for them.
    SendMessageW(Control(ControlId::Label8), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    BindControls();
    Stack();
    // Labels are fitted only now that every control has its window: fitting for1 also resizes
    // for2.
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Label) FitLabel(control.id);

    hints_ = std::make_unique<Hints>(handle_);
    for (const ControlDefinition& control : MainFormControls())
        if (!control.hint.empty()) hints_->Add(Control(control.id), ToWide(control.hint));

    // The window was created with the unscaled client size as its outer size, since its resolution
    // can be asked only once it exists. Here it gets the outer size that leaves the scaled client
    // area inside the frame.
    const SIZE frame = FrameSizeForClient(
        handle_,
        {ScaleLength(kMainFormClientWidth, scale_), ScaleLength(kMainFormClientHeight, scale_)},
        scale_.dpi);
    SetWindowPos(handle_, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The named members are plain copies of the handles in controls_, so this must run after the
// creation loop. A control added to the design with a member of its own needs a line here.
void TOrvanta::BindControls() {
    c = Control(ControlId::c);
    r1 = Control(ControlId::r1);
    r2 = Control(ControlId::r2);
    r3 = Control(ControlId::r3);
    r4 = Control(ControlId::r4);
    r5 = Control(ControlId::r5);
    r6 = Control(ControlId::r6);
    d = Control(ControlId::d);
    n = Control(ControlId::n);
    t = Control(ControlId::t);
    Button1 = Control(ControlId::Button1);
    Button2 = Control(ControlId::Button2);
    Button3 = Control(ControlId::Button3);
    Label1 = Control(ControlId::Label1);
    Label2 = Control(ControlId::Label2);
    Label3 = Control(ControlId::Label3);
    Label4 = Control(ControlId::Label4);
    Edit1 = Control(ControlId::Edit1);
    Edit2 = Control(ControlId::Edit2);
    Edit3 = Control(ControlId::Edit3);
    Edit4 = Control(ControlId::Edit4);
    Label8 = Control(ControlId::Label8);
    Label5 = Control(ControlId::Label5);
    GroupBox1 = Control(ControlId::GroupBox1);
    pr = Control(ControlId::pr);
    pl = Control(ControlId::pl);
    ob = Control(ControlId::ob);
    r10 = Control(ControlId::r10);
    kvadrat = Control(ControlId::kvadrat);
    krug = Control(ControlId::krug);
    para = Control(ControlId::para);
    paral = Control(ControlId::paral);
    piramid = Control(ControlId::piramid);
    primo = Control(ControlId::primo);
    romb = Control(ControlId::romb);
    piramid2 = Control(ControlId::piramid2);
    tra = Control(ControlId::tra);
    tri = Control(ControlId::tri);
    cil = Control(ControlId::cil);
    kub = Control(ControlId::kub);
    r7 = Control(ControlId::r7);
    r8 = Control(ControlId::r8);
    r9 = Control(ControlId::r9);
    Label6 = Control(ControlId::Label6);
    for1 = Control(ControlId::for1);
    for2 = Control(ControlId::for2);
    Label9 = Control(ControlId::Label9);
    Label10 = Control(ControlId::Label10);
    Label11 = Control(ControlId::Label11);
    okta = Control(ControlId::okta);
    Label7 = Control(ControlId::Label7);
}

// Puts the first control on top and each following one directly beneath the one before. For an
// order of A, B, C, A goes to the top, B under A and C under B.
void TOrvanta::Stack() {
    HWND above = HWND_TOP;
    for (ControlId id : StackingOrder()) {
        SetWindowPos(Control(id), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = Control(id);
    }
}

// Gives the rectangle in the main window's client coordinates. With unscaled lengths, a control at
// left 8 in a frame at left 200 starts at 208, and a width of 50 puts its right edge at 258. The
// parent's offset is added for one level only. Width and height are scaled on their own, so
// rounding of the position does not change a control's size.
RECT TOrvanta::DesignedRect(ControlId id) const {
    const ControlDefinition& control = Definition(id);
    int left = ScaleLength(control.left, scale_), top = ScaleLength(control.top, scale_);
    // Every control is a child of the window itself; one designed inside a frame keeps its place.
    if (control.parent != ControlId::Orvanta) {
        left += ScaleLength(Definition(control.parent).left, scale_);
        top += ScaleLength(Definition(control.parent).top, scale_);
    }
    return {left, top, left + ScaleLength(control.width, scale_),
            top + ScaleLength(control.height, scale_)};
}

// The handle stays owned by fonts_; it must not be deleted by the caller or kept across
// ApplyScale.
HFONT TOrvanta::FontOf(ControlId id) const {
    return fonts_[static_cast<std::size_t>(Definition(id).font)].get();
}

// Moves the built window to another resolution. The new fonts are made in a local array first, so
// an exception while making them leaves scale_ and fonts_ as they were. scale_ must then change
// before DesignedRect, FitLabel and FitFormula are called, as they all read it.
void TOrvanta::ApplyScale(int dpi) {
    const DesignScale scale = DesignScaleAt(dpi);
    std::array<UniqueFont, 5> fonts;
    for (const ControlDefinition& control : MainFormControls())
        fonts[static_cast<std::size_t>(control.font)] =
            control.font == FontKind::Form ? CreateFormFont(scale)
                                           : CreateOwnFont(DesignHeightOf(control.font), scale);
    scale_ = scale;
    fonts_.swap(fonts);  // the old fonts go once no control uses them
    for (const ControlDefinition& control : MainFormControls()) {
        HWND window = Control(control.id);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.id)), FALSE);
        const RECT rect = DesignedRect(control.id);
        SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The loop above gave the labels their designed size; this brings them back to the size of
    // their text in the new font and places the exponents again.
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Label) FitLabel(control.id);
    const SIZE frame = FrameSizeForClient(
        handle_,
        {ScaleLength(kMainFormClientWidth, scale_), ScaleLength(kMainFormClientHeight, scale_)},
        scale_.dpi);
    SetWindowPos(handle_, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The fonts were set without repainting, so one repaint at the end covers the window and all
    // its controls.
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A label is as wide and high as its text; an empty one as a single space.
void TOrvanta::FitLabel(ControlId id) {
    // The width of for2 depends on the text of for1 as well as its own, so both are measured
    // together.
    if (id == ControlId::for2) {
        FitFormula();
        return;
    }
    const std::wstring text = ToWide(controlModel.Caption(id));
    SIZE size = TextExtent(FontOf(id), text.c_str(), static_cast<int>(text.size()));
    // Wine's STATIC and EDIT can draw a line a pixel or two wider than it measures: the slack
    // keeps the last character whole (and gives the answer's caret its room). It shows nothing,
    // since a label fills it with the window's colour; for1, whose strip is as wide as its text,
    // is drawn by the window to the measured width.
    if (id != ControlId::for1) size.cx += ScaleLength(2, scale_);
    // The strip never gets lower than designed: with a text 16 high and a scaled design height of
    // 21, it is 21 high.
    if (id == ControlId::for1)
        size.cy = std::max<LONG>(size.cy, ScaleLength(Definition(id).height, scale_));
    SetWindowPos(Control(id), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // for1 is painted through WM_DRAWITEM, so it is invalidated to be drawn afresh. The exponents
    // stand over its text and have to be placed again whenever that text or its font changes.
    if (id == ControlId::for1) {
        InvalidateRect(Control(id), nullptr, TRUE);
        FitFormula();
    }
}

// Places the exponents of for2 over the formula in for1 and sizes for2 to hold them. Both left
// edges are in the main window's coordinates, so positions in the two texts can be compared. The
// result stays in exponents_, from which WM_DRAWITEM paints, so this must run after a change to
// either caption, font or the scale.
void TOrvanta::FitFormula() {
    const FormulaText formula{controlModel.Caption(ControlId::for1),
                              static_cast<int>(DesignedRect(ControlId::for1).left),
                              FontOf(ControlId::for1)};
    const FormulaText exponents{controlModel.Caption(ControlId::for2),
                                static_cast<int>(DesignedRect(ControlId::for2).left),
                                FontOf(ControlId::for2)};
    exponents_ = PlaceExponents(formula, exponents, ScaleLength(1, scale_));
    SIZE size = TextExtent(exponents.font, L"", 0);
    size.cx = std::max<LONG>(size.cx, ExponentsWidth(exponents, exponents_));
    size.cy = std::max<LONG>(size.cy, ScaleLength(Definition(ControlId::for2).height, scale_));
    SetWindowPos(Control(ControlId::for2), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Control(ControlId::for2), nullptr, TRUE);
}

// The way from model to window: the observer calls it with the property that changed, and the new
// value is read from the model.
void TOrvanta::ShowProperty(ControlId id, Property property) {
    HWND window = Control(id);
    const ControlState& state = controlModel[id];
    const ControlKind kind = Definition(id).kind;
    switch (property) {
        case Property::Caption:
            // An edit field shows Text, not Caption; setting its window text here would overwrite
            // what the user typed.
            if (kind == ControlKind::Edit || kind == ControlKind::Image) break;
            SetWindowTextW(window, ToWide(state.caption).c_str());
            if (kind == ControlKind::Label) FitLabel(id);
            break;
        case Property::Text:
            // When typing caused the change, the field already holds this text. Setting it again
            // would send another EN_CHANGE and put the caret back at the start.
            if (kind == ControlKind::Edit && WindowText(window) != ToWide(state.text))
                SetWindowTextW(window, ToWide(state.text).c_str());
            break;
        case Property::Visible:
        case Property::Enabled: {
            // Asked before the change, because hiding a window can itself take the focus away from
            // it.
            const bool hadFocus = GetFocus() == window;
            if (property == Property::Visible)
                ShowWindow(window, state.visible ? SW_SHOWNA : SW_HIDE);
            else
                EnableWindow(window, state.enabled ? TRUE : FALSE);
            // The focus moves on rather than stay on a control that cannot hold it.
            if (hadFocus && !CanFocus(controlModel, id))
                if (const auto next = NextTabStop(controlModel, id, true))
                    MoveFocusTo(*next, false);
            break;
        }
        case Property::Checked:
            // BM_SETCHECK sends no BN_CLICKED, so showing the mark does not come back as a click
            // on the model.
            if (kind == ControlKind::RadioButton)
                SendMessageW(window, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
    }
}

// Sets the colours of the text and returns the brush for the rest of the control; the two
// backgrounds must match, or the text would stand on a patch of another colour. Windows does not
// free the brush returned.
LRESULT TOrvanta::LabelColors(ControlId id, HDC dc) const {
    const ControlDefinition& control = Definition(id);
    if (control.kind != ControlKind::Label) {
        SetTextColor(dc, ClWindowText());
        SetBkColor(dc, ClBtnFace());
        return reinterpret_cast<LRESULT>(ClBtnFaceBrush());
    }
    // Labels are opaque: their whole rectangle in the window's colour, for1's in the menu's.
    SetTextColor(dc, TextColorOf(control.font));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, control.menuColor ? ClMenu() : ClBtnFace());
    return reinterpret_cast<LRESULT>(control.menuColor ? ClMenuBrush() : ClBtnFaceBrush());
}

// Finds which control a window is, or none for null, for a window with another parent and for one
// not recorded in controls_. Id 103 gives index 3, while id 99 gives -1 and is turned away before
// the table is read.
std::optional<ControlId> TOrvanta::ControlOf(HWND window) const {
    if (!window || GetParent(window) != handle_) return std::nullopt;
    const int index = GetDlgCtrlID(window) - kFirstControlWindowId;
    if (index < 0 || index >= static_cast<int>(kControlCount)) return std::nullopt;
    if (controls_[static_cast<std::size_t>(index)] != window) return std::nullopt;
    return static_cast<ControlId>(index);
}

// Arrow keys and focus repairs pass false for byTab, which leaves a field's selection alone.
void TOrvanta::MoveFocusTo(ControlId id, bool byTab) {
    SetFocus(Control(id));
    // A field reached by Tab has its whole text selected, ready to be typed over.
    if (byTab && Definition(id).kind == ControlKind::Edit)
        SendMessageW(Control(id), EM_SETSEL, 0, -1);
}

void TOrvanta::FocusFirstTabStop() {
    if (const auto first = NextTabStop(controlModel, std::nullopt, true))
        MoveFocusTo(*first, false);
}

// Before the first deactivation lastFocus_ is null, so ControlOf finds nothing and the first tab
// stop is taken. The same happens when the remembered control can no longer hold the focus; Label8
// is accepted by name.
void TOrvanta::RestoreFocus() {
    const auto id = ControlOf(lastFocus_);
    if (id && (CanFocus(controlModel, *id) || *id == ControlId::Label8))
        SetFocus(lastFocus_);
    else
        FocusFirstTabStop();
}

// Does the keyboard navigation itself, since the message loop only translates and dispatches. True
// means the key is used up and the control does not see it; false passes it on. Space is not
// handled here: a button turns it into BN_CLICKED, which reaches the model through Dispatch.
bool TOrvanta::HandleKey(ControlId focused, WPARAM key) {
    const ControlKind kind = Definition(focused).kind;
    const bool isButton = kind == ControlKind::Button || kind == ControlKind::RadioButton;
    // GetKeyState is negative while the key is held; combinations with Alt are left to Windows.
    if (GetKeyState(VK_MENU) < 0) return false;
    if (GetKeyState(VK_CONTROL) < 0) {
        // From a button, Ctrl+C copies the whole answer; a field copies its own selection.
        if (key == 'C' && isButton) {
            CopyAnswer();
            return true;
        }
        return false;
    }
    switch (key) {
        case VK_TAB:
            if (const auto target = NextTabStop(controlModel, focused, GetKeyState(VK_SHIFT) >= 0))
                MoveFocusTo(*target, true);
            // Tab is used up even when there is nowhere to go.
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            // A field keeps the arrows for its caret.
            if (kind == ControlKind::Edit || focused == ControlId::Label8) return false;
            const ControlId target =
                controlModel.ArrowTarget(focused, key == VK_RIGHT || key == VK_DOWN);
            // Getting the same control back means there is no other to move to; the arrow key is
            // still used up.
            if (target != focused) {
                MoveFocusTo(target, false);
                // A radio button the arrows land on becomes checked, as by a click.
                if (Definition(target).kind == ControlKind::RadioButton &&
                    !controlModel.Checked(target))
                    controlModel.Click(target);
            }
            return true;
        }
        case VK_RETURN:
            if (!isButton) return false;
            controlModel.Click(focused);
            return true;
        default: return false;
    }
}

// Takes the text from the model, trimmed of spaces. With no answer the clipboard keeps what it
// had.
void TOrvanta::CopyAnswer() const {
    const std::string answer = TrimmedAnswer(controlModel.Caption(ControlId::Label8));
    if (!answer.empty()) CopyToClipboard(handle_, ToWide(answer));
}

// Replaces the selection, or inserts at the caret when there is none. TRUE lets the user undo it,
// and the resulting EN_CHANGE takes the new text to the model.
void TOrvanta::PasteFirstLine(HWND edit) const {
    const std::wstring line = FirstLine(ClipboardText(edit));
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

void TOrvanta::ShowAboutModal() {
    if (Form2) Form2->ShowModal();
}

// Only hides the window; the object and its handle stay valid until the message loop has returned
// and wWinMain deletes them.
void TOrvanta::CloseMainForm() {
    ShowWindow(handle_, SW_HIDE);
    PostQuitMessage(0);
}

void TOrvanta::AnswerWritten() { AnnounceAnswer(Control(ControlId::Label8)); }

LRESULT CALLBACK TOrvanta::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TOrvanta*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is null once the destructor or a failed constructor has cleared it, and the last
    // messages then get default handling.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return RunGuarded(LRESULT{0}, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT TOrvanta::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            // Commands from a menu or an accelerator carry no window in lParam, so no control is
            // found and they go to DefWindowProcW.
            const auto id = ControlOf(reinterpret_cast<HWND>(lParam));
            if (!id) break;
            const ControlKind kind = Definition(*id).kind;
            // Notification codes are numbered per window class: BN_CLICKED is 0, and so is a
            // static control's STN_CLICKED. The kind is therefore tested along with the code.
            if (HIWORD(wParam) == BN_CLICKED &&
                (kind == ControlKind::Button || kind == ControlKind::RadioButton))
                controlModel.Click(*id);
            else if (HIWORD(wParam) == EN_CHANGE && kind == ControlKind::Edit)
                controlModel.SetText(*id, ToUtf8(WindowText(Control(*id))));
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            // Disabled edit fields ask for their colours through this message too, and get the
            // button face from LabelColors.
            if (const auto id = ControlOf(reinterpret_cast<HWND>(lParam)))
                return LabelColors(*id, reinterpret_cast<HDC>(wParam));
            break;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // The text is taken from the model and the places from exponents_, not from the
            // windows themselves.
            if (item->hwndItem == Control(ControlId::for1))
                DrawFormula(item->hDC, item->rcItem, FontOf(ControlId::for1),
                            TextColorOf(Definition(ControlId::for1).font), ClMenuBrush(),
                            ToWide(controlModel.Caption(ControlId::for1)));
            else if (item->hwndItem == Control(ControlId::for2))
                DrawExponents(item->hDC, item->rcItem, FontOf(ControlId::for2),
                              TextColorOf(Definition(ControlId::for2).font), ClBtnFaceBrush(),
                              exponents_);
            else
                break;
            return TRUE;
        }
        case WM_ACTIVATE:
            // The window's focus is kept while another window is active and given back after.
            // A click that activates the window gives the focus to the control clicked, which may
            // take it after this message (Wine activates from the X server's focus event): the
            // focus is given back only if no control has it once the click is handled.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Kept only if the focus is on one of the window's own controls; otherwise the
                // control remembered earlier stays.
                if (ControlOf(GetFocus())) lastFocus_ = GetFocus();
            } else if (LOWORD(wParam) == WA_CLICKACTIVE) {
                PostMessageW(handle_, kRestoreFocusIfLost, 0, 0);
            } else if (!HIWORD(wParam) && !ControlOf(GetFocus())) {
                RestoreFocus();
            }
            // Not passed on, because DefWindowProcW would set the focus to the window itself.
            return 0;
        case kRestoreFocusIfLost:
            // Time has passed since the message was posted, so both conditions are tested now: the
            // window may have lost activation, or a control may have taken the focus.
            if (GetActiveWindow() == handle_ && !ControlOf(GetFocus())) RestoreFocus();
            return 0;
        // The window does not keep the focus for itself but hands it to a control.
        case WM_SETFOCUS: RestoreFocus(); return 0;
        // DefWindowProcW would destroy the window while the object still uses it. The close box
        // and the taskbar entry's Close both arrive here.
        case WM_CLOSE: CloseMainForm(); return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            // Only the suggested position is used; the size follows from ApplyScale, which scales
            // the designed lengths itself.
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyScale(HIWORD(wParam));
            return 0;
        }
        case WM_SYSCOLORCHANGE:
            // Windows sends this message to top-level windows, which have to pass it on to their
            // common controls.
            if (hints_) SendMessageW(hints_->Window(), WM_SYSCOLORCHANGE, 0, 0);
            RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TOrvanta::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR selfData) {
    auto* self = reinterpret_cast<TOrvanta*>(selfData);
    // A subclass has to be taken off before its window is gone; the message itself still goes on
    // to the control.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, &TOrvanta::ControlProc, kControlSubclass);
    const auto id = self->ControlOf(control);
    if (!id) return DefSubclassProc(control, message, wParam, lParam);
    return RunGuarded(LRESULT{0},
                      [&] { return self->DispatchControl(*id, control, message, wParam, lParam); });
}

// Returning from a case keeps the message from the control, while breaking out lets it act as
// usual through DefSubclassProc.
LRESULT TOrvanta::DispatchControl(ControlId id, HWND control, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            if (HandleKey(id, wParam)) return 0;
            break;
        // TranslateMessage posts the character before the key-down is dispatched, so using up the
        // key in HandleKey does not stop it; it has to be dropped here as well.
        case WM_CHAR:
            // Tab moves the focus; Enter and Esc press nothing (no default or cancel button),
            // and no field beeps at them.
            if (wParam == L'\t' || wParam == L'\r' || wParam == L'\n' || wParam == 0x1B) return 0;
            break;
        case WM_ERASEBKGND:
            // A frame paints only its line and caption; inside it shows the button face (the
            // window itself does not paint under its controls).
            if (Definition(id).kind == ControlKind::GroupBox ||
                Definition(id).kind == ControlKind::RadioGroup) {
                RECT client{};
                GetClientRect(control, &client);
                FillRect(reinterpret_cast<HDC>(wParam), &client, ClBtnFaceBrush());
                return 1;
            }
            break;
        case WM_SETCURSOR:
            if (Definition(id).handCursor) {
                // Returning TRUE stops further handling, which would put the class cursor back.
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        case WM_PASTE:
            if (Definition(id).kind == ControlKind::Edit) {
                PasteFirstLine(control);
                return 0;
            }
            break;
        case WM_COPY:
            // The answer copies its selection, or the whole answer when nothing is selected.
            if (id == ControlId::Label8) {
                DWORD start = 0, end = 0;
                SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                             reinterpret_cast<LPARAM>(&end));
                // Equal ends mean a bare caret: 3 and 3 copies the whole answer, while 1 and 3
                // goes to the control's own copy of two characters.
                if (start == end) {
                    CopyAnswer();
                    return 0;
                }
            }
            break;
        default: break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}
