// The toolkit's floor for the start-up benchmark: a bare Qt Widgets program showing a window of
// the main window's size with the same kinds and number of child widgets at the designed places,
// captions and visibility, and nothing else: no fonts, colours, pictures, model or handlers.
// Built a second time with ORVANTA_FLOOR_DESIGN_FONTS as startup_floor_design_fonts: the same
// window with the design's fonts and each label sized to its caption, as the main window's labels
// are. It shows what the window's three fonts and self-sizing labels cost before it appears.
#include "form_definition.h"
#ifdef ORVANTA_FLOOR_DESIGN_FONTS
#include "qt_look.h"

#include <QFontMetrics>
#endif

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(kMainFormCaption.data(), kMainFormCaption.size()));
    window.setFixedSize(kMainFormClientWidth, kMainFormClientHeight);
    window.move(kMainFormLeft, kMainFormTop);
#ifdef ORVANTA_FLOOR_DESIGN_FONTS
    window.setFont(FontFor(FontKind::Form));
#endif

    std::array<QWidget*, kControlCount + 1> widgets{};
    widgets[Index(ControlId::Orvanta)] = &window;
    for (const ControlDefinition& control : MainFormControls()) {
        QWidget* parent = widgets[Index(control.parent)];
        const QString caption = QString::fromUtf8(control.caption.data(), control.caption.size());
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Label: widget = new QLabel(caption, parent); break;
            case ControlKind::Image: widget = new QLabel(parent); break;
            case ControlKind::GroupBox:
            case ControlKind::RadioGroup: widget = new QGroupBox(caption, parent); break;
            case ControlKind::RadioButton: {
                auto* button = new QRadioButton(caption, parent);
                button->setChecked(control.checked);
                widget = button;
                break;
            }
            case ControlKind::Button: widget = new QPushButton(caption, parent); break;
            case ControlKind::Edit: widget = new QLineEdit(parent); break;
        }
        widget->setGeometry(control.left, control.top, control.width, control.height);
#ifdef ORVANTA_FLOOR_DESIGN_FONTS
        widget->setFont(FontFor(control.font));
        if (control.kind == ControlKind::Label) {
            const QFontMetrics metrics(widget->font());
            widget->resize(
                metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption),
                metrics.height());
        }
#endif
        widget->setVisible(control.visible);
        widget->setEnabled(control.enabled);
        widgets[Index(control.id)] = widget;
    }
    window.show();
    return app.exec();
}
