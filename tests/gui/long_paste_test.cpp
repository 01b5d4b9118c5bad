// What a paste brings into a field reaches Compute as the field shows it. A megabyte arrives whole
// (an edit has no length limit), and Compute names the field with the text's first 40
// characters; a line copied with its line break (from a terminal, from a spreadsheet cell) keeps
// its first line only, however it is pasted.
#include "Unit1.h"
#include "error_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

// Failures show texts, not bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(LongPaste, AMegabyteArrivesWholeAndComputeNamesTheField) {
    std::vector<std::string> boxes;
    SetErrorBox([&](const std::string&, const std::string& text) { boxes.push_back(text); });
    TOrvanta window;
    const QString megabyte((1 << 20), u'x');
    QGuiApplication::clipboard()->setText(megabyte);
    window.Edit1->setFocus();
    QTest::keyClick(window.Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Edit1->text().size(), megabyte.size());
    EXPECT_EQ(window.Model().Text(ControlId::Edit1).size(), std::size_t{1 << 20});

    QTest::keyClick(window.Button1, Qt::Key_Space);
    EXPECT_EQ(boxes, std::vector<std::string>{"В поле «Радиус (R)» не число: «" +
                                              std::string(40, 'x') + "…»."});
    SetErrorBox({});
}

// What Compute shows: the answer, and the texts of the error boxes.
struct Outcome {
    QString answer;
    std::vector<std::string> boxes;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << '"' << outcome.answer.toStdString() << '"';
    for (const std::string& box : outcome.boxes)
        *out << ", box \"" << box << '"';
}

Outcome Compute(TOrvanta& window) {
    Outcome outcome;
    SetErrorBox(
        [&](const std::string&, const std::string& text) { outcome.boxes.push_back(text); });
    window.Button1->click();
    SetErrorBox({});
    outcome.answer = window.Label8->text();
    return outcome;
}

// The circle's perimeter for a radius of 2.5.
constexpr const char* kAnswerFor2_5 = "                           15.7000000000";

struct PastedLine {
    const char* name;
    const char* clipboard;
    const char* line;    // what the field holds then
    const char* answer;  // when the line holds a number as it is; else Compute reads it as typed
    const char* box = nullptr;  // the error box Compute shows instead, where it shows one
    const char* selected = "";  // what the field holds, all selected, before the paste
};

constexpr PastedLine kPastedLines[] = {
    {"Newline", "2.5\n", "2.5", kAnswerFor2_5},
    {"CrLf", "2.5\r\n", "2.5", kAnswerFor2_5},
    {"Cr", "2.5\r", "2.5", kAnswerFor2_5},
    {"TwoLines", "2.5\n3.5\n", "2.5", kAnswerFor2_5},
    {"UnicodeLineSeparator",
     "2.5\u2028"
     "3.5",
     "2.5", kAnswerFor2_5},
    {"TrailingTab", "2.5\t", "2.5\t", kAnswerFor2_5},
    {"TabInTheMiddle", "2\t5", "2\t5", nullptr, "В поле «Радиус (R)» не число: «2\\t5»."},
    {"TabThenCrLf", "2.5\t\r\n", "2.5\t", kAnswerFor2_5},
    // An empty line pasted over a selection replaces it, as it does in a single-line edit.
    {"EmptyFirstLine", "\n2.5", "", nullptr, nullptr, "7"},
};

void PrintTo(const PastedLine& row, std::ostream* out) { *out << row.name; }

class PastedLineTest : public testing::TestWithParam<PastedLine> {};

// Ctrl+V into the field, then Compute: the field holds the first line, and Compute answers as for
// that line typed.
TEST_P(PastedLineTest, TheFieldKeepsTheFirstLineAndComputeReadsIt) {
    const PastedLine& row = GetParam();
    const QString line = QString::fromUtf8(row.line);
    TOrvanta pasted;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
    pasted.Edit1->setText(QString::fromUtf8(row.selected));
    pasted.Edit1->setFocus();
    pasted.Edit1->selectAll();
    QTest::keyClick(pasted.Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pasted.Edit1->text(), line);
    EXPECT_EQ(pasted.Model().Text(ControlId::Edit1), row.line);
    const Outcome outcome = Compute(pasted);

    TOrvanta typed;
    typed.Edit1->setText(line);
    EXPECT_EQ(outcome, Compute(typed));
    if (row.answer) {
        EXPECT_EQ(outcome, (Outcome{QString::fromUtf8(row.answer), {}}));
    }
    if (row.box) {
        EXPECT_EQ(outcome.boxes, std::vector<std::string>{row.box});
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PastedLineTest, testing::ValuesIn(kPastedLines),
                         [](const auto& row) { return std::string(row.param.name); });

// Every way of pasting into "19" between its digits, with "2" and a line break on the clipboard.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, Drop };

struct PasteWayRow {
    const char* name;
    PasteWay way;
};

constexpr PasteWayRow kPasteWays[] = {
    {"CtrlV", PasteWay::CtrlV},
    {"ShiftInsert", PasteWay::ShiftInsert},
    {"ContextMenu", PasteWay::ContextMenu},
    {"Drop", PasteWay::Drop},
};

void PrintTo(const PasteWayRow& row, std::ostream* out) { *out << row.name; }

class PasteWayTest : public testing::TestWithParam<PasteWayRow> {};

void PasteByContextMenu(QLineEdit* edit) {
    const QPoint at(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("В&ставить"))) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
}

// A drag from elsewhere that enters the edit and is dropped at its cursor.
void Drop(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QDragEnterEvent enter(cursor, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(cursor, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

TEST_P(PasteWayTest, KeepsTheFirstLineOnly) {
    TOrvanta window;
    window.show();
    QLineEdit* edit = window.Edit1;
    edit->setFocus();
    edit->setText(QStringLiteral("19"));
    edit->setCursorPosition(1);
    const QString clipboard = QStringLiteral("2\r\n");
    QGuiApplication::clipboard()->setText(clipboard);
    switch (GetParam().way) {
        case PasteWay::CtrlV: QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); break;
        case PasteWay::ShiftInsert: QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); break;
        case PasteWay::ContextMenu: PasteByContextMenu(edit); break;
        case PasteWay::Drop: Drop(edit, clipboard); break;
    }
    EXPECT_EQ(edit->text(), "129");
    EXPECT_EQ(window.Model().Text(ControlId::Edit1), "129");
}

INSTANTIATE_TEST_SUITE_P(Ways, PasteWayTest, testing::ValuesIn(kPasteWays),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
