#include "fixed_dialog.h"

#include "wayland_title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uint32_t kMotifFlagFunctions = 1, kMotifFlagDecorations = 2;

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        constexpr char name[] = "_MOTIF_WM_HINTS";
        const auto cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    }();
    return atom;
}

void WriteMotifHints(QWidget* window) {
    // Only the xcb platform draws on X11 (the offscreen one may offer the interface too).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const std::uint32_t hints[5] = {kMotifFlagFunctions | kMotifFlagDecorations, kMotifFunctions,
                                    kMotifDecorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5, hints);
    xcb_flush(connection);
}

// Qt writes its own hints whenever it creates the native window or changes its flags; the
// window manager reads them when the window is mapped, which follows the show event.
class MotifHintsKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            WriteMotifHints(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void MakeFixedDialog(QWidget* window) {
    Qt::WindowType type = Qt::Window;
    if (window->isWindow()) type = window->windowType();
    if (DrawsOwnFrame()) {
        // No frame from Qt, which would offer minimise and maximise (a close button flag would
        // bring it back): the window's own title bar instead.
        window->setWindowFlags(type | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        AddOwnTitleBar(window);
    } else {
        window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint);
    }
    window->installEventFilter(new MotifHintsKeeper(window));
    WriteMotifHints(window);
}
