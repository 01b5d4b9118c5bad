// The formula strip at the bottom of the main window: for1 shows the formula on its strip of the
// menu colour, and for2, drawn later and opaque, the exponents just above it, covering the top
// rows of for1's rectangle.
// Both labels keep the design's text height (20 and 13 pixels) where the font's own is smaller,
// and stand their text on the bottom of it, as the design's font does; so for1's top rows stay
// blank and for2 hides nothing of the formula. Each exponent starts just right of the symbol it
// belongs to (ExponentBases, readable_formula.h), whatever the widths of the font; the texts stay
// as written.
#pragma once

#include "qt_label.h"

#include <vector>

class ExponentLabel;

// for1.
class FormulaLabel : public FittedLabel {
public:
    FormulaLabel(const QFont& font, Tint tint, Backdrop backdrop, int designedHeight,
                 QWidget* parent);

    void SetCaption(const QString& text) override;

protected:
    QSize FittedSize() const override;
    void DrawText(QPainter& painter) const override;
    int Baseline() const;

private:
    friend class ExponentLabel;
    int designedHeight_;
    ExponentLabel* exponents_ = nullptr;
};

// Blank pixels between a symbol's ink and its exponent's.
inline constexpr qreal kExponentGap = 1;

// for2, placing its exponents over `formula`.
class ExponentLabel : public FormulaLabel {
public:
    ExponentLabel(const QFont& font, Tint tint, Backdrop backdrop, int designedHeight,
                  FormulaLabel* formula, QWidget* parent);

    struct Placed {
        QString text;  // one exponent: a run of non-space characters
        qreal left;    // its pen position in this label
    };
    // Each exponent's ink starts the gap right of where its symbol's ink ends (the outlines of the
    // two glyphs); where the two texts have no entry (one written before the other), the exponents
    // stand where the spaces put them.
    std::vector<Placed> PlacedExponents() const;

protected:
    QSize FittedSize() const override;
    void DrawText(QPainter& painter) const override;

private:
    const FormulaLabel* formula_;
};
