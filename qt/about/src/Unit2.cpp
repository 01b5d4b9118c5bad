#include "Unit2.h"

#include "about_form_definition.h"
#include "accessible_link.h"
#include "author.h"
#include "button_face_window.h"
#include "click_label.h"
#include "close_key.h"
#include "error_report.h"
#include "fixed_dialog.h"
#include "lent_application_font.h"
#include "link_opener.h"
#include "modal_run.h"
#include "qt_look.h"
#include "qt_press_cancel.h"
#include "qt_text.h"
#include "select_only_memo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <stdexcept>

TForm2* Form2 = nullptr;

namespace {

// The design's fonts as the main window's 8 pt (-11) and 10 pt (-13) ones on this desktop.
QFont DesignFont(int height) { return FontFor(height == -13 ? FontKind::Red10 : FontKind::Form); }

Tint TintOf(DesignColor color) {
    switch (color) {
        case DesignColor::clRed: return Tint::Red;
        case DesignColor::clGreen: return Tint::Green;
        case DesignColor::clWindowText: break;
    }
    return Tint::WindowText;
}

// The label's text colour on the window's palette. Where that is the palette's window text, the
// label keeps no colour of its own and follows the palette, as the window's other texts do.
void SetTint(QLabel* label, Tint tint, const QPalette& windowPalette) {
    const QColor colour =
        TextColor(tint, BackdropColor(Backdrop::ButtonFace, windowPalette), windowPalette);
    QPalette palette;
    if (tint != Tint::WindowText ||
        colour != windowPalette.color(QPalette::Active, QPalette::WindowText))
        palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Hands the link to the desktop without waiting for what opens it. Where the desktop has nothing
// to open it with (no browser or mail program, not even xdg-open), a box over `window` says so,
// naming the address, which can be selected and copied from it.
void OpenLink(QWidget* window, const char* link, const QString& failure) {
    if (!OpenedBeforeKnowing() || DesktopCanOpenLinks())
        if (QDesktopServices::openUrl(QUrl(QString::fromUtf8(link)))) return;
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), failure,
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowModality(Qt::WindowModal);
    MakeFixedDialog(&box);
    ExecAndReturnTo(box, window);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {  // its frame: MakeFixedDialog below
    InstallLinkAccessibility();
    setObjectName(QStringLiteral("Form2"));
    MakeFixedDialog(this);
    setWindowTitle(ToQString(kAboutFormCaption));
    setFont(DesignFont(kAboutFormFontHeight));
    setFixedSize(kAboutFormClientWidth, kAboutFormClientHeight);
    move(kAboutFormLeft, kAboutFormTop);
    CloseOnAltF4(this);

    QLabel** const fields[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    int index = 0;
    for (const AboutLabelDefinition& definition : AboutLabels()) {
        QLabel* label = definition.link ? new TClickLabel(this) : new QLabel(this);
        label->setObjectName(ToQString(definition.name));
        label->setTextFormat(Qt::PlainText);
        label->setText(ToQString(definition.caption));
        label->setFont(DesignFont(definition.fontHeight));
        label->setAutoFillBackground(true);
        label->setFocusPolicy(Qt::NoFocus);
        if (definition.link) label->setCursor(Qt::PointingHandCursor);
        label->move(definition.left, definition.top);
        label->adjustSize();
        *fields[index++] = label;
    }
    PaintWithButtonFace(this, [this] {
        QLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
        for (std::size_t i = 0; i < kAboutLabelCount; ++i)
            SetTint(labels[i], TintOf(AboutLabels()[i].color), palette());
    });
    connect(static_cast<TClickLabel*>(Label3), &TClickLabel::clicked, this,
            [this] { RunGuarded([this] { Label3Click(); }); });
    connect(static_cast<TClickLabel*>(Label4), &TClickLabel::clicked, this,
            [this] { RunGuarded([this] { Label4Click(); }); });

    {
        const LentApplicationFont lent(font());
        Memo1 = new SelectOnlyMemo(this);
    }
    const QString description = ToQString(AboutDescription(kQtToolkit));
    Memo1->setObjectName(ToQString(kAboutMemo.name));
    Memo1->setGeometry(kAboutMemo.left, kAboutMemo.top, kAboutMemo.width, kAboutMemo.height);
    Memo1->setPlainText(description);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    // A screen reader reads a dialog's description when the dialog opens, where it would read
    // only the focused memo's first line: the description is the memo's text, its stored lines
    // (each but the last ending in a space) joined.
    setAccessibleDescription(QString(description).remove(QLatin1Char('\n')));

    Button1 = new QPushButton(ToQString(kAboutButtonCaption), this);
    Button1->setObjectName(ToQString(kAboutButton.name));
    Button1->setGeometry(kAboutButton.left, kAboutButton.top, kAboutButton.width,
                         kAboutButton.height);
    Button1->setCursor(Qt::PointingHandCursor);
    // Neither the default nor the cancel button: Enter elsewhere and Esc press nothing.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { Button1Click(); }); });
    (new PressCancelOnFocusLoss(this))->Watch(Button1);

    setTabOrder(Memo1, Button1);
}

int TForm2::ShowModal() {
    if (isVisible() || !isEnabled()) throw std::runtime_error("Cannot make a visible window modal");
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QWidget* active = QApplication::activeWindow();
    if (!active && parentWidget()) active = parentWidget()->window();
    return ExecAndReturnTo(*this, active);
}

void TForm2::reject() { done(mrCancel); }

void TForm2::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter presses the focused button only; in the memo it changes nothing.
            if (focusWidget() == Button1 &&
                (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                Button1->click();
            event->accept();
            return;
        case Qt::Key_Escape:
            event->accept();  // there is no cancel button
            return;
        default: QDialog::keyPressEvent(event);
    }
}

void TForm2::Button1Click() { close(); }

void TForm2::Label3Click() { OpenLink(this, kWebLink, ToQString(WebLinkFailureText())); }

void TForm2::Label4Click() { OpenLink(this, kMailLink, ToQString(MailLinkFailureText())); }
