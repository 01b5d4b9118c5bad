// The about window on its own, headless: its controls as designed, the modal run and its
// result, the keyboard, the two links and the same window on every showing.
#include "Unit2.h"
#include "author.h"
#include "qt_look.h"
#include "src/link_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Receives what the about window hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // In the order of the clicks, so a test can check the sequence as well as the addresses.
    QList<QUrl> opened;
public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it must stay a slot named "open"
    // that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs init and cleanup around each test function and each data row, so every case gets a
// new window. Tests that need it shown go through RunModal, because ShowModal blocks until the
// window closes and the steps have to run inside its event loop.
class AboutWindowTest : public QObject {
    Q_OBJECT

    TForm2* form = nullptr;

    // Shows the window modally and runs `whileShown` inside its modal run; returns what
    // ShowModal returned. Fails the test when the run does not end within five seconds.
    int RunModal(const std::function<void()>& whileShown) {
        bool ran = false;
        // Queued before ShowModal is entered, since nothing after that call runs until the window
        // closes; the modal event loop then fires it.
        QTimer::singleShot(0, form, [&] {
            // On failure QVERIFY returns from this lambda only. The steps are then skipped, the
            // watchdog ends the run, and `ran` is still false for the check at the end.
            QVERIFY(QTest::qWaitForWindowExposed(form));
            ran = true;
            whileShown();
        });
        // Ticks in the modal run's own event loop. It closes a stuck window with the result -1,
        // which differs from the mrCancel that callers compare with.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, form, [this] {
            QWARN("modal run did not end; closing it");
            form->done(-1);
        });
        watchdog.start(5000);
        const int result = form->ShowModal();
        watchdog.stop();
        // Records the failure without leaving the function, so the caller still gets a result.
        if (!ran) QTest::qFail("the modal run never processed events", __FILE__, __LINE__);
        return result;
    }

private slots:
    // `form` owns the window and Form2 is a second pointer to the same object, as the program's
    // own global would be; cleanup deletes it once and clears both.
    void init() {
        form = new TForm2;
        Form2 = form;
    }
    void cleanup() {
        delete form;
        form = nullptr;
        Form2 = nullptr;
    }

    void windowAsDesigned() {
        QCOMPARE(form->windowTitle(), QStringLiteral("О Программе Orvanta v2.2"));
        // Constructing the window must not show it; that is left to ShowModal.
        QVERIFY(!form->isVisible());
        // Equal size, minimum and maximum mean the window cannot be resized.
        QCOMPARE(form->size(), QSize(397, 169));
        QCOMPARE(form->minimumSize(), QSize(397, 169));
        QCOMPARE(form->maximumSize(), QSize(397, 169));
        QCOMPARE(form->pos(), QPoint(208, 141));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->font().family(), FontFor(FontKind::Form).family());
        QCOMPARE(form->font().pixelSize(), FontFor(FontKind::Form).pixelSize());
    }

    void labelAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("points");     // the main window's 8 or 10 pt font
        QTest::addColumn<QColor>("colour");  // invalid: the window's text colour
        QTest::addColumn<bool>("handCursor");
        // A default QColor is invalid, and labelAsDesigned takes that as a request to compare with
        // the window's palette instead of a fixed colour.
        const QColor windowText;
        const QColor red(255, 0, 0), green(0, 128, 0);
        QTest::newRow("Label1 site")
            << "Label1" << QPoint(16, 88) << "Сайт:" << 8 << windowText << false;
        QTest::newRow("Label2 mail")
            << "Label2" << QPoint(16, 112) << "E-Mail:" << 8 << windowText << false;
        QTest::newRow("Label3 site link")
            << "Label3" << QPoint(64, 88) << QString::fromUtf8(kAuthorSiteShown) << 8 << red
            << true;
        QTest::newRow("Label4 mail link")
            << "Label4" << QPoint(64, 112) << QString::fromUtf8(kAuthorMailShown) << 8 << red
            << true;
        QTest::newRow("Label5 author")
            << "Label5" << QPoint(240, 136) << "Автор:" << 10 << windowText << false;
        QTest::newRow("Label6 author name")
            << "Label6" << QPoint(288, 136) << QString::fromUtf8(kAuthorName) << 10 << green
            << false;
    }
    void labelAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(QString, caption);
        QFETCH(int, points);
        QFETCH(QColor, colour);
        QFETCH(bool, handCursor);
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), form);
        QCOMPARE(label->pos(), position);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The point size in the table only selects the font: 8 stands for the form's font, and any
        // other value for the 10 pt one.
        const QFont designed = FontFor(points == 8 ? FontKind::Form : FontKind::Red10);
        QCOMPARE(label->font().family(), designed.family());
        QCOMPARE(label->font().pixelSize(), designed.pixelSize());
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 colour.isValid() ? colour : form->palette().color(QPalette::WindowText));
        QCOMPARE(label->cursor().shape(), handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY2(label->autoFillBackground(), "labels are opaque");
        // Labels size themselves to their text, and the text stays inside the window.
        const QFontMetrics metrics(label->font());
        // One pixel of difference is allowed between the label's width and the advance of its
        // text.
        QVERIFY2(qAbs(label->width() - metrics.horizontalAdvance(caption)) <= 1,
                 qPrintable(QStringLiteral("width %1 for a text %2 wide")
                                .arg(label->width())
                                .arg(metrics.horizontalAdvance(caption))));
        // right() is the last pixel column inside the label, x + width - 1, so in a window 397
        // wide it may be at most 396.
        QVERIFY2(label->geometry().right() < form->width(),
                 qPrintable(name + " leaves the window"));
    }

    void memoAsDesigned() {
        auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        // The child found by name and the public member have to be one object, since other tests
        // reach the memo through the member.
        QCOMPARE(memo, form->Memo1);
        QCOMPARE(memo->geometry(), QRect(16, 8, 361, 65));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(memo->font().pixelSize(), FontFor(FontKind::Form).pixelSize());

        // toPlainText returns the breaks stored in the text, not those made by wrapping, so the
        // four lines are part of the content itself.
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(
            QStringLiteral("Программа предназначена для подсчёта периметра, площади и ")));
        QVERIFY(lines[1].startsWith(QStringLiteral("объёма геометрических фигур. ")));
        QVERIFY(lines[2].endsWith(QStringLiteral(" Первая версия вышла в сентябре 2001 ")));
        QCOMPARE(lines[3], QStringLiteral("года."));
        // The first three lines end in exactly one space, which keeps the words apart when lines
        // are joined, as the check below does.
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(
                lines[i].endsWith(QLatin1Char(' ')) && !lines[i].endsWith(QStringLiteral("  ")),
                qPrintable(QStringLiteral("line %1 ends with one space").arg(i + 1)));
        }
        // The second sentence, across lines 2 and 3, names the language.
        const QString second = lines[1].mid(lines[1].indexOf(QStringLiteral(". ")) + 2) + lines[2];
        QVERIFY(second.left(second.indexOf(QLatin1Char('.'))).contains(QStringLiteral("C++")));
    }

    void buttonAsDesigned() {
        auto* button = form->findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(152, 128, 75, 25));
        QCOMPARE(button->text(), QStringLiteral("Закрыть"));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Neither default nor auto-default: otherwise a QDialog could press the button on an Enter
        // typed elsewhere in the window.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    void paintingOrderFollowsTheDefinition() {
        QStringList order;
        // Qt paints sibling widgets in the order of children(), later ones on top. Children that
        // are not widgets are left out, as they take no part in painting.
        for (QObject* child : form->children())
            if (child->isWidgetType()) order << child->objectName();
        QCOMPARE(order, QStringList({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                     "Memo1", "Button1"}));
    }

    void closingReturnsCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Закрыть clicked") << "click";
        QTest::newRow("Space on Закрыть") << "space";
        QTest::newRow("Enter on Закрыть") << "enter";
        QTest::newRow("keypad Enter on Закрыть") << "keypad enter";
        QTest::newRow("close box") << "close";
        QTest::newRow("Alt+F4 in the memo") << "altf4";
    }
    // Each row leaves the modal run by a different route, and all must give the same result and a
    // hidden window.
    void closingReturnsCancel() {
        QFETCH(QString, how);
        const int result = RunModal([&] {
            if (how == "close") {
                form->close();
                return;
            }
            // The key event is delivered straight to the memo with no window manager in between,
            // so the window has to handle Alt+F4 itself, also while the memo has the focus.
            if (how == "altf4") {
                form->Memo1->setFocus();
                QTest::keyClick(form->Memo1, Qt::Key_F4, Qt::AltModifier);
                return;
            }
            // The keys below press the button only if it has the focus, which otherwise starts in
            // the memo.
            form->Button1->setFocus();
            if (how == "click") QTest::mouseClick(form->Button1, Qt::LeftButton);
            if (how == "space") QTest::keyClick(form->Button1, Qt::Key_Space);
            if (how == "enter") QTest::keyClick(form->Button1, Qt::Key_Return);
            if (how == "keypad enter")
                QTest::keyClick(form->Button1, Qt::Key_Enter, Qt::KeypadModifier);
        });
        QCOMPARE(result, mrCancel);
        QVERIFY(!form->isVisible());
    }

    void escapeAndEnterInTheMemoPressNothing() {
        // Observations are stored here and checked after the run. A failed QVERIFY inside the
        // lambda would return before the closing click and leave the window open until the
        // watchdog.
        bool stillShownAfterEsc = false, stillShownAfterEnter = false;
        QString textAfterTyping;
        const QString before = form->Memo1->toPlainText();
        const int result = RunModal([&] {
            form->Button1->setFocus();
            // Escape is sent both to the focused button and to the window, because QDialog by
            // default rejects on Escape and this window must not.
            QTest::keyClick(form->Button1, Qt::Key_Escape);
            QTest::keyClick(form, Qt::Key_Escape);
            stillShownAfterEsc = form->isVisible();
            form->Memo1->setFocus();
            QTest::keyClick(form->Memo1, Qt::Key_Return);
            QTest::keyClick(form->Memo1, Qt::Key_Enter);
            // Typing, Backspace and Delete must leave the read-only text unchanged; the text is
            // compared with the copy taken before the run.
            QTest::keyClicks(form->Memo1, QStringLiteral("abc"));
            QTest::keyClick(form->Memo1, Qt::Key_Backspace);
            QTest::keyClick(form->Memo1, Qt::Key_Delete);
            stillShownAfterEnter = form->isVisible();
            textAfterTyping = form->Memo1->toPlainText();
            // The earlier keys must not have closed the window, so this click is what ends the run
            // with mrCancel.
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        });
        QCOMPARE(result, mrCancel);
        QVERIFY(stillShownAfterEsc);
        QVERIFY(stillShownAfterEnter);
        QCOMPARE(textAfterTyping, before);
    }

    // The memo's text is selected, never dragged out: a drag would take the mouse release away
    // from the memo, which would go on selecting and starting drags by itself.
    void pressInTheSelectionSelectsAnew() {
        QString selection;
        RunModal([&] {
            // The text area's mouse events go to the viewport, and cursorRect gives its
            // coordinates in the viewport too.
            QWidget* viewport = form->Memo1->viewport();
            form->Memo1->selectAll();
            QTextCursor at = form->Memo1->textCursor();
            // With everything selected, position 10 is certain to lie within the selection, so the
            // press lands on selected text.
            at.setPosition(10);
            const QPoint start = form->Memo1->cursorRect(at).center();
            // Moves beyond the drag threshold, so a memo that allowed dragging its text would
            // begin a drag here.
            const QPoint end = start + QPoint(QApplication::startDragDistance() + 40, 0);
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
            QTest::mouseMove(viewport, end);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
            selection = form->Memo1->textCursor().selectedText();
            form->close();
        });
        // From the press to the release, not the whole text any more (which a drag would leave).
        QVERIFY(!selection.isEmpty());
        QVERIFY2(selection.size() < form->Memo1->toPlainText().size(), qPrintable(selection));
    }

    void tabCyclesMemoAndButtonOnly() {
        QStringList visited;
        RunModal([&] {
            // Until the window is active there may be no focus widget, and the next line would go
            // through a null pointer.
            QVERIFY(QTest::qWaitForWindowActive(form));
            visited << QApplication::focusWidget()->objectName();
            for (int i = 0; i < 4; ++i) {
                // Tab goes to whichever widget has the focus at that moment. Starting in Memo1,
                // four Tabs end in Memo1 again, and Backtab then goes to Button1, which makes the
                // six names expected below.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget()->objectName();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            visited << QApplication::focusWidget()->objectName();
            form->close();
        });
        QCOMPARE(visited,
                 QStringList({"Memo1", "Button1", "Memo1", "Button1", "Memo1", "Button1"}));
    }

    void linksOpenTheirConstants() {
        UrlRecorder recorder;
        // URL handlers hold for the whole process, so both schemes are caught here and nothing
        // reaches the real desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        bool stillShown = false;
        const int result = RunModal([&] {
            QTest::mouseClick(form->Label3, Qt::LeftButton);
            QTest::mouseClick(form->Label4, Qt::LeftButton);
            // A press that ends outside the label is no click.
            QTest::mousePress(form->Label3, Qt::LeftButton);
            // The point is relative to the label, five pixels above and left of its corner. The
            // list below has two entries, so this press must add none.
            QTest::mouseRelease(form->Label3, Qt::LeftButton, {}, QPoint(-5, -5));
            stillShown = form->isVisible();
            form->close();
        });
        // Removed before the comparisons, because a failing QCOMPARE returns at once. The recorder
        // is a local object and must not stay registered, and the test of links that nothing opens
        // needs the default behaviour back.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(result, mrCancel);
        QVERIFY(stillShown);
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl(QString::fromUtf8(kWebLink)),
                                               QUrl(QString::fromUtf8(kMailLink))}));
    }

    void linkWithNothingToOpenItSaysSo_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        // The desktop's style: Fusion makes a message box's text selectable by itself, the
        // Windows style does not.
        QTest::addColumn<QString>("style");
        const QString site = QString::fromUtf8(
                                 "Не удалось открыть сайт %1: не найдена программа, которая "
                                 "открывает веб-страницы.")
                                 .arg(QString::fromUtf8(kAuthorSiteShown));
        const QString mail =
            QString::fromUtf8("Не удалось написать на адрес %1: не найдена почтовая программа.")
                .arg(QString::fromUtf8(kAuthorMailShown));
        // Two labels in two styles make four rows; the expected text does not depend on the style.
        for (const char* style : {"Fusion", "Windows"}) {
            QTest::addRow("site, %s", style) << "Label3" << site << style;
            QTest::addRow("mail, %s", style) << "Label4" << mail << style;
        }
    }
    void linkWithNothingToOpenItSaysSo() {
        // The offscreen desktop opens nothing: a box over the about window says so in Russian,
        // naming the address, which can be selected with the mouse to be copied; after OK the
        // about window is shown and modal as before.
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, style);
        const QString desktopStyle = QApplication::style()->name();
        // The style belongs to the whole application. It is put back right after the modal run,
        // ahead of the checks on the message, since a failing check would return early.
        QApplication::setStyle(style);
        // Confirms that the requested style is in use, so a row cannot pass under another one;
        // lower case evens out the spelling of the names.
        QCOMPARE(QApplication::style()->name().toLower(), style.toLower());
        QString text;
        Qt::TextInteractionFlags interaction;
        QWidget* owner = nullptr;
        bool stillShown = false;
        const int result = RunModal([&] {
            // Queued before the click, because the message box runs its own event loop inside the
            // click and mouseClick does not return until the box is closed. The timer fires in
            // that inner loop.
            QTimer::singleShot(0, form, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Without a box, `text` stays empty and the comparison with the message fails
                // after the run.
                if (!box) return;
                text = box->text();
                interaction = box->textInteractionFlags();
                owner = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(form->findChild<QLabel*>(label), Qt::LeftButton);
            // Evaluated once the box is gone: the about window must be visible and again be the
            // active modal widget.
            stillShown = form->isVisible() && QApplication::activeModalWidget() == form;
            form->close();
        });
        QApplication::setStyle(desktopStyle);
        QCOMPARE(result, mrCancel);
        QCOMPARE(text, message);
        QVERIFY(interaction.testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(owner, form);
        QVERIFY(stillShown);
    }

    // Where Qt would look for a program to open links: the folders of PATH, and the program
    // that DEFAULT_BROWSER or BROWSER names.
    void desktopCanOpenLinksWhereQtFindsAnOpener_data() {
        QTest::addColumn<QStringList>(
            "programs");                       // in the only folder of PATH; "-x": not executable
        QTest::addColumn<QString>("browser");  // BROWSER's value
        QTest::addColumn<bool>("canOpen");
        // The rows with "lynx" differ in one thing at a time: present and named by BROWSER it
        // counts, named but missing it does not, and present but not named it does not either.
        QTest::newRow("nothing") << QStringList() << QString() << false;
        QTest::newRow("xdg-open") << QStringList{"xdg-open"} << QString() << true;
        QTest::newRow("a browser Qt knows") << QStringList{"firefox"} << QString() << true;
        QTest::newRow("BROWSER names one") << QStringList{"lynx"} << "lynx" << true;
        QTest::newRow("BROWSER names a missing one") << QStringList() << "lynx" << false;
        QTest::newRow("another program") << QStringList{"lynx"} << QString() << false;
        QTest::newRow("xdg-open not executable") << QStringList{"xdg-open-x"} << QString() << false;
    }
    void desktopCanOpenLinksWhereQtFindsAnOpener() {
        QFETCH(QStringList, programs);
        QFETCH(QString, browser);
        QFETCH(bool, canOpen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (QString program : programs) {
            // "xdg-open-x" becomes a file called "xdg-open" without the execute permission, so the
            // name matches and only the permission is lacking.
            const bool executable = !program.endsWith(QLatin1String("-x"));
            if (!executable) program.chop(2);
            QFile file(QDir(folder.path()).filePath(program));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        // These variables belong to the whole process, so they are saved here and restored before
        // the comparison, which returns early when it fails.
        const QByteArray path = qgetenv("PATH"), chosen = qgetenv("BROWSER"),
                         preferred = qgetenv("DEFAULT_BROWSER");
        // The temporary folder is the whole of PATH, so programs installed on the machine cannot
        // affect the answer.
        qputenv("PATH", folder.path().toLocal8Bit());
        qputenv("BROWSER", browser.toLocal8Bit());
        // A value set on the machine running the test could otherwise supply an opener that the
        // row does not mention.
        qunsetenv("DEFAULT_BROWSER");
        const bool found = DesktopCanOpenLinks();
        qputenv("PATH", path);
        qputenv("BROWSER", chosen);
        // qgetenv returns a null array for an unset variable, so one that did not exist before is
        // not created.
        if (!preferred.isNull()) qputenv("DEFAULT_BROWSER", preferred);
        QCOMPARE(found, canOpen);
    }

    void linkConstantsAreOurOwn() {
        const QUrl web(QString::fromUtf8(kWebLink));
        QCOMPARE(web.scheme(), QStringLiteral("http"));
        // The link must be scheme and host alone; a path, a port or even a trailing slash would
        // make the strings differ.
        QCOMPARE(QString::fromUtf8(kWebLink), "http://" + web.host());
        QVERIFY(web.host().endsWith(QStringLiteral(".example.org")) || web.host() == "example.org");
        const QUrl mail(QString::fromUtf8(kMailLink));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY2(!mail.hasQuery() && !mail.hasFragment(), "no subject, body or other fields");
        const QString address = mail.path();
        QVERIFY(address.endsWith(QStringLiteral("example.org")));
        // One "@" means a single address, so the link cannot carry a list of recipients.
        QCOMPARE(address.count(QLatin1Char('@')), 1);
    }

    void secondShowingIsTheSameWindowInTheSameState() {
        TForm2* const first = Form2;
        QPoint firstPosition;
        RunModal([&] {
            firstPosition = form->pos();
            // Leaves the window in a state other than its first one, with the focus on the button
            // and the text selected, so that the second showing has something to keep.
            form->Button1->setFocus();
            form->Memo1->selectAll();
            form->close();
        });
        QCOMPARE(Form2, first);
        QString focused;
        QString selection;
        QPoint secondPosition;
        const int result = RunModal([&] {
            QVERIFY(QTest::qWaitForWindowActive(form));
            // Yields an empty name when nothing has the focus, which then fails the comparison
            // with Button1 instead of crashing.
            focused =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            selection = form->Memo1->textCursor().selectedText();
            secondPosition = form->pos();
            form->close();
        });
        QCOMPARE(result, mrCancel);
        QCOMPARE(focused, QStringLiteral("Button1"));
        // The selection made in the first showing must still be there, which a window built anew
        // or reset would have lost.
        QVERIFY(!selection.isEmpty());
        QCOMPARE(secondPosition, firstPosition);
    }

    void showsAtItsDesignedPlaceOverTheMainWindow() {
        // Owned by a main window elsewhere on the screen, it is still not centred over it.
        QWidget owner;
        owner.setGeometry(500, 400, 609, 320);
        owner.show();
        // The window from init has no owner, so it is replaced by one owned by `owner`; the new
        // one is stored in `form` for cleanup to delete.
        delete form;
        form = new TForm2(&owner);
        QPoint shownAt;
        const int result = RunModal([&] {
            shownAt = form->pos();
            form->close();
        });
        // `owner` is a local and deletes its children when it goes out of scope. Detaching the
        // window first leaves it to cleanup and prevents a second delete; it comes before the
        // comparisons because a failing one returns at once.
        form->setParent(nullptr);
        QCOMPARE(result, mrCancel);
        QCOMPARE(shownAt, QPoint(208, 141));
    }

    void showingAVisibleWindowModallyIsAnError() {
        QString error;
        RunModal([&] {
            try {
                // The window is already in its modal run, so a nested ShowModal must throw instead
                // of starting a second one. The exception is caught here, inside the lambda,
                // because Qt does not support exceptions passing through its event loop.
                form->ShowModal();
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            form->close();
        });
        QCOMPARE(error, QStringLiteral("Cannot make a visible window modal"));
    }
};

int main(int argc, char** argv) {
    // Must be set before the QApplication is constructed, as that is when Qt picks the platform
    // plugin. With "offscreen" the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AboutWindowTest test;
    // qExec returns the number of failed tests, so the process exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "about_window_test.moc"
