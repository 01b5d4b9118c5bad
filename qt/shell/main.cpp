// Program entry: builds the main window and the about window, runs the event loop until the
// main window closes, and exits with 0; 1 when a window cannot be built. The about window,
// hidden until About, is built right after the main window's first painting (or before the
// first click or key), so that the program is on screen without waiting for it.
#include "Unit1.h"
#include "Unit2.h"
#include "after_first_paint.h"
#include "application_setup.h"
#include "current_exception.h"
#include "error_display.h"
#include "fixed_dialog.h"
#include "startup_step.h"

#include <QApplication>
#include <QMessageBox>

#include <dlfcn.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <string>

namespace {

using WindowBuilder = void (*)();

void CreateMainForm() { Orvanta = new TOrvanta; }
void CreateAboutForm() { Form2 = new TForm2(Orvanta); }

// The address named is the entry of the step that failed, as an offset into its module: where
// the error was raised is not known once it has been caught.
void ShowStartupError(WindowBuilder step) {
    const auto* address = reinterpret_cast<const void*>(step);
    Dl_info module{};
    std::string moduleName = "orvanta";
    std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address);
    if (dladdr(address, &module) != 0 && module.dli_fname) {
        moduleName = module.dli_fname;
        moduleName = moduleName.substr(moduleName.rfind('/') + 1);
        offset -= reinterpret_cast<std::uintptr_t>(module.dli_fbase);
    }
    const std::string text = StartupErrorText(CurrentExceptionClassName(), moduleName, offset,
                                              CurrentExceptionMessage());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    MakeFixedDialog(&box);
    box.exec();
}

bool BuildWindow(WindowBuilder step) {
    return RunStartupStep(step, [step] { ShowStartupError(step); });
}

void BuildAboutFormOrQuit() {
    if (!BuildWindow(&CreateAboutForm)) QCoreApplication::exit(1);
}

void DestroyWindows() {
    delete Form2;
    Form2 = nullptr;
    delete Orvanta;
    Orvanta = nullptr;
}

}  // namespace

int main(int, char* argv[]) {
    // The program takes no arguments, so Qt's own command-line options (-platform, -reverse,
    // -qwindowtitle, ...) are not read either; its environment variables still are. Qt keeps a
    // reference to the count, so both live as long as the application object.
    static int argumentCount = 1;
    static char* arguments[] = {argv[0], nullptr};
    // One scale for the whole window, the screen's dots per inch / 96, not rounded to a whole
    // factor: at 120 dpi the window is 1.25 times its design. QT_SCALE_FACTOR_ROUNDING_POLICY
    // still overrides it.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // In the sanitizer build, what Qt allocates while it starts its platform plugin is left out
    // of the leak check: it lives for the process, and Qt 6.8's desktop services never free
    // the D-Bus call they start there. Everything after is checked.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    QApplication application(argumentCount, arguments);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    ApplicationTitle();  // derived once, from the executable's file name
    PrepareApplication();

    if (!BuildWindow(&CreateMainForm)) {
        DestroyWindows();
        return 1;
    }
    RunAfterFirstPaint(Orvanta, &BuildAboutFormOrQuit);
    Orvanta->show();
    // Closing the main window (Exit, the close box, Alt+F4) closes the last window and so ends
    // the loop; nothing is asked and nothing is saved.
    const int exitCode = application.exec();
    DestroyWindows();
    return exitCode;
}
