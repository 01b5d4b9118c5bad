/*
 * Builds the main window from the control table and keeps its widgets in step with controlModel.
 * Clicks, edits and keys go to the model; the model's observer calls ShowProperty, which copies
 * the changed property to the widget, and then tells the accessibility layer. The constructor
 * relies on its order: widgets are created, filled from the model, and only then is the observer
 * set and are the signals connected. Tab order and arrow targets come from the model's side, not
 * from Qt's own focus chain.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "button_face_window.h"
#include "close_key.h"
#include "error_report.h"
#include "fixed_dialog.h"
#include "focus_order.h"
#include "lent_application_font.h"
#include "qt_accessible_interfaces.h"
#include "qt_accessible_names.h"
#include "qt_controls.h"
#include "qt_label.h"
#include "qt_look.h"
#include "qt_press_cancel.h"
#include "qt_text.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

TOrvanta* Orvanta = nullptr;

namespace {

template <class Widget>
void Bind(Widget*& member, QWidget* widget) {
    // A widget of another class gives null here, which the assertion stops in debug builds; the
    // table's kinds must therefore match the member types.
    member = qobject_cast<Widget*>(widget);
    Q_ASSERT(member);
}

bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

TOrvanta::TOrvanta(QWidget* parent)
    : QWidget(parent), MainFormLogic(controlModel), AccessibleWindow(controlModel) {
    InstallMainWindowAccessibility();  // before any change of ours creates an interface
    setObjectName(QStringLiteral("Orvanta"));
    setWindowTitle(ToQString(kMainFormCaption));
    // A fixed dialog frame: caption, window menu and close box; no minimise or maximise box.
    MakeFixedDialog(this);
    setFixedSize(kMainFormClientWidth, kMainFormClientHeight);
    move(kMainFormLeft, kMainFormTop);
    PaintWithButtonFace(this);
    setAutoFillBackground(true);
    setFont(FontFor(FontKind::Form));
    CloseOnAltF4(this);

    {
        // Lives only until the controls are built. The window's font has to be set before this,
        // since font() is what is passed on.
        const LentApplicationFont lent(font());
        BuildControls();
    }
    // Copies the model's starting state to the widgets; ShowProperty skips combinations that do
    // not apply, such as Checked on a label. As the signals are not connected yet, filling an edit
    // here does not send its text back to the model.
    for (const ControlDefinition& control : MainFormControls())
        for (Property property : {Property::Caption, Property::Text, Property::Visible,
                                  Property::Enabled, Property::Checked})
            ShowProperty(control.id, property);
    DescribeControls(*this);
    // The observer holds a bare pointer to this window, so the destructor has to remove it. The
    // widget is updated first, so the accessibility report comes when the new value is already in
    // place.
    controlModel.SetObserver([this](ControlId id, Property property) {
        ShowProperty(id, property);
        ReportAccessibleChange(*this, id, property);
    });
    controlModel.SetErrorDisplay(ReportError);
    ConnectControls();

    // When the window is first activated the focus goes to the first tab stop (r1).
    if (const auto first = NextTabStop(controlModel, std::nullopt, true))
        Control(*first)->setFocus(Qt::OtherFocusReason);
}

TOrvanta::~TOrvanta() {
    // From here on a model change no longer reaches a window that is being torn down.
    controlModel.SetObserver({});
    if (Orvanta == this) Orvanta = nullptr;
}

void TOrvanta::BuildControls() {
    // Table order is creation order, and so the stacking order of siblings: labels and pictures
    // first, each later one over the earlier ones, then frames, buttons and edits above them.
    for (const ControlDefinition& control : MainFormControls()) {
        // A container must come before its children in the table: Control returns null for an
        // entry that has not been created yet, and the child would then get no parent.
        QWidget* parent = control.parent == ControlId::Orvanta ? this : Control(control.parent);
        SetControl(control.id, CreateControl(control, parent));
    }
    using enum ControlId;
    // After the using-declaration a bare name such as r1 means the enumerator, so the widget
    // member of the same name needs this->.
    Bind(this->c, Control(c));
    Bind(this->r1, Control(r1));
    Bind(this->r2, Control(r2));
    Bind(this->r3, Control(r3));
    Bind(this->r4, Control(r4));
    Bind(this->r5, Control(r5));
    Bind(this->r6, Control(r6));
    Bind(this->d, Control(d));
    Bind(this->n, Control(n));
    Bind(this->t, Control(t));
    Bind(this->Button1, Control(Button1));
    Bind(this->Button2, Control(Button2));
    Bind(this->Button3, Control(Button3));
    Bind(this->Label1, Control(Label1));
    Bind(this->Label2, Control(Label2));
    Bind(this->Label3, Control(Label3));
    Bind(this->Label4, Control(Label4));
    Bind(this->Edit1, Control(Edit1));
    Bind(this->Edit2, Control(Edit2));
    Bind(this->Edit3, Control(Edit3));
    Bind(this->Edit4, Control(Edit4));
    Bind(this->Label8, Control(Label8));
    Bind(this->Label5, Control(Label5));
    Bind(this->GroupBox1, Control(GroupBox1));
    Bind(this->pr, Control(pr));
    Bind(this->pl, Control(pl));
    Bind(this->ob, Control(ob));
    Bind(this->r10, Control(r10));
    Bind(this->kvadrat, Control(kvadrat));
    Bind(this->krug, Control(krug));
    Bind(this->para, Control(para));
    Bind(this->paral, Control(paral));
    Bind(this->piramid, Control(piramid));
    Bind(this->primo, Control(primo));
    Bind(this->romb, Control(romb));
    Bind(this->piramid2, Control(piramid2));
    Bind(this->tra, Control(tra));
    Bind(this->tri, Control(tri));
    Bind(this->cil, Control(cil));
    Bind(this->kub, Control(kub));
    Bind(this->r7, Control(r7));
    Bind(this->r8, Control(r8));
    Bind(this->r9, Control(r9));
    Bind(this->Label6, Control(Label6));
    Bind(this->for1, Control(for1));
    Bind(this->for2, Control(for2));
    Bind(this->Label9, Control(Label9));
    Bind(this->Label10, Control(Label10));
    Bind(this->Label11, Control(Label11));
    Bind(this->okta, Control(okta));
    Bind(this->Label7, Control(Label7));
}

// Routes user input to the model, by signals for clicks and text and by this window's event filter
// for keys. Edits get no filter, so the arrow keys still move their caret.
void TOrvanta::ConnectControls() {
    auto* pressCancel = new PressCancelOnFocusLoss(this);
    for (const ControlDefinition& control : MainFormControls()) {
        QWidget* widget = Control(control.id);
        const ControlId id = control.id;
        switch (control.kind) {
            case ControlKind::RadioButton:
            case ControlKind::Button:
                // clicked is emitted for a user's click but not by setChecked, so ShowProperty can
                // check a button without causing another Click. Exceptions must not pass through
                // Qt's signal delivery, hence RunGuarded around the model call.
                connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                        [this, id] { RunGuarded([this, id] { controlModel.Click(id); }); });
                widget->installEventFilter(this);
                pressCancel->Watch(static_cast<QAbstractButton*>(widget));
                break;
            case ControlKind::Edit:
                connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
                        [this, id](const QString& text) {
                            RunGuarded([&] { controlModel.SetText(id, text.toStdString()); });
                        });
                break;
            case ControlKind::GroupBox:
            case ControlKind::RadioGroup: widget->installEventFilter(this); break;
            case ControlKind::Label:
            case ControlKind::Image: break;
        }
    }
}

// The kind in the control's definition selects the static_cast, so CreateControl must produce the
// matching class for each kind, for instance a FittedLabel for a Label; a mismatch would be
// undefined behaviour.
void TOrvanta::ShowProperty(ControlId id, Property property) {
    QWidget* widget = Control(id);
    const ControlState& state = controlModel[id];
    const ControlKind kind = Definition(id).kind;
    switch (property) {
        case Property::Caption:
            if (kind == ControlKind::Label)
                static_cast<FittedLabel*>(widget)->SetCaption(ToQString(state.caption));
            else if (kind == ControlKind::RadioButton || kind == ControlKind::Button)
                static_cast<QAbstractButton*>(widget)->setText(ToQString(state.caption));
            else if (kind == ControlKind::GroupBox || kind == ControlKind::RadioGroup)
                static_cast<QGroupBox*>(widget)->setTitle(ToQString(state.caption));
            break;
        case Property::Text:
            if (kind == ControlKind::Edit) {
                auto* edit = static_cast<QLineEdit*>(widget);
                // Breaks the loop between edit and model. When the user types "12", textChanged
                // stores "12" in the model; if the observer then comes back here, the texts are
                // equal and setText is skipped, which would otherwise move the caret to the end
                // and drop the undo history.
                if (edit->text().toStdString() != state.text) edit->setText(ToQString(state.text));
            }
            break;
        case Property::Visible: widget->setVisible(state.visible); break;
        case Property::Enabled: widget->setEnabled(state.enabled); break;
        case Property::Checked:
            if (kind == ControlKind::RadioButton)
                static_cast<QAbstractButton*>(widget)->setChecked(state.checked);
            break;
    }
}

void TOrvanta::ShowAboutModal() {
    // Form2 is null until the start-up step has built the about window; a request before that does
    // nothing.
    if (Form2) Form2->ShowModal();
}

void TOrvanta::CloseMainForm() { close(); }

void TOrvanta::AnswerWritten() { AnnounceAnswer(*this); }

bool TOrvanta::focusNextPrevChild(bool next) {
    // When the focus is on none of the window's controls, ControlOf gives no id and the search
    // starts without a current stop, as it does in the constructor.
    const auto target = NextTabStop(controlModel, ControlOf(focusWidget()), next);
    if (!target) return false;
    MoveFocusTo(*target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TOrvanta::MoveFocusTo(ControlId id, Qt::FocusReason reason) { Control(id)->setFocus(reason); }

bool TOrvanta::eventFilter(QObject* watched, QEvent* event) {
    const auto id = ControlOf(watched);
    if (!id) return QWidget::eventFilter(watched, event);
    // Tested against the control's own hint, so leaving a control without one does not hide a hint
    // shown elsewhere. The event still goes on to the base class.
    if (event->type() == QEvent::Leave && !Definition(*id).hint.empty()) {
        QToolTip::hideText();
    } else if (event->type() == QEvent::KeyPress) {
        // Returning true keeps the key from the widget, so a button does not act on it a second
        // time. If HandleKey fails, the value stays false and the key goes on to the widget.
        bool handled = false;
        RunGuarded([&] { handled = HandleKey(*id, static_cast<const QKeyEvent&>(*event)); });
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

bool TOrvanta::HandleKey(ControlId focused, const QKeyEvent& key) {
    // Combinations with Ctrl, Alt or Meta are left to Qt. Shift and the keypad flag are not
    // tested, so the keypad's Enter and arrows work here too.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const ControlKind kind = Definition(focused).kind;
    if (IsArrowKey(key.key())) {
        const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
        const ControlId target = controlModel.ArrowTarget(focused, forward);
        // An unchanged target means there is nowhere to move. The arrow is still reported as
        // handled below, so Qt's own arrow navigation does not run.
        if (target != focused) {
            // The focus moves before the click, so it is already on the target when the click's
            // handlers run. A target that is already checked gets the focus without another click.
            MoveFocusTo(target, Qt::TabFocusReason);
            // A radio button the arrows land on becomes checked, as by a click.
            if (Definition(target).kind == ControlKind::RadioButton &&
                !controlModel.Checked(target))
                controlModel.Click(target);
        }
        return true;
    }
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
        (kind == ControlKind::Button || kind == ControlKind::RadioButton)) {
        // Calls the model directly instead of the widget's click(), so the clicked signal is not
        // emitted and the press is counted once.
        controlModel.Click(focused);
        return true;
    }
    return false;
}
