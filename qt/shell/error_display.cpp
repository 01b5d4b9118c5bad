/*
 * Shows error messages in a modal box: ShowError finishes the text, adds the application title and
 * hands both to the injected box if one is set, otherwise to ShowErrorBox.
 */
#include "error_display.h"

#include "fixed_dialog.h"
#include "modal_run.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace {

ErrorBoxFunction& InjectedBox() {
    static ErrorBoxFunction box;
    return box;
}

}  // namespace

const std::string& ApplicationTitle() {
    // The path needs an existing application object, so the first call must come after its
    // construction; later calls return the stored title.
    static const std::string title =
        ApplicationTitleFromPath(QCoreApplication::applicationFilePath().toStdString());
    return title;
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
    // A button that holds the mouse would otherwise stay pressed under the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    // An open modal dialog is preferred as owner, so the box stays above it; with no active window
    // the box has no owner.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    MakeFixedDialog(&box);
    ExecAndReturnTo(box, QApplication::activeWindow());  // after OK, the active window again
}

void SetErrorBox(ErrorBoxFunction box) { InjectedBox() = std::move(box); }

void ShowError(const std::string& message) {
    const std::string text = MessageWithPeriod(message);
    if (const auto& box = InjectedBox())
        box(ApplicationTitle(), text);
    else
        ShowErrorBox(ApplicationTitle(), text);
}
