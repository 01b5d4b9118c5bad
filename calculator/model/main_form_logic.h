// The main window's sixteen OnClick handlers, written once against the control model.
// TOrvanta derives from this class, so the handlers are the window's own members.
#pragma once

#include "control_model.h"
#include "figure.h"

namespace selection {
struct FieldLayout;
struct FormulaRow;
}  // namespace selection

class MainFormLogic {
public:
    // Binds the handlers to their controls and sets `figure` to 0, as when the window is built.
    explicit MainFormLogic(ControlModel& model);
    virtual ~MainFormLogic();  // unbinds the handlers from the model
    MainFormLogic(const MainFormLogic&) = delete;
    MainFormLogic& operator=(const MainFormLogic&) = delete;

    void Button3Click();
    void Button2Click();
    void Button1Click();
    void r2Click();
    void r3Click();
    void r4Click();
    void r5Click();
    void r6Click();
    void r7Click();
    void r8Click();
    void r9Click();
    void prClick();
    void plClick();
    void obClick();
    void r1Click();
    void r10Click();

protected:
    ControlModel& model;

    // What only a real window can do.
    virtual void ShowAboutModal() {}  // Button2Click
    virtual void CloseMainForm() {}   // Button3Click
    // Button1Click has written an answer into Label8, the same one as before included.
    virtual void AnswerWritten() {}

private:
    void SelectFigure(ControlId button);    // r1Click to r10Click
    void SwitchQuantity(ControlId button);  // prClick, plClick, obClick
    void ApplyFields(const selection::FieldLayout& layout);
    void ApplyFormula(const selection::FormulaRow& row);
    void ShowOnlyPicture(ControlId picture);  // a control that is no picture hides them all
};
