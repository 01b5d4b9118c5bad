/*
 * Fits a window with a title bar of its own at its first showing. AddOwnTitleBar only leaves an
 * event filter on the window; on the Show event that filter makes room at the top, adds the bar as
 * a child and removes itself. From then on the bar filters the window's events to follow its
 * width, title, icon and activation. ContentOrigin looks the bar up by object name, so it gives
 * (0, 0) until the window has been shown.
 */
#include "wayland_title_bar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kBarHeight = 24;  // logical pixels, like the rest of the design
constexpr int kBoxMargin = 3;
constexpr int kIconSize = 16;

// The close box: a cross, highlighted under the pointer and while pressed.
class CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("close"));
        // Neither Tab nor a click on the box takes the focus from the dialog's controls.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Закрыть"));
        // Has Qt repaint the box when the pointer enters or leaves; paintEvent reads underMouse()
        // and would otherwise keep showing the old highlight.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse())
            painter.fillRect(rect(), palette().color(isDown() ? QPalette::Dark : QPalette::Mid));
        const bool active = window()->isActiveWindow();
        painter.setPen(QPen(
            palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
            1.5));
        // The box is 24 - 2 * 3 = 18 pixels wide, so the cross runs from 5.5 to 12.5.
        const QRectF cross = QRectF(rect()).adjusted(5.5, 5.5, -5.5, -5.5);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
};

// The bar: icon, title, close box; a press elsewhere on it starts the compositor's move.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget* window) : QWidget(window), close_(new CloseBox(this)) {
        setObjectName(QStringLiteral("TitleBar"));
        setFocusPolicy(Qt::NoFocus);
        connect(close_, &QAbstractButton::clicked, window, &QWidget::close);
        window->installEventFilter(this);
        Fit();
    }

protected:
    // Returns false for every event, so the window still handles its own resizing and activation.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize: Fit(); break;
            case QEvent::WindowTitleChange:
            case QEvent::WindowIconChange:
            case QEvent::ActivationChange:
                update();
                close_->update();
                break;
            default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool active = window()->isActiveWindow();
        const QColor face = palette().color(QPalette::Window);
        painter.fillRect(rect(), active ? face.darker(118) : face.darker(106));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        int left = kBoxMargin + 2;
        if (const QIcon icon = window()->windowIcon(); !icon.isNull()) {
            icon.paint(&painter, QRect(left, (height() - kIconSize) / 2, kIconSize, kIconSize));
            left += kIconSize + 6;
        }
        // The title ends one margin before the close box. In a window 300 wide with an icon, left
        // is 27 and the box starts at 279, which leaves 279 - 3 - 27 = 249 pixels before the text
        // is elided.
        const QRect title(left, 0, close_->x() - kBoxMargin - left, height() - 1);
        painter.setPen(
            palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.setFont(window()->font());
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight,
                                                          title.width()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

private:
    void Fit() {
        setGeometry(0, 0, window()->width(), kBarHeight);
        const int box = kBarHeight - 2 * kBoxMargin;
        close_->setGeometry(width() - kBoxMargin - box, kBoxMargin, box, box);
    }

    CloseBox* close_;
};

// Looks among direct children only, so the bar of a dialog nested deeper is not taken for this
// window's.
const QWidget* TitleBarOf(const QWidget* window) {
    return window->findChild<QWidget*>(QStringLiteral("TitleBar"), Qt::FindDirectChildrenOnly);
}

// Puts the bar in at the window's first showing, when its content is complete: before the
// showing is processed, so a message box still measures itself with the bar's margin.
class TitleBarInstaller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = static_cast<QWidget*>(watched);
        // Comes off at the first Show: a later showing would add a second bar and shift the
        // content again. The filter is still running here, hence deleteLater() and not delete.
        window->removeEventFilter(this);
        deleteLater();
        if (window->layout()) {
            QMargins margins = window->contentsMargins();
            margins.setTop(margins.top() + kBarHeight);
            window->setContentsMargins(margins);
        } else {
            // Child windows are skipped because their positions are not relative to this window's
            // content. The bar does not exist yet, so the loop cannot move it.
            for (QObject* child : window->children())
                if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                    widget->move(widget->x(), widget->y() + kBarHeight);
            // With equal limits a plain resize would be held to the old size, so the limits move
            // too: a fixed 320 x 200 becomes 320 x 224.
            if (window->minimumSize() == window->maximumSize())
                window->setFixedSize(window->width(), window->height() + kBarHeight);
            else
                window->resize(window->width(), window->height() + kBarHeight);
        }
        auto* bar = new TitleBar(window);
        bar->raise();
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        bar->show();
        return false;
    }
};

}  // namespace

bool DrawsOwnFrame() {
    // The prefix also covers platform names such as wayland-egl.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void AddOwnTitleBar(QWidget* window) { window->installEventFilter(new TitleBarInstaller(window)); }

QPoint ContentOrigin(const QWidget* window) {
    return TitleBarOf(window) ? QPoint(0, kBarHeight) : QPoint();
}
