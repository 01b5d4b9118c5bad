// The real main window, headless: its start state read from the widgets, the model's layouts
// reaching the widgets for every figure and quantity, the keyboard, Compute, the error box,
// the hints, the painting of the formula, the about window and the exit.
#include "Unit1.h"
#include "Unit2.h"
#include "application_setup.h"
#include "error_display.h"
#include "qt_answer_label.h"
#include "qt_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum ControlId;

// A string_view need not end in a null, so the length goes along; QString counts in the signed
// qsizetype, hence the cast.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The circle's perimeter with pi as 3.14: 2 * 3.14 * 2 = 12.56 to ten decimals. The 27 spaces and
// 13 characters fill 40 columns; the other answers below keep that width, such as 28 spaces before
// the 12 characters of 6.2800000000.
const QString kAnswerFor2 = QString(27, ' ') + "12.5600000000";

// Each test gets its own window and a recorder in place of the error box. Without the recorder an
// error would open a modal box and the test would wait for someone to press OK.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The recorder holds a pointer to this fixture, so it may not stay installed after the
        // fixture is gone.
        SetErrorBox([this](const std::string& caption, const std::string& text) {
            boxes.emplace_back(caption, text);
        });
    }
    // An empty function brings back the real message box. It also drops the recorder while the
    // boxes it writes to still exist.
    void TearDown() override { SetErrorBox({}); }

    // Looks a control up by the object name in its definition. A wrong name or a widget of another
    // type gives a failure and a null result, not an abort, so a loop over the controls asserts on
    // the result before using it.
    template <class Widget = QWidget>
    Widget* Find(ControlId id) {
        auto* widget = window.findChild<Widget*>(ToQString(Definition(id).name));
        EXPECT_NE(widget, nullptr) << Definition(id).name;
        return widget;
    }
    // Reads the widget and not the model, so a caption that never reached the screen shows up as a
    // failure. Works for labels only.
    QString Caption(ControlId id) { return Find<QLabel>(id)->text(); }

    // Needed before tests of the keyboard or the focus: Qt reports no focus widget while the
    // window is inactive. The assertion leaves only this helper, not the calling test.
    void ShowAndActivate() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Gives "(none)" where nothing has the focus, so a comparison fails with a readable name and
    // no null is followed.
    static std::string FocusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(none)";
    }
    // The key goes to whichever widget has the focus at that moment, so successive presses follow
    // the focus as it moves. Something must have the focus already.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Clicks where a radio button's indicator is (its centre may lie beyond a short caption).
    void ClickOn(ControlId id) {
        QWidget* widget = Find(id);
        // The events go straight to the widget, so tests that only click need not show the window
        // first.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
    }
    // Replaces the field's text one keystroke at a time. The keys are sent to the edit itself, so
    // it needs no focus.
    void Type(ControlId edit, const QString& text) {
        Find<QLineEdit>(edit)->clear();
        QTest::keyClicks(Find(edit), text);
    }
    // isVisibleTo asks whether a picture would show once the window does, so the count is right
    // for a window that was never shown.
    int VisiblePictures() {
        int count = 0;
        for (const ControlDefinition& control : MainFormControls())
            if (control.kind == ControlKind::Image && Find(control.id)->isVisibleTo(&window))
                ++count;
        return count;
    }

    // Every widget shows what the model holds, and stays at its designed place.
    void ExpectWidgetsShowModel(const std::string& step);

    // Built before SetUp installs the recorder; boxes therefore holds only what happens after
    // construction.
    TOrvanta window;
    // Caption and text of each error, in the order they were reported.
    std::vector<std::pair<std::string, std::string>> boxes;
};

// The check that the tests repeat after each action: it walks all the controls of the form and
// compares the widget's visibility, state, position, text and size with the model and the design.
// The step says in a failure which action came before.
void MainWindowTest::ExpectWidgetsShowModel(const std::string& step) {
    const ControlModel& model = window.Model();
    for (const ControlDefinition& control : MainFormControls()) {
        SCOPED_TRACE(step + ": " + std::string(control.name));
        QWidget* widget = Find(control.id);
        // Ends the whole walk at a missing widget, since everything below follows the pointer.
        ASSERT_NE(widget, nullptr);
        const ControlState& state = model[control.id];
        const QString caption = QString::fromStdString(state.caption);
        EXPECT_EQ(widget->isVisibleTo(&window), state.visible);
        EXPECT_EQ(widget->isEnabled(), state.enabled);
        EXPECT_EQ(widget->pos(), QPoint(control.left, control.top));
        switch (control.kind) {
            case ControlKind::Label: {
                auto* label = qobject_cast<QLabel*>(widget);
                EXPECT_EQ(label->text(), caption);
                const QFontMetrics metrics(label->font());
                // A label without a caption is as wide as one space and does not shrink to
                // nothing.
                const int width = metrics.horizontalAdvance(caption.isEmpty() ? " " : caption);
                // The formula strip keeps the design's text height, and for2 reaches as far
                // right as its exponents stand.
                const bool strip = control.id == ControlId::for1 || control.id == ControlId::for2;
                const int height =
                    strip ? std::max(metrics.height(), control.height) : metrics.height();
                // Only a lower bound for the width here, because this label may be wider than its
                // own text; its height must still match exactly.
                if (control.id == ControlId::for2) {
                    EXPECT_GE(label->width(), width);
                    EXPECT_EQ(label->height(), height);
                } else {
                    EXPECT_EQ(label->size(), QSize(width, height));
                }
                break;
            }
            case ControlKind::RadioButton: {
                auto* button = qobject_cast<QRadioButton*>(widget);
                EXPECT_EQ(button->text(), caption);
                EXPECT_EQ(button->isChecked(), state.checked);
                break;
            }
            case ControlKind::Button:
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), caption);
                break;
            case ControlKind::GroupBox:
            case ControlKind::RadioGroup:
                EXPECT_EQ(qobject_cast<QGroupBox*>(widget)->title(), caption);
                break;
            case ControlKind::Edit:
                EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->text().toStdString(), state.text);
                break;
            case ControlKind::Image: break;
        }
        // Labels take their size from their text and were measured above; the other kinds keep the
        // designed size whatever they show.
        if (control.kind != ControlKind::Label) {
            EXPECT_EQ(widget->size(), QSize(control.width, control.height));
        }
    }
}

TEST_F(MainWindowTest, StartsAsDesigned) {
    EXPECT_EQ(window.windowTitle(), "Orvanta v2.2");
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), QSize(609, 320));
    EXPECT_EQ(window.maximumSize(), QSize(609, 320));
    EXPECT_EQ(window.pos(), QPoint(146, 114));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The two flags are tested together: one of them set is enough to fail.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // r1 is checked from the start, yet figure is still 0: being checked by the design runs no
    // handler. A click on Compute later makes it 1.
    EXPECT_EQ(figure, 0);

    // The widgets hold the design, and so does the model behind them.
    for (const ControlDefinition& control : MainFormControls()) {
        SCOPED_TRACE(std::string(control.name));
        QWidget* widget = Find(control.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isVisibleTo(&window), control.visible);
        EXPECT_EQ(widget->isEnabled(), control.enabled);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            EXPECT_EQ(radio->isChecked(), control.checked);
            EXPECT_EQ(radio->text(), ToQString(control.caption));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), ToQString(control.caption));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_TRUE(edit->text().isEmpty());
        }
    }
    // The loop above compared the widgets with the design; this compares them with the model, so
    // all three agree.
    ExpectWidgetsShowModel("start");
    EXPECT_TRUE(Find(krug)->isVisibleTo(&window));
    EXPECT_EQ(VisiblePictures(), 1);
    EXPECT_EQ(Caption(for1), "P=2пr");
    // The answer is empty at the start, which leaves the label one space wide.
    EXPECT_EQ(Find(Label8)->width(), QFontMetrics(Find(Label8)->font()).horizontalAdvance(' '));

    // Shown only now: everything above holds for a hidden window too, but the focus needs an
    // active one.
    ShowAndActivate();
    EXPECT_EQ(FocusName(), "r1");
}

TEST_F(MainWindowTest, FontsAndColoursFollowTheDesign) {
    const QFont form = FontFor(FontKind::Form);
    EXPECT_EQ(window.font(), form);
    EXPECT_EQ(Find(Label5)->font().pixelSize(), FontFor(FontKind::Red10).pixelSize());
    EXPECT_EQ(Find(for1)->font().pixelSize(), FontFor(FontKind::Red12).pixelSize());
    EXPECT_EQ(Find(Edit1)->font(), form);

    // The windows lend their font to the application only while they build their controls: the
    // hints, the error box and the menus keep the desktop's font.
    EXPECT_NE(QApplication::font(), form)
        << "building the window left its font with the application";
    // Taken before a second pair of windows is built and compared after both are gone, so a font
    // left behind by construction or destruction is noticed.
    const QFont desktop = QApplication::font();
    {
        TOrvanta another;
        // Declared after its parent and so destroyed first; the parent then no longer has it as a
        // child and does not try to delete it.
        const TForm2 about(&another);
    }
    EXPECT_EQ(QApplication::font(), desktop);

    window.show();
    // The pixels are read only once the window system has exposed the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Widget coordinates are used as pixel coordinates from here on, which holds only at a scale
    // factor of 1.
    const QImage image = window.grab().toImage();
    // Text is antialiased, so its colour counts within a small distance.
    auto count = [&](QRect area, QRgb colour, int tolerance) {
        // Counts the pixels whose red, green and blue each lie within the tolerance; with a
        // tolerance of 0 only the exact colour counts, as for the flat background.
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                n += std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
                     std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
                     std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
            }
        return n;
    };
    EXPECT_GT(count(Find(Label1)->geometry(), kRed, 40), 10);           // "Радиус (R)" in red
    EXPECT_GT(count(Find(Label9)->geometry(), kDesktopColor, 40), 10);  // the legend
    // The formula stands on a menu-coloured strip exactly as wide as its text.
    const QRect strip = Find(for1)->geometry();
    EXPECT_GT(count(strip, kRed, 40), 10);
    // The text covers part of the strip, so more than a quarter of its area in the exact
    // background colour is enough.
    EXPECT_GT(count(strip, kMenuColor, 0), strip.width() * strip.height() / 4);
    // QRect::right() is the last column inside, so right() + 1 is the first one outside. Four
    // columns there and one on the left must have no strip colour, or the strip is wider than its
    // label.
    EXPECT_EQ(count(QRect(strip.right() + 1, strip.top(), 4, strip.height()), kMenuColor, 0), 0);
    EXPECT_EQ(count(QRect(strip.left() - 1, strip.top(), 1, strip.height()), kMenuColor, 0), 0);
    // A spot near the lower edge shows the form's plain background. The mask drops the alpha byte,
    // which is no part of the comparison.
    EXPECT_EQ(image.pixel(300, 305) & 0xFFFFFF,
              QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF);
}

TEST_F(MainWindowTest, TheExponentLinePaintsOverTheFormulasTopRows) {
    ClickOn(pl);
    ClickOn(r4);  // the triangle's area: 43 spaces and 1/2 above Heron's formula
    // 43 spaces and the three characters of 1/2 make 46. With another caption the overlap examined
    // below would be a different one.
    ASSERT_EQ(Caption(for2).size(), 46);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const QRect formula = Find(for1)->geometry();
    const QRect exponent = Find(for2)->geometry();
    // Without an overlap the loop would visit no pixels and the count of 0 would prove nothing.
    ASSERT_TRUE(formula.intersects(exponent));
    const QRect covered = formula.intersected(exponent);
    int menuPixels = 0;
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            menuPixels += (image.pixel(x, y) & 0xFFFFFF) == kMenuColor;
    EXPECT_EQ(menuPixels, 0) << "for2 is drawn later and opaque";
    // The first row below the overlap is strip-coloured again, so the upper label hides the top
    // rows only and the strip was painted at all.
    EXPECT_EQ(image.pixel(covered.left() + 1, covered.bottom() + 1) & 0xFFFFFF, kMenuColor);
}

TEST_F(MainWindowTest, ClicksThroughEveryQuantityAndFigureReachTheWidgets) {
    // With pr checked at the start, this order goes through all six changes from one quantity to
    // another: pr to pl, pl to ob, ob to pr, pr to ob, ob to pl and pl to pr; the last step
    // repeats pr to pl.
    const ControlId quantities[] = {pl, ob, pr, ob, pl, pr, pl};
    const ControlId figures[] = {r1, r2, r3, r4, r5, r6, r10, r7, r8, r9};
    ExpectWidgetsShowModel("start");
    for (ControlId quantity : quantities) {
        ClickOn(quantity);
        const std::string name(Definition(quantity).name);
        ASSERT_TRUE(Find<QRadioButton>(quantity)->isChecked()) << name;
        ExpectWidgetsShowModel(name);
        EXPECT_EQ(VisiblePictures(), 1) << name;
        for (ControlId button : figures) {
            const std::string step = name + " " + std::string(Definition(button).name);
            // Both are read before the click, since the click's handler may change them.
            const bool enabled = Find(button)->isEnabled();
            const std::uint8_t before = figure;
            ClickOn(button);
            if (enabled) {
                EXPECT_TRUE(Find<QRadioButton>(button)->isChecked()) << step;
                // The expected number comes from the button's name: "r10" without its first letter
                // gives 10.
                EXPECT_EQ(figure, std::stoi(std::string(Definition(button).name.substr(1))))
                    << step;
            } else {
                // A click on a disabled button changes neither the check nor the figure, and the
                // picture and the widgets below must still agree with the model.
                EXPECT_FALSE(Find<QRadioButton>(button)->isChecked()) << step;
                EXPECT_EQ(figure, before) << step;
            }
            EXPECT_EQ(VisiblePictures(), 1) << step;
            ExpectWidgetsShowModel(step);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, ClickingACheckedButtonOrAPrecisionButtonRunsNoHandler) {
    // These three are checked from the start. If clicking r1 ran its handler, figure would become
    // 1.
    ClickOn(r1);
    ClickOn(pr);
    ClickOn(n);
    EXPECT_EQ(figure, 0);
    // t takes the check from n alone; r1 and pr keep theirs, so the three sets of buttons exclude
    // one another only within themselves.
    ClickOn(t);
    EXPECT_TRUE(Find<QRadioButton>(t)->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(n)->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(r1)->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(pr)->isChecked());
    EXPECT_EQ(figure, 0);
    ExpectWidgetsShowModel("t");
}

TEST_F(MainWindowTest, DownFromR1ChecksR2AndUpWrapsToR10) {
    ShowAndActivate();
    ASSERT_EQ(FocusName(), "r1");
    // An arrow key moves the focus and checks the button it reaches, which runs the same handler
    // as a click: figure and picture follow.
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "r2");
    EXPECT_TRUE(Find<QRadioButton>(r2)->isChecked());
    EXPECT_EQ(figure, 2);
    EXPECT_TRUE(Find(kvadrat)->isVisibleTo(&window));
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusName(), "r1");
    EXPECT_EQ(figure, 1);
    Press(Qt::Key_Up);  // past the disabled r9, r8, r7
    EXPECT_EQ(FocusName(), "r10");
    EXPECT_TRUE(Find<QRadioButton>(r10)->isChecked());
    EXPECT_EQ(figure, 10);
    Press(Qt::Key_Right);  // and back round to r1
    EXPECT_EQ(FocusName(), "r1");
    EXPECT_EQ(figure, 1);
    ExpectWidgetsShowModel("arrows");
}

TEST_F(MainWindowTest, TabAndShiftTabCycleTheTabStops) {
    ShowAndActivate();
    std::vector<std::string> visited;
    // There are seven stops, so the seventh Tab is back at r1. A set of radio buttons counts as
    // one stop, which is why only n, pr and r1 appear.
    for (int i = 0; i < 7; ++i) {
        Press(Qt::Key_Tab);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"n", "Button1", "Button2", "Button3", "Edit1",
                                                 "pr", "r1"}));
    visited.clear();
    for (int i = 0; i < 7; ++i) {
        // Shift+Tab reaches Qt as the key Backtab with Shift held. It visits the same stops in
        // reverse and also ends at r1.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"pr", "Edit1", "Button3", "Button2", "Button1",
                                                 "n", "r1"}));
    EXPECT_EQ(figure, 0);  // moving the focus by Tab checks nothing
}

TEST_F(MainWindowTest, DisabledFigureButtonsTakeNeitherKeysNorClicks) {
    ShowAndActivate();
    // From r1 up to r10 and down again: the arrows step over the disabled buttons in both
    // directions. The way back checks r1, hence the figure of 1 at the end.
    Press(Qt::Key_Up);
    ASSERT_EQ(FocusName(), "r10");
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "r1");
    for (ControlId button : {r7, r8, r9}) {
        ClickOn(button);
        EXPECT_FALSE(Find<QRadioButton>(button)->isChecked());
    }
    EXPECT_TRUE(Find<QRadioButton>(r1)->isChecked());
    EXPECT_EQ(figure, 1);
}

TEST_F(MainWindowTest, ArrowsOnThePrecisionButtonsMoveAmongTheWindowsOwnControls) {
    ShowAndActivate();
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "n");
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "t");
    EXPECT_TRUE(Find<QRadioButton>(t)->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(n)->isChecked());
    // The arrows do not wrap from t to n as they do among the figure buttons: they go on to the
    // next control, here Button1, which gets the focus without being pressed.
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "Button1");
    EXPECT_TRUE(Caption(Label8).isEmpty());  // the focus alone presses nothing
    // The first Up returns to t and the second to n, which is checked again on arrival.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusName(), "n");
    EXPECT_TRUE(Find<QRadioButton>(n)->isChecked());
    Press(Qt::Key_Up);  // the frame d comes before n
    EXPECT_EQ(FocusName(), "d");
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "n");
    EXPECT_EQ(figure, 0);
}

TEST_F(MainWindowTest, AnEditKeepsTheArrowKeys) {
    ShowAndActivate();
    Find(Edit1)->setFocus();
    Type(Edit1, "12");
    // After typing, the cursor is at 2; Left puts it at 1, Up leaves it there, Right brings it
    // back to 2 and Down changes nothing. Were Up or Down to move the focus, the next key would
    // land in another control.
    Press(Qt::Key_Left);
    EXPECT_EQ(Find<QLineEdit>(Edit1)->cursorPosition(), 1);
    Press(Qt::Key_Up);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(Find<QLineEdit>(Edit1)->cursorPosition(), 2);
}

TEST_F(MainWindowTest, ComputeWritesTheAnswerIntoLabel8) {
    Type(Edit1, "2");
    // Typing alone brings the text to the model; Compute is not needed for that.
    EXPECT_EQ(window.Model().Text(Edit1), "2");
    ClickOn(Button1);
    EXPECT_EQ(Caption(Label8), kAnswerFor2);
    // Compute settles the figure by itself: r1 was checked but never clicked, so figure was 0
    // until now.
    EXPECT_EQ(figure, 1);
    const QFontMetrics metrics(Find(Label8)->font());
    // The label has grown from one space to the full width of the answer, leading spaces included.
    EXPECT_EQ(Find(Label8)->width(), metrics.horizontalAdvance(kAnswerFor2));
    EXPECT_TRUE(boxes.empty());
}

// The edits take texts of any length: no limit of the toolkit's own (32767) cuts them.
TEST_F(MainWindowTest, EditsTakeTextsOfAnyLength) {
    for (ControlId id : {Edit1, Edit2, Edit3, Edit4})
        EXPECT_EQ(Find<QLineEdit>(id)->maxLength(), std::numeric_limits<int>::max());
    // 40000 characters exceed 32767, so a field still at that limit would cut them and the model
    // would hold fewer.
    Find<QLineEdit>(Edit1)->insert(QString(40000, '7'));
    EXPECT_EQ(window.Model().Text(Edit1).size(), 40000u);
}

// A drag over the answer, from one character boundary to another (-1: beyond the end); from and
// to the same boundary it is a click, which selects nothing, and then the whole answer is copied.
struct AnswerDrag {
    const char* name;
    // Positions in the answer's 40 characters: 27 is just before the first digit and 32 lies five
    // characters on, after "12.56".
    int from, to;
    const char* selected;
    const char* copied;  // by Ctrl+C and by the context menu
};

constexpr AnswerDrag kAnswerDrags[] = {
    {"LeftToRight", 27, -1, "12.5600000000", "12.5600000000"},
    {"RightToLeft", -1, 27, "12.5600000000", "12.5600000000"},
    {"RightToLeftInsideTheNumber", 32, 27, "12.56", "12.56"},
    {"ClickWithoutSelection", 32, 32, "", "12.5600000000"},
};

// GoogleTest would otherwise print a row as raw bytes in its failure messages.
void PrintTo(const AnswerDrag& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, beside the one from the fixture.
class AnswerCopyTest : public MainWindowTest, public testing::WithParamInterface<AnswerDrag> {};

// The answer can be selected with the mouse in either direction and copied by Ctrl+C or the
// context menu, while the focus stays where it was; it never takes the focus and looks as before.
TEST_P(AnswerCopyTest, TheAnswerCanBeSelectedAndCopied) {
    const AnswerDrag& drag = GetParam();
    ShowAndActivate();
    Type(Edit1, "2");
    ClickOn(Button1);
    ASSERT_EQ(Caption(Label8), kAnswerFor2);
    auto* answer = Find<QLabel>(Label8);
    EXPECT_EQ(answer->focusPolicy(), Qt::NoFocus);
    // Remembered before the drag, to show afterwards that selecting with the mouse moved no focus.
    const std::string focus = FocusName();

    // A plain label with the same text looks the same: nothing is selected yet.
    FittedLabel plain(answer->font(), Tint::WindowText, Backdrop::ButtonFace, nullptr);
    plain.SetCaption(kAnswerFor2);
    EXPECT_EQ(answer->grab().toImage(), plain.grab().toImage());

    const QFontMetricsF metrics(answer->font());
    // Turns a character boundary into a point: the width of the text before it, or 20 pixels past
    // the right edge for -1. The answer is one line, so the height stays fixed.
    auto at = [&](int boundary) {
        return QPointF(boundary < 0 ? answer->width() + 20
                                    : metrics.horizontalAdvance(kAnswerFor2.left(boundary)),
                       5);
    };
    const QPointF from = at(drag.from), to = at(drag.to);
    auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
        // A hand-made event keeps the fractional position of a character boundary, where the
        // points of QTest are whole pixels. It also carries the held buttons: left during the
        // drag, none at the release.
        QMouseEvent event(type, point, answer->mapToGlobal(point), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(answer, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A stop halfway makes this a drag with movement in between. For the click all the points are
    // the same, so nothing gets selected.
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    // SelectedText belongs to AnswerLabel and not to QLabel, so the real type is needed.
    auto* label = dynamic_cast<AnswerLabel*>(answer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->SelectedText(), drag.selected);
    EXPECT_EQ(FocusName(), focus);
    if (*drag.selected)
        EXPECT_NE(answer->grab().toImage(), plain.grab().toImage()) << "the selection is not shown";
    else
        EXPECT_EQ(answer->grab().toImage(), plain.grab().toImage()) << "a selection is shown";

    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    // Sent to the focused control and not to the answer, which never has the focus; the copy must
    // work from there.
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), drag.copied);

    // In an edit Ctrl+C copies the edit's own selection.
    Find(Edit1)->setFocus();
    Find<QLineEdit>(Edit1)->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2");
    Find(Button1)->setFocus();

    // The context menu's "Копировать", enabled with or without a selection.
    QApplication::clipboard()->clear();
    QString menuItems;
    // Set before the menu is asked for: sendEvent below returns only after the menu has closed, so
    // this has to run inside the menu's own event loop. Closing the menu at the end lets the test
    // go on.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the list stays empty and the comparison below reports it.
        if (!menu) return;
        for (QAction* action : menu->actions())
            menuItems += action->text() + (action->isEnabled() ? ";" : " (disabled);");
        for (QAction* action : menu->actions())
            if (action->text() == "Копировать" && action->isEnabled()) action->trigger();
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &request);
    // The exact text proves that the menu has one entry and that it is enabled.
    EXPECT_EQ(menuItems, "Копировать;");
    EXPECT_EQ(QApplication::clipboard()->text(), drag.copied);

    // A double click on the number selects it; a new answer drops the selection.
    label->SetCaption(kAnswerFor2);
    EXPECT_EQ(label->SelectedText(), "");
    // Ten pixels from the right edge is within the number. The double click takes the digits and
    // the point, without the leading spaces.
    QTest::mouseDClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(answer->width() - 10, 5));
    EXPECT_EQ(label->SelectedText(), "12.5600000000");
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Drag, AnswerCopyTest, testing::ValuesIn(kAnswerDrags),
                         [](const auto& row) { return std::string(row.param.name); });

// Ctrl+C with nothing selected: a control without a text of its own to copy copies the whole
// answer, an edit only its own selection.
struct KeyboardCopy {
    const char* name;
    ControlId focus;
    // Whether Compute ran beforehand; without it there is no answer to copy.
    bool computed;
    bool selectInEdit;
    // What the clipboard holds afterwards, kUntouched where Ctrl+C must copy nothing.
    const char* clipboard;
};

// Put on the clipboard before the key press. Finding it there afterwards proves that nothing was
// written, not even an empty text.
constexpr const char* kUntouched = "(as it was)";

constexpr KeyboardCopy kKeyboardCopies[] = {
    {"Button", Button1, true, false, "12.5600000000"},
    {"FigureButton", r1, true, false, "12.5600000000"},
    {"PrecisionButton", n, true, false, "12.5600000000"},
    {"QuantityButton", pr, true, false, "12.5600000000"},
    {"ButtonBeforeAnyAnswer", Button1, false, false, kUntouched},
    {"EditWithASelection", Edit1, true, true, "2"},
    {"EditWithoutASelection", Edit1, true, false, kUntouched},
};

void PrintTo(const KeyboardCopy& row, std::ostream* out) { *out << row.name; }

class KeyboardCopyTest : public MainWindowTest, public testing::WithParamInterface<KeyboardCopy> {};

TEST_P(KeyboardCopyTest, CtrlCCopiesTheAnswerWhereTheFocusHasNoTextOfItsOwn) {
    const KeyboardCopy& row = GetParam();
    ShowAndActivate();
    Type(Edit1, "2");
    if (row.computed) ClickOn(Button1);
    Find(row.focus)->setFocus();
    // The key goes to the focused control, so the row means nothing if the focus is elsewhere.
    ASSERT_EQ(FocusName(), Definition(row.focus).name);
    if (row.selectInEdit) Find<QLineEdit>(Edit1)->selectAll();
    QApplication::clipboard()->setText(kUntouched);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), row.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Focus, KeyboardCopyTest, testing::ValuesIn(kKeyboardCopies),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, SpaceAndEnterPressTheFocusedButton) {
    ShowAndActivate();
    Type(Edit1, "2");
    Find(Button1)->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(Caption(Label8), kAnswerFor2);
    // A new radius for each key changes the expected answer, so a key that pressed nothing would
    // leave the old answer and fail: 1 gives 6.28 and 3 gives 18.84.
    Type(Edit1, "1");
    Find(Button1)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Caption(Label8), QString(28, ' ') + "6.2800000000");
    Type(Edit1, "3");
    Find(Button1)->setFocus();
    Press(Qt::Key_Enter);
    EXPECT_EQ(Caption(Label8), QString(27, ' ') + "18.8400000000");
}

TEST_F(MainWindowTest, EnterAndEscapeElsewherePressNothing) {
    ShowAndActivate();
    Find(Edit1)->setFocus();
    Type(Edit1, "2");
    // Compute is no default button for Enter, and Escape does not close the window: the answer
    // stays empty and the focus stays in the field.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Caption(Label8).isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(FocusName(), "Edit1");
}

TEST_F(MainWindowTest, ErrorsReachTheErrorBoxAndTheWindowGoesOn) {
    Type(Edit1, "abc");
    ClickOn(Button1);
    // An assertion, because the entries are read by index next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, ApplicationTitle());
    EXPECT_EQ(boxes[0].first, "main_window_test");
    EXPECT_EQ(boxes[0].second, "В поле «Радиус (R)» не число: «abc».");
    EXPECT_TRUE(Caption(Label8).isEmpty());

    ClickOn(pl);
    ClickOn(r4);
    // Sides 1, 1 and 5 make no triangle. Half the perimeter is 3.5, and 3.5 * 2.5 * 2.5 * (3.5 -
    // 5) is negative, so Heron's formula has no real root.
    Type(Edit1, "1");
    Type(Edit2, "1");
    Type(Edit3, "5");
    ClickOn(Button1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].second, "Invalid floating point operation.");
    EXPECT_TRUE(Caption(Label8).isEmpty());

    // Half the perimeter is 1.5, and the root of 1.5 * 0.5 * 0.5 * 0.5 = 0.1875 is 0.4330127019.
    // The two errors before it did not stop Compute from working.
    Type(Edit3, "1");  // an equilateral triangle of side 1
    ClickOn(Button1);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Caption(Label8).endsWith("0.4330127019")) << Caption(Label8).toStdString();
}

TEST_F(MainWindowTest, TheRealErrorBoxIsModalPlainTextWithTheErrorIconAndOk) {
    // Takes the recorder away, so the error opens the real message box.
    SetErrorBox({});
    // The values are copied out while the box is open, because it is no longer there to ask once
    // the click on Compute returns.
    struct Seen {
        bool found = false;
        QString caption, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality = Qt::NonModal;
    } seen;
    // Set before Compute is clicked: that click does not return while the modal box is open, so
    // only a timer running in the box's event loop can look at it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {true,        box->windowTitle(),     box->text(),          box->textFormat(),
                box->icon(), box->standardButtons(), box->windowModality()};
        // Pressing OK ends the modal loop and lets the click on Compute return.
        box->button(QMessageBox::Ok)->click();
    });
    // Input that looks like markup: under automatic format detection the box could take the tags
    // as bold type and hide them, while as plain text they show as typed.
    Type(Edit1, "<b>x</b>");
    ClickOn(Button1);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, "main_window_test");
    EXPECT_EQ(seen.text, "В поле «Радиус (R)» не число: «<b>x</b>».");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

TEST_F(MainWindowTest, OnlyThePrecisionButtonsHaveHints) {
    EXPECT_EQ(Find(n)->toolTip(), "Пи = 3.14");
    EXPECT_EQ(Find(t)->toolTip(), "Пи = 3.141592....");
    // The duration a hint stays up and the delay before it appears, checked below, are in
    // milliseconds.
    EXPECT_EQ(Find(n)->toolTipDuration(), 2500);
    EXPECT_EQ(Find(t)->toolTipDuration(), 2500);
    EXPECT_EQ(Find(n)->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    for (const ControlDefinition& control : MainFormControls())
        if (control.id != n && control.id != t) {
            EXPECT_TRUE(Find(control.id)->toolTip().isEmpty()) << control.name;
        }
    // A widget without a hint passes the request on to its parent, so a hint on the window would
    // appear over all the other controls.
    EXPECT_TRUE(window.toolTip().isEmpty());
}

TEST_F(MainWindowTest, ThePointingHandIsOverTheThreeButtonsOnly) {
    for (const ControlDefinition& control : MainFormControls()) {
        const bool hand = control.id == Button1 || control.id == Button2 || control.id == Button3;
        // Comparing the two truth values checks both directions: the hand is there on the three
        // buttons and missing everywhere else.
        EXPECT_EQ(Find(control.id)->cursor().shape() == Qt::PointingHandCursor, hand)
            << control.name;
    }
}

TEST_F(MainWindowTest, AboutShowsTheSameAboutWindowModallyEachTime) {
    // The About button shows the window in this global, so it has to exist before the first click.
    Form2 = new TForm2(&window);
    ShowAndActivate();
    int runs = 0;
    for (int i = 0; i < 2; ++i) {
        // As with the error box, the click on Button2 returns only after the about window closes,
        // so the timer closes it from inside its event loop.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != Form2 || !Form2->isVisible()) return;
            ++runs;
            Form2->Button1->click();
        });
        ClickOn(Button2);
        // Closing only hides the window; the second pass opens the same object again.
        EXPECT_FALSE(Form2->isVisible());
    }
    // Both passes found the about window visible and modal, and neither timer returned early.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(boxes.empty());
    // Deleted here, ahead of its parent window, and the global is cleared so that no later test
    // meets a dangling pointer.
    delete Form2;
    Form2 = nullptr;
}

// The event loop ends with 0 when the main window closes, by Exit, the close box or Alt+F4.
enum class CloseBy { ExitButton, CloseBox, AltF4 };
class MainWindowExitTest : public MainWindowTest, public testing::WithParamInterface<CloseBy> {};

TEST_P(MainWindowExitTest, EndsTheProgramWithExitCodeZero) {
    ShowAndActivate();
    // Turned on for this test only and off again after the loop; otherwise closing the last window
    // in another test could request the end of an event loop.
    QApplication::setQuitOnLastWindowClosed(true);
    // Runs once exec() has started, because a quit requested before the loop runs would not end
    // it.
    QTimer::singleShot(0, [&] {
        switch (GetParam()) {
            case CloseBy::ExitButton: ClickOn(Button3); break;
            case CloseBy::CloseBox: window.close(); break;
            case CloseBy::AltF4: QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier); break;
        }
    });
    // If the window's closing does not end the loop, this ends it after five seconds with 1, so
    // the test fails and does not hang.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    const int code = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Close, MainWindowExitTest,
                         testing::Values(CloseBy::ExitButton, CloseBy::CloseBox, CloseBy::AltF4),
                         [](const testing::TestParamInfo<CloseBy>& info) {
                             // The name becomes the last part of the test's name, where a bare
                             // number would stand otherwise.
                             switch (info.param) {
                                 case CloseBy::ExitButton: return "ByExitButton";
                                 case CloseBy::CloseBox: return "ByCloseBox";
                                 case CloseBy::AltF4: return "ByAltF4";
                             }
                             return "";
                         });

}  // namespace
