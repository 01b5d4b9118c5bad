// A megabyte pasted into a field arrives whole (an edit has no length limit), and Compute names
// the field with the text's first 40 characters.
#include "Unit1.h"
#include "error_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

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

}  // namespace
