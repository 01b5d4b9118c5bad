// The main window `TOrvanta`. Its widgets are built once from the window design; they show the
// control model and feed it the user's clicks and keys. The handlers are MainFormLogic's, run
// by the model, so none of them lives here.
#pragma once

#include "accessible_window.h"
#include "control_model.h"
#include "figure.h"
#include "main_form_logic.h"

#include <QWidget>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Gives the model its place before the handlers are bound to it (bases are built in order).
struct MainFormModelHolder {
    ControlModel controlModel;
};

class TOrvanta : public QWidget,
                 private MainFormModelHolder,
                 public MainFormLogic,
                 public AccessibleWindow {
    Q_OBJECT

public:
    explicit TOrvanta(QWidget* parent = nullptr);
    ~TOrvanta() override;

    QGroupBox* c = nullptr;
    QRadioButton *r1 = nullptr, *r2 = nullptr, *r3 = nullptr, *r4 = nullptr, *r5 = nullptr,
                 *r6 = nullptr;
    QGroupBox* d = nullptr;
    QRadioButton *n = nullptr, *t = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel *Label8 = nullptr, *Label5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton *pr = nullptr, *pl = nullptr, *ob = nullptr, *r10 = nullptr;
    QWidget *kvadrat = nullptr, *krug = nullptr, *para = nullptr, *paral = nullptr,
            *piramid = nullptr, *primo = nullptr, *romb = nullptr, *piramid2 = nullptr,
            *tra = nullptr, *tri = nullptr, *cil = nullptr, *kub = nullptr;
    QRadioButton *r7 = nullptr, *r8 = nullptr, *r9 = nullptr;
    QLabel *Label6 = nullptr, *for1 = nullptr, *for2 = nullptr, *Label9 = nullptr,
           *Label10 = nullptr, *Label11 = nullptr;
    QWidget* okta = nullptr;
    QLabel* Label7 = nullptr;

protected:
    void ShowAboutModal() override;
    void CloseMainForm() override;
    void AnswerWritten() override;
    // Tab, Shift+Tab, and the focus moving on when its control is hidden or disabled.
    bool focusNextPrevChild(bool next) override;
    // The arrow keys, Enter on a button, and the hints leaving with the pointer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();
    void ShowProperty(ControlId id, Property property);
    bool HandleKey(ControlId focused, const QKeyEvent& key);
    void MoveFocusTo(ControlId id, Qt::FocusReason reason);
};

// The one main window, created first at start-up.
extern TOrvanta* Orvanta;
