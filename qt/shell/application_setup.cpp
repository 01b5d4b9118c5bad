#include "application_setup.h"

#include "error_display.h"
#include "error_report.h"
#include "hint_timing.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace {

// The desktop's own style with the hint timing: shown after 500 ms at rest, and while one hint
// is up (2500 ms) the next control's hint follows at once.
class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return kHintWakeUpMs;
        if (hint == SH_ToolTip_FallAsleepDelay) return kHintDurationMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt's own texts (the edits' context menus, the accessible actions) in Russian like the rest of
// the window, whatever the desktop's language. Without the translation they stay English.
void LoadRussianQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void PrepareApplication() {
    LoadRussianQtTexts();
    // The Wayland app id, by which a desktop matches the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_APP_ID));
    if (!dynamic_cast<HintTimingStyle*>(QApplication::style()))
        QApplication::setStyle(new HintTimingStyle);
    SetErrorDisplay(ShowError);
}
