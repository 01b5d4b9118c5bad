// What the accessibility layer reads from the real windows, headless: the QAccessible interfaces
// of the main window's controls (roles, names, states, groups, labels, actions) in every layout
// a figure button writes and after quantity switches, the answer, and the about window's links,
// memo and author. The AT-SPI end-to-end test reads the same, and the change events, through
// the bus.
#include "Unit1.h"
#include "Unit2.h"
#include "accessible_names.h"
#include "author.h"
#include "error_display.h"
#include "expected_layouts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

// Failures show texts, not bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace expected;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* Interface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

QString Name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }

std::vector<QAccessibleInterface*> Children(QAccessibleInterface* iface) {
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < iface->childCount(); ++i)
        children.push_back(iface->child(i));
    return children;
}

// The interfaces that `iface` says label it (AT-SPI's labelled-by).
std::vector<QAccessibleInterface*> LabelledBy(QAccessibleInterface* iface) {
    std::vector<QAccessibleInterface*> labels;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        if (relation == QAccessible::Label) labels.push_back(other);
    return labels;
}

class AccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        SetErrorBox([this](const std::string&, const std::string& text) { boxes.push_back(text); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { SetErrorBox({}); }

    QWidget* Control(ControlId id) { return window.Control(id); }
    QAccessibleInterface* Iface(ControlId id) { return Interface(Control(id)); }
    void Click(ControlId id) { static_cast<QAbstractButton*>(Control(id))->click(); }
    void ClickFigure(std::uint8_t code) {
        const ControlId button = kFigureButtonByCode[code];
        Click(button == r2 ? r3 : r2);
        Click(button);
    }

    // The edits named by their rows and shown as the layout says, the one visible picture named,
    // and the formula read as one text.
    void ExpectLayoutRead(const Fields& fields, ControlId picture, const QString& formula) {
        const ControlId edits[] = {Edit1, Edit2, Edit3, Edit4};
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(Definition(edits[row]).name);
            QAccessibleInterface* edit = Iface(edits[row]);
            EXPECT_EQ(edit->role(), QAccessible::EditableText);
            EXPECT_EQ(Name(edit), ToQString(fields.labels[row]));
            EXPECT_EQ(edit->state().invisible, !fields.shown[row]);
        }
        std::vector<QString> shownPictures;
        for (ControlId each : kAllPictures)
            if (!Iface(each)->state().invisible) shownPictures.push_back(Name(Iface(each)));
        EXPECT_EQ(shownPictures, std::vector<QString>{ToQString(PictureName(picture))});
        EXPECT_EQ(Name(Iface(for1)), formula);
    }

    TOrvanta window;
    std::vector<std::string> boxes;
};

// The formula of each layout as a screen reader reads it: the exponents of for2 after their
// symbols, the spaces that placed them gone.
struct ReadFormula {
    const char* layout;
    const char* read;
};
constexpr ReadFormula kReadFormulas[] = {
    {"pr_circle", "P=2пr"},
    {"pr_square", "P=4a"},
    {"pr_rectangle", "P=2a+2b"},
    {"pr_triangle", "P=a+b+c"},
    {"pr_parallelogram", "P=2a+2h"},
    {"pr_trapezoid", "P=a+b+2h"},
    {"pr_rhombus", "P=4a"},
    {"pl_circle", "S=пr²"},
    {"pl_square", "S=a²"},
    {"pl_rectangle", "S=a*b"},
    {"pl_triangle", "S=(p/2(p/2-a)(p/2-b)(p/2-c))^(1/2)"},
    {"pl_parallelogram", "S=a*h"},
    {"pl_trapezoid", "S=(a+b)h/2"},
    {"pl_ball", "S=4пr²"},
    {"pl_rhombus", "S=a*h"},
    {"ob_cube", "V=a³"},
    {"ob_box", "V=2a*2b*h"},
    {"ob_pyramid", "V=1/3*h*S"},
    {"ob_cylinder", "V=S*h=пr²*h"},
    {"ob_frustum", "V=S1+S2+Кор(S1*S2)*h/3"},
    {"ob_ball", "V=(4пr³)/3"},
    {"ob_octahedron", "V=(a³2^(1/2))/3"},
};

QString ReadFormulaOf(const std::string& layout) {
    for (const ReadFormula& row : kReadFormulas)
        if (layout == row.layout) return QString::fromUtf8(row.read);
    ADD_FAILURE() << "no formula for " << layout;
    return {};
}

class EveryLayout : public AccessibilityTest, public testing::WithParamInterface<ClickLayout> {};

TEST_P(EveryLayout, NamesItsEditsPictureAndFormula) {
    const ClickLayout& row = GetParam();
    Click(QuantityButton(row.quantity));
    ClickFigure(row.code);
    ASSERT_EQ(figure, row.code);
    ExpectLayoutRead(row.layout.fields, row.layout.picture, ReadFormulaOf(row.name));
}

INSTANTIATE_TEST_SUITE_P(ClickedFigures, EveryLayout, testing::ValuesIn(kClickLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessibilityTest, QuantitySwitchesRenameTheEditsAndTheFormula) {
    ExpectLayoutRead(kCircle, krug, "P=2пr");  // the start state, before any handler
    Click(pl);
    ClickFigure(3);
    Click(ob);  // the box adds its height field
    ExpectLayoutRead(kBox, paral, "V=2a*2b*h");
    Click(pr);  // and the perimeter switch takes it away, writing the bare sum
    ExpectLayoutRead(kRectangle, primo, "2a+2b");
    Click(pl);
    ClickFigure(4);
    Click(ob);
    ExpectLayoutRead(kPyramid, piramid, "V=1/3*h*S");
    ClickFigure(10);
    Click(pl);  // the octahedron's edge stays, the rhombus's height comes back
    ExpectLayoutRead({{"", kEdge, kHeight, ""}, {false, true, true, false}}, romb, "S=a*h");
    Click(ob);
    ClickFigure(9);
    Click(pl);  // the ball keeps its disc; the exponent moves to the surface formula
    ExpectLayoutRead(kCircle, krug, "S=4пr²");
}

// What each drawing shows: the figure's word and every letter written on it, no more.
struct PictureContent {
    ControlId picture;
    const char* figure;
    std::vector<const char*> letters;
};

const PictureContent kPictureContents[] = {
    {kvadrat, "Квадрат", {"a"}},
    {krug, "Круг", {"r"}},
    {para, "Параллелограмм", {"a", "h"}},
    {paral, "Прямоугольный параллелепипед", {"a", "b"}},
    {piramid, "Треугольная пирамида", {"a", "b", "c", "h"}},
    {primo, "Прямоугольник", {"a", "b"}},
    {romb, "Ромб", {"a", "h"}},
    {piramid2, "Усечённая пирамида", {"s1", "s2", "h"}},
    {tra, "Трапеция", {}},
    {tri, "Треугольник", {"a", "b", "c"}},
    {cil, "Цилиндр", {"h"}},  // the radius is drawn, but no letter marks it
    {kub, "Куб", {}},
    {okta, "Октаэдр", {}},
};

TEST_F(AccessibilityTest, EveryPictureIsAnImageNamedByItsFigureAndLetters) {
    static const QRegularExpression latinWord(QStringLiteral("\\b[a-z][0-9]?\\b"));
    QSet<QString> names;
    for (const PictureContent& content : kPictureContents) {
        SCOPED_TRACE(Definition(content.picture).name);
        QAccessibleInterface* picture = Iface(content.picture);
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        const QString name = Name(picture);
        EXPECT_TRUE(name.startsWith(QString::fromUtf8(content.figure))) << name.toStdString();
        QSet<QString> marked, expectedLetters;
        for (const auto& match : latinWord.globalMatch(name))
            marked << match.captured();
        for (const char* letter : content.letters)
            expectedLetters << QString::fromUtf8(letter);
        EXPECT_EQ(marked, expectedLetters) << name.toStdString();
        names << name;
    }
    EXPECT_EQ(names.size(), 13);
    EXPECT_EQ(Name(Iface(krug)), "Круг, радиус r");
}

TEST_F(AccessibilityTest, RadioButtonsAreCheckedMembersOfTheirFrames) {
    struct Group {
        ControlId frame;
        std::vector<ControlId> members;  // in the order the window creates them
    };
    const Group groups[] = {
        {c, {r1, r2, r3, r4, r5, r6, r10, r7, r8, r9}},
        {d, {n, t}},
        {GroupBox1, {pr, pl, ob}},
    };
    QAccessibleInterface* windowIface = Interface(&window);
    EXPECT_EQ(windowIface->role(), QAccessible::Window);
    EXPECT_EQ(Name(windowIface), "Orvanta v2.2");
    for (const Group& group : groups) {
        SCOPED_TRACE(Definition(group.frame).name);
        QAccessibleInterface* frame = Iface(group.frame);
        EXPECT_EQ(frame->role(), QAccessible::Grouping);
        EXPECT_EQ(Name(frame), ToQString(Definition(group.frame).caption));
        EXPECT_EQ(frame->parent(), windowIface);
        std::vector<QAccessibleInterface*> members;
        for (ControlId member : group.members)
            members.push_back(Iface(member));
        EXPECT_EQ(Children(frame), members);
        for (std::size_t i = 0; i < members.size(); ++i) {
            SCOPED_TRACE(Definition(group.members[i]).name);
            QAccessibleInterface* button = members[i];
            EXPECT_EQ(button->role(), QAccessible::RadioButton);
            EXPECT_EQ(Name(button), ToQString(Definition(group.members[i]).caption));
            EXPECT_EQ(button->parent(), frame);
            EXPECT_EQ(frame->indexOfChild(button), static_cast<int>(i));
            EXPECT_EQ(windowIface->indexOfChild(button), -1);
            EXPECT_EQ(LabelledBy(button), std::vector<QAccessibleInterface*>{frame});
            const QAccessible::State state = button->state();
            EXPECT_TRUE(state.checkable);
            EXPECT_EQ(state.checked, Definition(group.members[i]).checked);
            EXPECT_EQ(state.disabled, !Definition(group.members[i]).enabled);
            EXPECT_EQ(button->actionInterface()->actionNames().contains(
                          QAccessibleActionInterface::pressAction()),
                      Definition(group.members[i]).enabled);
        }
    }
    // The window lists each of its children once, the frames' buttons under the frames, and for2
    // within the formula's name only.
    int listed = 0;
    for (QAccessibleInterface* child : Children(windowIface)) {
        EXPECT_EQ(child->parent(), windowIface) << Name(child).toStdString();
        EXPECT_EQ(windowIface->indexOfChild(child), listed++);
    }
    EXPECT_EQ(listed, 35);  // 51 controls, less the 10 + 2 + 3 buttons in frames, less for2
}

TEST_F(AccessibilityTest, PressingARadioButtonIsAClickThatTheModelRuns) {
    QAccessibleInterface* square = Iface(r2);
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(square->state().checked);
    EXPECT_FALSE(Iface(r1)->state().checked);
    EXPECT_EQ(figure, 2);
    ExpectLayoutRead(kSquare, kvadrat, "P=4a");

    // A disabled button offers no press, and pressing it anyway changes nothing.
    QAccessibleInterface* cylinder = Iface(r7);
    cylinder->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(cylinder->state().checked);
    EXPECT_EQ(figure, 2);

    Iface(ob)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Iface(ob)->state().checked);
    EXPECT_EQ(Name(Iface(r2)), "Куб");
    EXPECT_FALSE(Iface(r7)->state().disabled);
    EXPECT_TRUE(Iface(r1)->state().disabled);
}

TEST_F(AccessibilityTest, ControlsHaveTheirRolesLabelsAndHints) {
    for (ControlId button : {Button1, Button2, Button3}) {
        EXPECT_EQ(Iface(button)->role(), QAccessible::Button);
        EXPECT_EQ(Name(Iface(button)), ToQString(Definition(button).caption));
    }
    const std::pair<ControlId, ControlId> labelled[] = {{Edit1, Label1},  {Edit2, Label2},
                                                        {Edit3, Label3},  {Edit4, Label4},
                                                        {Label8, Label5}, {for1, Label6}};
    for (const auto& [control, label] : labelled)
        EXPECT_EQ(LabelledBy(Iface(control)), std::vector<QAccessibleInterface*>{Iface(label)})
            << Definition(control).name;
    for (ControlId label : {Label5, Label6, Label8, for1, for2, Label7})
        EXPECT_EQ(Iface(label)->role(), QAccessible::StaticText) << Definition(label).name;
    EXPECT_EQ(Iface(n)->text(QAccessible::Description), "Пи = 3.14");
    EXPECT_EQ(Iface(t)->text(QAccessible::Description), "Пи = 3.141592....");
    EXPECT_EQ(Iface(r1)->text(QAccessible::Description), "");
}

// The exponents are read within the formula's name, and the label that places them on screen is
// no object of its own among the window's children.
TEST_F(AccessibilityTest, ExponentsAreReadWithinTheFormulaOnly) {
    Click(ob);
    Click(r7);  // the cylinder: V=S*h=пr²*h
    EXPECT_EQ(Name(Iface(for1)), "V=S*h=пr²*h");
    const std::vector<QAccessibleInterface*> children = Children(Interface(&window));
    EXPECT_EQ(std::count(children.begin(), children.end(), Iface(for2)), 0);
    EXPECT_EQ(std::count(children.begin(), children.end(), Iface(for1)), 1);
}

// The change events that carry a new answer to a screen reader need a live accessibility
// bridge: the AT-SPI end-to-end test checks them, and the Orca test what is spoken.
TEST_F(AccessibilityTest, TheAnswerIsReadWithoutItsPadding) {
    static_cast<QLineEdit*>(Control(Edit1))->setText("2");
    Click(Button1);
    QAccessibleInterface* answer = Iface(Label8);
    EXPECT_EQ(Name(answer), "12.5600000000");
    ASSERT_NE(answer->textInterface(), nullptr);
    EXPECT_EQ(answer->textInterface()->text(0, answer->textInterface()->characterCount()),
              "12.5600000000");

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced as an announcement of the answer itself, which has no children then.
    EXPECT_EQ(answer->childCount(), 0);
#else
    // Announced through a notification under the answer, with its heading, off screen (a
    // review of the window reads the label alone).
    ASSERT_EQ(answer->childCount(), 1);
    QAccessibleInterface* announcement = answer->child(0);
    EXPECT_EQ(announcement->role(), QAccessible::Notification);
    EXPECT_EQ(Name(announcement), "Ответ: 12.5600000000");
    EXPECT_TRUE(announcement->state().invisible);
    EXPECT_EQ(announcement->parent(), answer);
    EXPECT_EQ(answer->indexOfChild(announcement), 0);
#endif

    // A failed computation leaves the answer as it was.
    static_cast<QLineEdit*>(Control(Edit1))->setText("1e400");
    Click(Button1);
    EXPECT_EQ(boxes, std::vector<std::string>{"Floating point overflow."});
    EXPECT_EQ(Name(answer), "12.5600000000");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(Name(announcement), "Ответ: 12.5600000000");
#endif
}

// Receives what the about window hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(AboutWindowAccessibility, LinksMemoAndAuthorAreReadable) {
    TForm2 form;
    // As the window a user meets, which is shown: Qt 6.11 names a titled dialog after its native
    // window, which exists only from then on.
    form.winId();
    QAccessibleInterface* dialog = Interface(&form);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(dialog), "О Программе Orvanta v2.2");
    // Read when the window opens: the memo's whole text, as one paragraph.
    EXPECT_EQ(dialog->text(QAccessible::Description),
              form.Memo1->toPlainText().remove(QLatin1Char('\n')));
    EXPECT_TRUE(dialog->text(QAccessible::Description).endsWith("сентябре 2001 года."));

    QAccessibleInterface* memo = Interface(form.Memo1);
    EXPECT_EQ(memo->role(), QAccessible::EditableText);
    EXPECT_TRUE(memo->state().readOnly);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), form.Memo1->toPlainText());

    QAccessibleInterface* author = Interface(form.Label6);
    EXPECT_EQ(author->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(author), QString::fromUtf8(kAuthorName));

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    for (QLabel* label : {form.Label3, form.Label4}) {
        QAccessibleInterface* link = Interface(label);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(Name(link), label->text());
        EXPECT_TRUE(link->state().linked);
        EXPECT_TRUE(link->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(recorder.opened,
              QList<QUrl>({QUrl(QString::fromUtf8(kWebLink)), QUrl(QString::fromUtf8(kMailLink))}));
}

}  // namespace

#include "accessibility_test.moc"
