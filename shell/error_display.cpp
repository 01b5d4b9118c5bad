/*
 * Turns an error message into a captioned box. ShowError completes the text, takes the cached
 * title and passes both to the box set through SetErrorBox, or to ShowErrorBox when none is set.
 * That replaceable box and the title are the state kept between calls.
 */
#include "error_display.h"

#include "fixed_dialog.h"
#include "modal_run.h"
#include "qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <cstdio>

namespace {

// Built on first use, so it exists whenever SetErrorBox or ShowError is called.
ErrorBoxFunction& InjectedBox() {
    static ErrorBoxFunction box;
    return box;
}

}  // namespace

std::string ApplicationTitleFromPath(std::string_view executablePath) {
    const auto slash = executablePath.rfind('/');
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // Without a period find gives npos and the whole name stays; a name that starts with one
    // becomes empty.
    name = name.substr(0, name.find('.'));
    const QString title = ToQString(name);
    if (title.isEmpty()) return {};
    // The first character, a surrogate pair included, keeps its case.
    const qsizetype first = title.size() > 1 && title[0].isHighSurrogate() ? 2 : 1;
    return (title.left(first) + title.mid(first).toLower()).toStdString();
}

const std::string& ApplicationTitle() {
    // Computed once, so the first call must come after the application object exists: without it
    // Qt gives no path, and an empty title would be kept.
    static const std::string title =
        ApplicationTitleFromPath(QCoreApplication::applicationFilePath().toStdString());
    return title;
}

std::string MessageWithPeriod(std::string_view message) {
    std::string text(message);
    // Where char is signed, the bytes of a Cyrillic letter are negative and would compare below
    // '.', so the text would get no period without the cast.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string StartupErrorText(std::string_view className, std::string_view module,
                             std::uintptr_t address, std::string_view message) {
    // Two digits for each byte and the closing null: 17 characters for a 64-bit address.
    char addressText[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(addressText, sizeof addressText, "%0*llX",
                  static_cast<int>(2 * sizeof(std::uintptr_t)),
                  static_cast<unsigned long long>(address));
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(module).append(" at ");
    text.append(addressText).append(".\n").append(message);
    if (text.back() != '.') text += '.';
    return text;
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
    // A button that holds the mouse would otherwise stay pressed under the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    // A modal dialog comes first as the owner; with no active window either, the box has no
    // parent.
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
