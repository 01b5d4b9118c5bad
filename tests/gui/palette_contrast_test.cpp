// Both windows drawn under the desktops' palettes, every text measured against the pixels behind
// it (WCAG 2's contrast of relative luminances). On the light palette the design is made for,
// the labels keep the design's colours exactly; on dark and high-contrast palettes every text
// stands out at least 4.5:1, the coloured ones in their own hue; and a window already open follows
// the desktop when it switches to a dark palette.
#include "Unit1.h"
#include "Unit2.h"
#include "qt_look.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum ControlId;

// WCAG 2, computed here on its own so that the window's arithmetic is not checked by itself.
double Luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as drawn: the commonest colour of its area is what is behind it, and the pixel that
// stands out most from that is the text's own colour (antialiased edges lie between the two).
struct DrawnText {
    std::string name;
    QRgb text = 0, background = 0;
    double contrast = 0;
};

DrawnText Measure(const QImage& image, const std::string& name, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    DrawnText drawn{name};
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), drawn.background = it.key();
    drawn.text = drawn.background;
    drawn.contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double contrast = Contrast(it.key(), drawn.background); contrast > drawn.contrast)
            drawn.contrast = contrast, drawn.text = it.key();
    return drawn;
}

double Hue(QRgb colour) { return QColor(colour).hslHueF() * 360; }

// ---- The palettes: the light one the tests start with, what three dark desktops of Debian 12
// give Qt (their active and disabled colours, read from QApplication::palette()), and a
// high-contrast one. ----

const QPalette& Light() {
    static const QPalette light = QApplication::palette();
    return light;
}

struct Colours {
    QRgb windowText, button, light, midlight, dark, mid, text, brightText, buttonText, base, window,
        shadow, highlight, highlightedText, link, toolTipBase, toolTipText, disabledText;
};

// clang-format off
// qt6ct with its "darker" colour scheme.
constexpr Colours kQt6ctDarker = {
    0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0xffffff, 0xffffff, 0xffffff,
    0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0xf9f9f9, 0x0986d3, 0x3f3f36, 0xffffff, 0x808080};
// qt6-gtk-platformtheme with GTK_THEME=Adwaita:dark.
constexpr Colours kGtkAdwaitaDark = {
    0xf0f0f0, 0x323232, 0x4b4b4b, 0x2a2a2a, 0x212121, 0x262626, 0xf0f0f0, 0x4b4b4b, 0xf0f0f0,
    0x242424, 0x323232, 0x191919, 0x308cc6, 0xf0f0f0, 0x308cc6, 0xffffdc, 0x000000, 0x828282};
// adwaita-qt6's Adwaita-Dark style.
constexpr Colours kAdwaitaDarkStyle = {
    0xeeeeec, 0x373737, 0x515151, 0x444444, 0x1e1e1e, 0x2a2a2a, 0xeeeeec, 0xffffff, 0xeeeeec,
    0x2d2d2d, 0x353535, 0x000000, 0x15539e, 0xffffff, 0x3584e4, 0x262626, 0xffffff, 0x919190};
// White on black, with yellow links, cyan selections and green disabled texts.
constexpr Colours kHighContrastBlack = {
    0xffffff, 0x000000, 0xffffff, 0xffffff, 0xffffff, 0xffffff, 0xffffff, 0xffffff, 0xffffff,
    0x000000, 0x000000, 0xffffff, 0x1aebff, 0x000000, 0xffff00, 0x000000, 0xffffff, 0x3ff23f};
// clang-format on

QPalette Made(const Colours& c) {
    QPalette palette;
    using enum QPalette::ColorRole;
    // clang-format off
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {WindowText, c.windowText}, {Button, c.button}, {Light, c.light}, {Midlight, c.midlight},
        {Dark, c.dark}, {Mid, c.mid}, {Text, c.text}, {BrightText, c.brightText},
        {ButtonText, c.buttonText}, {Base, c.base}, {Window, c.window}, {Shadow, c.shadow},
        {Highlight, c.highlight}, {HighlightedText, c.highlightedText}, {Link, c.link},
        {ToolTipBase, c.toolTipBase}, {ToolTipText, c.toolTipText}};
    // clang-format on
    for (const auto& [role, colour] : roles)
        palette.setColor(role, QColor(colour));
    for (QPalette::ColorRole role : {WindowText, Text, ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(c.disabledText));
    return palette;
}

struct PaletteRow {
    const char* name;
    const Colours* dark;     // none: the light palette
    bool switchedWhileOpen;  // the windows are built under the light palette first
    QPalette Palette() const { return dark ? Made(*dark) : Light(); }
};

constexpr PaletteRow kPalettes[] = {
    {"Light", nullptr, false},
    {"Qt6ctDarker", &kQt6ctDarker, false},
    {"GtkAdwaitaDark", &kGtkAdwaitaDark, false},
    {"AdwaitaDarkStyle", &kAdwaitaDarkStyle, false},
    {"HighContrastBlack", &kHighContrastBlack, false},
    {"GtkAdwaitaDarkAfterStart", &kGtkAdwaitaDark, true},
};

void PrintTo(const PaletteRow& row, std::ostream* out) { *out << row.name; }

// What a text's colour is in the design, where it has one of its own.
struct Designed {
    std::string name;
    QRgb colour;
};

class PaletteContrastTest : public testing::TestWithParam<PaletteRow> {
protected:
    void SetUp() override {
        Light();  // remembered before any row changes it
        if (!GetParam().switchedWhileOpen) QApplication::setPalette(GetParam().Palette());
        window = std::make_unique<TOrvanta>();
        about = std::make_unique<TForm2>(window.get());
        if (GetParam().switchedWhileOpen) QApplication::setPalette(GetParam().Palette());
    }
    void TearDown() override {
        about.reset();
        window.reset();
        QApplication::setPalette(Light());
    }

    void Click(ControlId id) { static_cast<QAbstractButton*>(window->Control(id))->click(); }

    // Every text of the main window that shows: labels (each drawn alone, as the frames drawn
    // over their edges would be measured too), frame captions, and the caption areas of the
    // enabled radio buttons and buttons.
    void MeasureMainWindow(const std::string& state) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().trimmed().isEmpty() && label->isVisible())
                Add(label->grab().toImage(), state + label->objectName().toStdString(),
                    label->rect());
        const QImage image = window->grab().toImage();
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            const QFontMetrics metrics(frame->font());
            const QRect caption(8, 0, metrics.horizontalAdvance(frame->title()) + 2,
                                metrics.height());
            Add(image, state + frame->objectName().toStdString(),
                caption.translated(frame->mapTo(window.get(), QPoint())));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isEnabled() || !button->isVisible()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            const QRect contents = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                button);
            Add(image, state + button->objectName().toStdString(),
                contents.translated(button->mapTo(window.get(), QPoint())));
        }
    }

    void MeasureAboutWindow() {
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
        const QImage image = about->grab().toImage();
        for (QLabel* label : about->findChildren<QLabel*>())
            Add(label->grab().toImage(), "about " + label->objectName().toStdString(),
                label->rect());
        QWidget* page = about->Memo1->viewport();
        Add(image, "about Memo1", QRect(page->mapTo(about.get(), QPoint()), page->size()));
        QPushButton* close = about->Button1;
        QStyleOptionButton option;
        option.initFrom(close);
        option.text = close->text();
        Add(image, "about Button1",
            close->style()
                ->subElementRect(QStyle::SE_PushButtonContents, &option, close)
                .translated(close->pos()));
    }

    void Add(const QImage& image, const std::string& name, const QRect& area) {
        texts.push_back(Measure(image, name, area));
    }

    // The measured text of `name`, which must have been measured.
    const DrawnText& Text(const std::string& name) {
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&](const DrawnText& t) { return t.name == name; });
        if (found == texts.end()) {
            ADD_FAILURE() << name << " was not measured";
            static const DrawnText none;
            return none;
        }
        return *found;
    }

    std::unique_ptr<TOrvanta> window;
    std::unique_ptr<TForm2> about;
    std::vector<DrawnText> texts;
};

TEST_P(PaletteContrastTest, EveryTextIsReadableAndKeepsItsHue) {
    const PaletteRow& row = GetParam();
    // The pyramid's volume shows all four fields and an answer; the circle's area an exponent.
    Click(ob);
    Click(r4);
    for (QLineEdit* edit : {window->Edit1, window->Edit2, window->Edit3, window->Edit4})
        edit->setText(QStringLiteral("3"));
    Click(Button1);
    ASSERT_FALSE(window->Label8->text().trimmed().isEmpty());
    MeasureMainWindow("pyramid ");
    Click(pl);
    Click(r1);
    ASSERT_EQ(window->for2->text(), "2");
    MeasureMainWindow("circle ");
    MeasureAboutWindow();

    const auto lowest = std::min_element(
        texts.begin(), texts.end(),
        [](const DrawnText& a, const DrawnText& b) { return a.contrast < b.contrast; });
    ASSERT_NE(lowest, texts.end());
    std::printf("%s: the lowest contrast is %.2f:1, %s (#%06x on #%06x), of %zu texts\n", row.name,
                lowest->contrast, lowest->name.c_str(), lowest->text & 0xFFFFFF,
                lowest->background & 0xFFFFFF, texts.size());
    RecordProperty("lowest_contrast", QString::number(lowest->contrast, 'f', 2).toStdString());

    const std::vector<Designed> coloured = {
        {"pyramid Label1", kRed},
        {"pyramid Label4", kRed},
        {"pyramid Label5", kRed},
        {"pyramid for1", kRed},
        {"circle for2", kRed},
        {"circle Label9", kDesktopColor},
        {"circle Label7", kDesktopColor},
        {"about Label3", kRed},
        {"about Label4", kRed},
        {"about Label6", kGreen},
    };
    if (!row.dark) {
        // The design's colours exactly, within what antialiasing leaves of a glyph's core.
        for (const Designed& text : coloured) {
            const QRgb drawn = Text(text.name).text;
            EXPECT_LE(std::abs(qRed(drawn) - qRed(text.colour)) +
                          std::abs(qGreen(drawn) - qGreen(text.colour)) +
                          std::abs(qBlue(drawn) - qBlue(text.colour)),
                      24)
                << text.name << " is #" << std::hex << (drawn & 0xFFFFFF);
        }
        EXPECT_EQ(Text("circle for1").background & 0xFFFFFF, kMenuColor) << "the formula's strip";
        return;
    }
    for (const DrawnText& text : texts)
        EXPECT_GE(text.contrast, 4.5) << text.name << ": #" << std::hex << (text.text & 0xFFFFFF)
                                      << " on #" << (text.background & 0xFFFFFF);
    for (const Designed& text : coloured) {
        const QRgb drawn = Text(text.name).text;
        const double turn = std::abs(Hue(drawn) - Hue(text.colour));
        EXPECT_LE(std::min(turn, 360 - turn), 6)
            << text.name << " is #" << std::hex << (drawn & 0xFFFFFF) << ", not of its hue";
        EXPECT_GT(QColor(drawn).hslSaturationF(), 0.3) << text.name << " has lost its colour";
    }
    // The strip behind the formula is the palette's base colour, which menus are filled with.
    EXPECT_EQ(Text("circle for1").background & 0xFFFFFF,
              row.Palette().color(QPalette::Base).rgb() & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteContrastTest, testing::ValuesIn(kPalettes),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
