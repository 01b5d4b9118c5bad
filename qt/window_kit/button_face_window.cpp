/*
 * Keeps a window's background equal to the palette's button colour through an event filter that
 * reapplies it on palette changes. The filter object is a child of the window and is destroyed
 * with it.
 */
#include "button_face_window.h"

#include "qt_look.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

class ButtonFaceKeeper : public QObject {
public:
    ButtonFaceKeeper(QWidget* window, std::function<void()> recolour)
        : QObject(window), window_(window), recolour_(std::move(recolour)) {
        Apply();
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ApplicationPaletteChange ||
            event->type() == QEvent::PaletteChange)
            Apply();
        // The event is only observed; the window still handles it.
        return false;
    }

private:
    void Apply() {
        QPalette palette = window_->palette();
        const QColor face = BackdropColor(Backdrop::ButtonFace, palette);
        // Setting it raises PaletteChange once more, which then finds it set.
        if (palette.color(QPalette::Active, QPalette::Window) != face ||
            palette.color(QPalette::Inactive, QPalette::Window) != face ||
            palette.color(QPalette::Disabled, QPalette::Window) != face) {
            palette.setColor(QPalette::Window, face);
            window_->setPalette(palette);
        }
        // Runs at set-up too, and can run twice for one change, as setPalette re-enters Apply
        // through the filter; the callback must tolerate repeats.
        if (recolour_) recolour_();
    }

    QWidget* window_;
    std::function<void()> recolour_;
};

}  // namespace

void PaintWithButtonFace(QWidget* window, std::function<void()> recolour) {
    new ButtonFaceKeeper(window, std::move(recolour));
}
