// The main window drawn off screen at the device pixel ratio of the run (ctest runs it with
// QT_SCALE_FACTOR 1, 1.25, 1.5 and 2), as on screens of 96 to 192 dots per inch:
// - every picture fills the device pixels of its box by the fitting rule, from the decoded JPEG;
// - in each of the 22 formula layouts for2 covers no pixel of for1's glyphs, and each exponent
//   starts right of its symbol, within 2 pixels, and stands above it;
// - the frames' lines are whole device pixels, and "Приблизительный" ends inside frame d.
#include "Unit1.h"
#include "embedded_pictures.h"
#include "jpeg_decoder.h"
#include "picture_control.h"
#include "picture_fitting.h"
#include "qt_formula_strip.h"
#include "qt_look.h"
#include "readable_formula.h"
#include "selection_tables.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using selection::Quantity;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window's colour, clBtnFace.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// Text pixels: at least a quarter of the way from the fill colour to full red.
bool IsInk(QRgb pixel, QRgb fill) {
    const int distance = std::abs(qRed(pixel) - qRed(fill)) +
                         std::abs(qGreen(pixel) - qGreen(fill)) +
                         std::abs(qBlue(pixel) - qBlue(fill));
    return distance > 120;
}

struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

class ScaledRenderingTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ratio = window.devicePixelRatioF();
    }

    int Device(int logical) const { return qRound(logical * ratio); }
    QPoint Device(QPoint logical) const { return {Device(logical.x()), Device(logical.y())}; }
    QImage Shot() { return window.grab().toImage(); }

    void Click(ControlId id) { static_cast<QAbstractButton*>(window.Control(id))->click(); }

    // The layout a figure button writes under a quantity: when the figure is already checked,
    // another one is chosen first, so the figure's own handler runs.
    void ShowLayout(Quantity quantity, std::uint8_t code) {
        static constexpr ControlId kQuantities[] = {ControlId::pr, ControlId::pl, ControlId::ob};
        static constexpr ControlId kFigures[] = {
            ControlId::r1, ControlId::r2, ControlId::r3, ControlId::r4, ControlId::r5,
            ControlId::r6, ControlId::r7, ControlId::r8, ControlId::r9, ControlId::r10};
        Click(kQuantities[static_cast<int>(quantity)]);
        const ControlId figure = kFigures[code - 1];
        if (window.Model().Checked(figure))
            for (ControlId other : kFigures)
                if (other != figure && window.Model().Enabled(other)) {
                    Click(other);
                    break;
                }
        Click(figure);
    }

    // The ink of the formula's symbol that ends `base`: what drawing `base` adds to drawing it
    // without its last character, in the formula's font, placed where for1 stands.
    InkBox SymbolInk(const QString& base) {
        auto draw = [&](const QString& text) {
            // Red on white: the formula's colours on the light palette the tests run with.
            FormulaLabel label(window.for1->font(), Tint::Red, Backdrop::Menu,
                               window.for1->height(), nullptr);
            label.SetCaption(text);
            return label.grab().toImage();
        };
        const QImage with = draw(base), without = draw(base.chopped(1));
        InkBox ink;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QRgb before = x < without.width() ? without.pixel(x, y) : qRgb(255, 255, 255);
                if (with.pixel(x, y) != before && IsInk(with.pixel(x, y), qRgb(255, 255, 255)))
                    ink.Add(x, y);
            }
        const QPoint origin = Device(window.for1->pos());
        ink.left += origin.x(), ink.right += origin.x();
        ink.top += origin.y(), ink.bottom += origin.y();
        return ink;
    }

    // The exponents as drawn in the window: the ink in for2's rectangle, split where a gap of
    // more than two pixels separates the columns.
    std::vector<InkBox> ExponentInk(const QImage& shot) {
        const QRect area(Device(window.for2->pos()), window.for2->size() * ratio);
        const QRgb fill = ButtonFace().rgb();
        std::vector<InkBox> runs;
        int lastInkColumn = -1000;
        for (int x = area.left(); x <= area.right(); ++x) {
            InkBox column;
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (IsInk(shot.pixel(x, y), fill)) column.Add(x, y);
            if (column.Empty()) continue;
            if (x - lastInkColumn > 2 * ratio + 1) runs.emplace_back();
            InkBox& run = runs.back();
            run.Add(column.left, column.top);
            run.Add(column.right, column.bottom);
            lastInkColumn = x;
        }
        return runs;
    }

    const RgbBitmap& Decoded(const std::string& name) {
        static std::map<std::string, RgbBitmap> decoded;
        auto found = decoded.find(name);
        if (found == decoded.end())
            found = decoded.emplace(name, DecodeJpeg(EmbeddedPictureBytes(name))).first;
        return found->second;
    }

    void ExpectPictureInDevicePixels(const QImage& shot, ControlId id) {
        const QWidget* control = window.Control(id);
        const std::string name = control->objectName().toStdString();
        SCOPED_TRACE("picture " + name);
        const RgbBitmap& decoded = Decoded(name);
        const PictureSize box{Device(control->width()), Device(control->height())};
        const RgbBitmap expected = StretchNearest(decoded, FitPicture(decoded.size, box));
        const QPoint origin = Device(control->pos());
        const QRgb background = ButtonFace().rgb();
        int wrong = 0;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                QRgb want = background;
                if (x < expected.size.width && y < expected.size.height) {
                    const Rgb24 p = expected.At(x, y);
                    want = qRgb(p.r, p.g, p.b);
                }
                wrong += shot.pixel(origin + QPoint(x, y)) != want;
            }
        EXPECT_EQ(wrong, 0) << "of the " << box.width << " x " << box.height << " device pixels";
    }

    void ExpectFormulaUncovered(const QImage& shot) {
        const QImage alone = window.for1->grab().toImage();
        const QPoint origin = Device(window.for1->pos());
        const QRgb menu = QColor(kMenuColor).rgb();
        int glyphPixels = 0, covered = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                if ((alone.pixel(x, y) & 0xFFFFFF) == (menu & 0xFFFFFF)) continue;
                ++glyphPixels;
                covered += shot.pixel(origin + QPoint(x, y)) != alone.pixel(x, y);
            }
        EXPECT_GT(glyphPixels, 20);
        EXPECT_EQ(covered, 0) << "pixels of for1's glyphs differ in the window";
    }

    void ExpectExponentsAfterTheirSymbols(const QImage& shot) {
        const std::string formula = window.for1->text().toStdString();
        const std::string exponents = window.for2->text().toStdString();
        const std::vector<std::string_view> bases = ExponentBases(formula, exponents);
        const std::vector<InkBox> drawn = ExponentInk(shot);
        ASSERT_EQ(bases.size(), ExponentRuns(exponents).size());
        ASSERT_EQ(drawn.size(), bases.size()) << "exponents seen in for2's rectangle";
        for (std::size_t i = 0; i < bases.size(); ++i) {
            SCOPED_TRACE("exponent after \"" + std::string(bases[i]) + "\"");
            const InkBox symbol = SymbolInk(ToQString(bases[i]));
            ASSERT_FALSE(symbol.Empty());
            const int distance = drawn[i].left - symbol.right;
            EXPECT_GE(distance, 1) << "the exponent starts over its symbol";
            EXPECT_LE(distance, 2 * ratio + 0.5) << "the exponent starts too far right";
            EXPECT_LT(drawn[i].bottom, symbol.top) << "the exponent does not stand above it";
        }
    }

    TOrvanta window;
    qreal ratio = 1;
};

TEST_F(ScaledRenderingTest, EveryLayoutShowsItsPictureAndItsFormulaAsDesigned) {
    for (const selection::FormulaRow& row : selection::kFigureFormulas) {
        SCOPED_TRACE("figure " + std::to_string(row.code) + ", formula \"" + std::string(row.for1) +
                     "\"");
        ShowLayout(row.quantity, row.code);
        ASSERT_EQ(window.for1->text(), ToQString(row.for1));
        ASSERT_EQ(window.for2->text(), ToQString(row.for2.value_or("")));
        ASSERT_TRUE(window.Control(row.picture)->isVisible());
        const QImage shot = Shot();
        ASSERT_EQ(shot.width(), Device(609));
        ExpectPictureInDevicePixels(shot, row.picture);
        ExpectFormulaUncovered(shot);
        if (row.for2 && !row.for2->empty()) ExpectExponentsAfterTheirSymbols(shot);
    }
}

// The etched frame lines: a dark line and a light one beside it, each of whole device pixels in
// the frame's own colours (no blend of a thin line), the dark one outside.
TEST_F(ScaledRenderingTest, FrameLinesAreWholeDevicePixels) {
    const QImage shot = Shot();
    for (QGroupBox* frame : {window.c, window.d, window.GroupBox1}) {
        SCOPED_TRACE(frame->objectName().toStdString());
        const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
        const QRgb light = frame->palette().color(QPalette::Light).rgb();
        const QRgb face = frame->palette().color(QPalette::Window).rgb();
        const int row = Device(frame->y() + frame->height() / 2);
        int darkColumns = 0, lightColumns = 0, lastDark = -1, firstLight = INT_MAX;
        for (int x = Device(frame->x()) - 2; x < Device(frame->x() + 3); ++x) {
            const QRgb c = shot.pixel(x, row);
            ASSERT_TRUE(c == dark || c == light || c == face) << "blended colour at column " << x;
            if (c == dark) ++darkColumns, lastDark = x;
            if (c == light) ++lightColumns, firstLight = std::min(firstLight, x);
        }
        EXPECT_GE(darkColumns, std::floor(ratio));
        EXPECT_LE(darkColumns, std::ceil(ratio));
        EXPECT_GE(lightColumns, std::floor(ratio));
        EXPECT_LE(lightColumns, std::ceil(ratio));
        EXPECT_LT(lastDark, firstLight);
    }
}

// n's caption ends before frame d's right line, with a blank column between, and the line is
// whole across n's height.
TEST_F(ScaledRenderingTest, ApproximateCaptionEndsInsideFrameD) {
    const QImage shot = Shot();
    const QRgb dark = window.d->palette().color(QPalette::Dark).rgb();
    const QRgb face = window.d->palette().color(QPalette::Window).rgb();
    const int top = Device(window.n->y() + 2),
              bottom = Device(window.n->y() + window.n->height() - 2);
    // The dark line is the frame's logical column width - 2; find its first device column.
    const int line = window.d->x() + window.d->width() - 2;
    int firstLineColumn = static_cast<int>(std::ceil((line + 1) * ratio)) - 1;
    while (shot.pixel(firstLineColumn - 1, top) == dark)
        --firstLineColumn;
    ASSERT_EQ(shot.pixel(firstLineColumn, top), dark);
    ASSERT_LE(std::abs(firstLineColumn - line * ratio), 1);
    int textPixels = 0;
    for (int y = top; y < bottom; ++y) {
        EXPECT_EQ(shot.pixel(firstLineColumn, y), dark) << "row " << y;
        EXPECT_EQ(shot.pixel(firstLineColumn - 1, y), face) << "row " << y;
        for (int x = Device(window.n->x() + 20); x < firstLineColumn - 1; ++x)
            textPixels += shot.pixel(x, y) != face;
    }
    EXPECT_GT(textPixels, 100) << "the caption is not drawn";
}

}  // namespace
