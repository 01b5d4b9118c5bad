#include "qt_compact_caption_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

const QString kName = QStringLiteral("compactCaptionStyle");

// Draws as a style of the application style's kind, and leaves the hints (their timing among
// them) to the application style itself.
class CompactCaption : public QProxyStyle {
public:
    explicit CompactCaption(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
        setParent(owner);
        setObjectName(kName);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return kCompactCaptionSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return QApplication::style()->styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* CompactCaptionStyle(QObject* owner) {
    if (auto* style = owner->findChild<QStyle*>(kName, Qt::FindDirectChildrenOnly)) return style;
    return new CompactCaption(owner);
}
