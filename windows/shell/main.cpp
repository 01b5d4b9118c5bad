// Program entry: makes the application window, builds the main window and the about window,
// shows the main window as the launcher asked, runs the message loop until the main window
// closes, and exits with 0; with 1 when a window cannot be built ("Application Error"). The
// command line is not read.
#include "Unit1.h"
#include "application.h"
#include "application_title.h"
#include "dpi_awareness.h"
#include "error_box.h"
#include "error_report.h"
#include "error_text.h"
#include "startup_error.h"
#include "wide_text.h"

#include "Unit2.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void CreateApplication() {
    Application = new TApplication(ApplicationTitleFromPath(ToUtf8(ExecutablePath())));
}
void CreateMainForm() { Orvanta = new TOrvanta(Application->Handle()); }
void CreateAboutForm() { Form2 = new TForm2(Application->Handle()); }

// The error display: an error box captioned with the application title, owned by the
// application window, its text the message with the period rule.
void ShowError(const std::string& message) {
    ShowErrorBox(Application->Handle(), ToWide(Application->Title()),
                 ToWide(MessageWithPeriod(message)));
}

void DestroyAll() {
    delete Form2;
    Form2 = nullptr;
    delete Orvanta;
    Orvanta = nullptr;
    delete Application;
    Application = nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    BecomePerMonitorDpiAware();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    if (!RunStartupStep(&CreateApplication)) return 1;
    SetErrorDisplay(ShowError);
    if (!RunStartupStep(&CreateMainForm) || !RunStartupStep(&CreateAboutForm)) {
        DestroyAll();
        return 1;
    }
    Application->Run(Orvanta->Handle(), showCommand);
    DestroyAll();
    return 0;
}
