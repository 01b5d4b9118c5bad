#include "after_first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: return true;
        default: return false;
    }
}

// Watches the whole application, since the first input may go to any window.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, void (*step)())
        : QObject(window), window_(window), step_(step) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (IsUserInput(event->type())) {
            Run();
        } else if (watched == window_ && event->type() == QEvent::Paint) {
            // Queued, so the painting is finished and flushed before the step runs.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::Run, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Run() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        step_();
        deleteLater();
    }

    QWidget* window_;
    void (*step_)();
    bool done_ = false;
};

}  // namespace

void RunAfterFirstPaint(QWidget* window, void (*step)()) { new FirstPaintWatch(window, step); }
