// The main window `TOrvanta`: Win32 standard controls built once from the window design, at the
// designed client positions scaled for the window's resolution. They show the control model
// and feed it the user's clicks, keys and typing; the handlers are MainFormLogic's, run by the
// model, so none of them lives here. Child ids and window classes: control_ids.h.
#pragma once

#include "control_model.h"
#include "design_scaling.h"
#include "figure.h"
#include "gdi_handles.h"
#include "main_form_logic.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Hints;
class ImageControl;
struct PlacedExponent;

// Gives the model its place before the handlers are bound to it (bases are built in order).
struct MainFormModelHolder {
    ControlModel controlModel;
};

class TOrvanta : private MainFormModelHolder, public MainFormLogic {
public:
    // Builds the window and its controls, hidden, owned by the application window. Throws what
    // a control throws while it is built (a picture whose header cannot be read: JpegError) and
    // std::runtime_error when Windows makes no window.
    explicit TOrvanta(HWND application);
    ~TOrvanta() override;
    TOrvanta(const TOrvanta&) = delete;
    TOrvanta& operator=(const TOrvanta&) = delete;

    HWND Handle() const { return handle_; }
    HWND Control(ControlId id) const { return controls_[Index(id)]; }

    // The controls, in the design's declaration order.
    HWND c = nullptr, r1 = nullptr, r2 = nullptr, r3 = nullptr, r4 = nullptr, r5 = nullptr,
         r6 = nullptr, d = nullptr, n = nullptr, t = nullptr, Button1 = nullptr, Button2 = nullptr,
         Button3 = nullptr, Label1 = nullptr, Label2 = nullptr, Label3 = nullptr, Label4 = nullptr,
         Edit1 = nullptr, Edit2 = nullptr, Edit3 = nullptr, Edit4 = nullptr, Label8 = nullptr,
         Label5 = nullptr, GroupBox1 = nullptr, pr = nullptr, pl = nullptr, ob = nullptr,
         r10 = nullptr, kvadrat = nullptr, krug = nullptr, para = nullptr, paral = nullptr,
         piramid = nullptr, primo = nullptr, romb = nullptr, piramid2 = nullptr, tra = nullptr,
         tri = nullptr, cil = nullptr, kub = nullptr, r7 = nullptr, r8 = nullptr, r9 = nullptr,
         Label6 = nullptr, for1 = nullptr, for2 = nullptr, Label9 = nullptr, Label10 = nullptr,
         Label11 = nullptr, okta = nullptr, Label7 = nullptr;

protected:
    void ShowAboutModal() override;  // Form2->ShowModal()
    void CloseMainForm() override;   // hides the window and ends the message loop
    void AnswerWritten() override;   // announces the answer (answer_announcement.h)

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR subclass, DWORD_PTR self);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DispatchControl(ControlId id, HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    void BuildControls();
    void BindControls();
    void Stack();
    void ApplyScale(int dpi);
    RECT DesignedRect(ControlId id) const;
    HFONT FontOf(ControlId id) const;
    void FitLabel(ControlId id);
    void FitFormula();
    void ShowProperty(ControlId id, Property property);
    LRESULT LabelColors(ControlId id, HDC dc) const;

    std::optional<ControlId> ControlOf(HWND window) const;
    bool HandleKey(ControlId focused, WPARAM key);
    void MoveFocusTo(ControlId id, bool byTab);
    void FocusFirstTabStop();
    void RestoreFocus();
    void CopyAnswer() const;
    void PasteFirstLine(HWND edit) const;

    HWND handle_ = nullptr;
    DesignScale scale_;
    std::array<UniqueFont, 5> fonts_;  // by FontKind
    std::array<HWND, kControlCount> controls_{};
    std::array<std::unique_ptr<ImageControl>, kControlCount> images_;
    std::unique_ptr<Hints> hints_;
    std::vector<PlacedExponent> exponents_;  // for2's, as placed over for1
    HWND lastFocus_ = nullptr;               // the control that had the focus when deactivated
};

// The one main window, created first at start-up.
extern TOrvanta* Orvanta;
