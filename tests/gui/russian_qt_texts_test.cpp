// Qt's own texts speak Russian whatever the desktop's language: the context menus of the edits
// and of the about window's memo, and the actions a screen reader names. Run under English and
// C locales (see CMakeLists.txt).
#include "Unit1.h"
#include "Unit2.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

// Failures show texts, not bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The items of the context menu that `widget` opens (Qt's edits pop theirs up and return),
// without the shortcuts Qt appends after a tab; separators left out.
QStringList ContextMenuItems(QWidget* widget) {
    const QPoint at(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QStringList items;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text().section(u'\t', 0, 0);
    menu->close();
    return items;
}

QString SpokenAction(QWidget* widget, const QString& action) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->actionInterface()) return {};
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(action));
    return iface->actionInterface()->localizedActionName(action);
}

TEST(RussianQtTexts, TheDesktopSpeaksAnotherLanguage) {
    EXPECT_NE(QLocale::system().language(), QLocale::Russian)
        << "run under a non-Russian locale to show anything";
}

TEST(RussianQtTexts, TheEditsContextMenu) {
    TOrvanta window;
    window.show();
    window.Edit1->setText(QStringLiteral("2"));
    EXPECT_EQ(ContextMenuItems(window.Edit1),
              QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                           "В&ставить", "Удалить", "Выделить всё"}));
}

TEST(RussianQtTexts, TheAboutWindowsMemoContextMenu) {
    TOrvanta window;
    TForm2 about(&window);
    about.show();
    EXPECT_EQ(ContextMenuItems(about.Memo1->viewport()),
              QStringList({"&Копировать", "Выделить всё"}));
}

TEST(RussianQtTexts, TheActionsAScreenReaderNames) {
    TOrvanta window;
    window.show();
    EXPECT_EQ(SpokenAction(window.Button1, QAccessibleActionInterface::pressAction()),
              QStringLiteral("Нажать"));
    EXPECT_EQ(SpokenAction(window.r1, QAccessibleActionInterface::setFocusAction()),
              QStringLiteral("УстановитьФокус"));
    EXPECT_EQ(SpokenAction(window.Edit1, QAccessibleActionInterface::setFocusAction()),
              QStringLiteral("УстановитьФокус"));
}

}  // namespace
