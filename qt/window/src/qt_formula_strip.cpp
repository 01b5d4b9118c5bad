/*
 * Places a formula's exponents over their symbols by measuring glyph outlines in two overlapping
 * labels. The exponent label's constructor registers itself with the formula label, which
 * afterwards has it measure itself again on each caption change, because the placement depends on
 * the formula's text. Positions are not stored: sizing and drawing both go through
 * PlacedExponents, and so use the same rule.
 */
#include "qt_formula_strip.h"

#include "readable_formula.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The extent of a character's outline around its pen position; exact, where the font's bearings
// are rounded to whole pixels.
QRectF Outline(const QFont& font, const QString& character) {
    QPainterPath path;
    path.addText(0, 0, font, character);
    return path.boundingRect();
}

}  // namespace

FormulaLabel::FormulaLabel(const QFont& font, Tint tint, Backdrop backdrop, int designedHeight,
                           QWidget* parent)
    : FittedLabel(font, tint, backdrop, parent), designedHeight_(designedHeight) {}

void FormulaLabel::SetCaption(const QString& text) {
    FittedLabel::SetCaption(text);
    if (exponents_) exponents_->Refit();
}

QSize FormulaLabel::FittedSize() const {
    QSize size = FittedLabel::FittedSize();
    size.setHeight(std::max(size.height(), designedHeight_));
    return size;
}

int FormulaLabel::Baseline() const {
    const QFontMetrics metrics(font());
    // With a font height of 16, a descent of 3 and a designed height of 20, the baseline is at 17
    // instead of 13; the 4 spare rows stay above the text.
    return std::max(metrics.height(), designedHeight_) - metrics.descent();
}

void FormulaLabel::DrawText(QPainter& painter) const {
    painter.drawText(QPoint(0, Baseline()), text());
}

ExponentLabel::ExponentLabel(const QFont& font, Tint tint, Backdrop backdrop, int designedHeight,
                             FormulaLabel* formula, QWidget* parent)
    : FormulaLabel(font, tint, backdrop, designedHeight, parent), formula_(formula) {
    if (formula) formula->exponents_ = this;
}

std::vector<ExponentLabel::Placed> ExponentLabel::PlacedExponents() const {
    const std::string exponents = text().toStdString();
    const QFontMetricsF own(font());
    std::vector<Placed> placed;
    for (std::string_view run : ExponentRuns(exponents)) {
        // Each run is a view into `exponents`, so the pointer difference is its byte offset; that
        // string must stay alive and unchanged here.
        const auto offset = static_cast<qsizetype>(run.data() - exponents.data());
        placed.push_back({QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size())),
                          own.horizontalAdvance(QString::fromUtf8(exponents.data(), offset))});
    }
    if (!formula_) return placed;
    const std::string formula = formula_->text().toStdString();
    const std::vector<std::string_view> bases = ExponentBases(formula, exponents);
    // Without one base per exponent there is no pairing, so the positions given by the spaces
    // stand.
    if (bases.size() != placed.size()) return placed;

    const QFontMetricsF symbols(formula_->font());
    qreal previousEnd = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QString base =
            QString::fromUtf8(bases[i].data(), static_cast<qsizetype>(bases[i].size()));
        const QString symbol = base.right(1);
        const qreal symbolOrigin =
            symbols.horizontalAdvance(base) - symbols.horizontalAdvance(symbol);
        const qreal inkRight =
            formula_->x() + symbolOrigin + Outline(formula_->font(), symbol).right();
        // Works on ink, not pen positions: with inkRight 39, an outline starting at 0.5 and this
        // label at x 10, the pen goes to 39 + 1 - 0.5 - 10 = 29.5. Both labels' x must be in the
        // same parent's coordinates.
        const qreal left =
            inkRight + kExponentGap - Outline(font(), placed[i].text.left(1)).left() - x();
        // Keeps an exponent from overlapping the one before it, and the first from starting left
        // of the label.
        placed[i].left = std::max(left, previousEnd);
        previousEnd = placed[i].left + own.horizontalAdvance(placed[i].text);
    }
    return placed;
}

QSize ExponentLabel::FittedSize() const {
    QSize size = FormulaLabel::FittedSize();
    const QFontMetricsF metrics(font());
    // An exponent can be moved right of where its spaces put it, so the plain text width could cut
    // it off.
    for (const Placed& exponent : PlacedExponents())
        size.setWidth(std::max(
            size.width(),
            static_cast<int>(std::ceil(exponent.left + metrics.horizontalAdvance(exponent.text)))));
    return size;
}

void ExponentLabel::DrawText(QPainter& painter) const {
    for (const Placed& exponent : PlacedExponents())
        painter.drawText(QPointF(exponent.left, Baseline()), exponent.text);
}
