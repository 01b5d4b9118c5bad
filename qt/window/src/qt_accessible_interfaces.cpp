#include "qt_accessible_interfaces.h"

#include "accessible_names.h"
#include "accessible_window.h"
#include "qt_frame.h"
#include "qt_label.h"
#include "qt_radio_button.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The main window that `widget` belongs to (or is), if it is one.
const AccessibleWindow* WindowOf(const QWidget* widget) {
    return dynamic_cast<const AccessibleWindow*>(widget->window());
}

std::optional<ControlId> IdOf(const QWidget* widget) {
    const AccessibleWindow* window = WindowOf(widget);
    if (!window) return std::nullopt;
    if (widget == widget->window()) return ControlId::Orvanta;
    return window->ControlOf(widget);
}

bool ListedUnderAnotherFrame(ControlId id) {
    return Definition(id).kind == ControlKind::RadioButton &&
           GroupFrameOf(id) != Definition(id).parent;
}

// for2 only places the exponents on screen; the formula's name (for1) reads them in place, so a
// screen reader meets no lone "2" after it.
bool ReadWithinTheFormula(ControlId id) { return id == ControlId::for2; }

// The window and its frames: their child widgets, with each radio button under the frame it
// belongs to rather than under its parent widget.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget())) return frame->title();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return static_cast<int>(Members().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> members = Members();
        if (index < 0 || index >= members.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(members[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(Members().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Members() const {
        QList<QWidget*> members;
        const AccessibleWindow* window = WindowOf(widget());
        const std::optional<ControlId> self = IdOf(widget());
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow()) continue;
            const std::optional<ControlId> id = window ? window->ControlOf(child) : std::nullopt;
            if (!id || (!ListedUnderAnotherFrame(*id) && !ReadWithinTheFormula(*id)))
                members << child;
        }
        if (!window || !self) return members;
        for (const ControlDefinition& control : MainFormControls())
            if (ListedUnderAnotherFrame(control.id) && GroupFrameOf(control.id) == *self)
                members << window->Control(control.id);
        return members;
    }
};

// A radio button of the control model: a radio button with its checked state, a member of its
// frame, and pressing it is a click (the model checks it and runs its handler).
class AccessibleRadioButton : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }
    QAccessibleInterface* parent() const override {
        if (QWidget* frame = Frame(); frame && frame != widget()->parentWidget())
            return QAccessible::queryAccessibleInterface(frame);
        return QAccessibleWidget::parent();
    }
    // Qt relates a button to the titled group box it sits in; n and t to the frame around them.
    Relations relations(QAccessible::Relation match) const override {
        Relations relations = QAccessibleWidget::relations(match);
        QWidget* frame = Frame();
        if ((match & QAccessible::Label) && frame && frame != widget()->parentWidget())
            relations.append({QAccessible::queryAccessibleInterface(frame), QAccessible::Label});
        return relations;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            Button()->click();  // does nothing while disabled, as for the mouse
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    QWidget* Frame() const {
        const AccessibleWindow* window = WindowOf(widget());
        const std::optional<ControlId> id = IdOf(widget());
        if (!window || !id) return nullptr;
        const ControlId frame = GroupFrameOf(*id);
        return frame == ControlId::Orvanta ? nullptr : window->Control(frame);
    }
};

// What Announce last told, held under the label it belongs to.
class Announcement : public QObject {
public:
    using QObject::QObject;
    QString text;
};

Announcement* AnnouncementOf(const QWidget* label) {
    for (QObject* child : label->children())
        if (auto* announcement = dynamic_cast<Announcement*>(child)) return announcement;
    return nullptr;
}

// The announcement for the accessibility layer: a notification named by its text, the only
// child of its label, never on screen.
class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(Announcement* announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<Announcement*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.readOnly = true;
        return state;
    }
};

// A label of the window: static text whose text is also readable as text, so that a change of
// the answer can be reported as a text change. A label with a buddy labels that control.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    // The answer's announcement, once there is one, is the label's child.
    int childCount() const override { return AnnouncementOf(widget()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        Announcement* announcement = index == 0 ? AnnouncementOf(widget()) : nullptr;
        return announcement ? QAccessible::queryAccessibleInterface(announcement) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() && child->object() == AnnouncementOf(widget()) ? 0 : -1;
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy())
            relations.append(
                {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return relations;
    }

    // Text: the name, read only, nothing selectable.
    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QString Shown() const { return text(QAccessible::Name); }
};

// An image control of the design, whichever kind of picture the program was linked with.
bool IsImageControl(QWidget* widget) {
    const auto* window = dynamic_cast<const AccessibleWindow*>(widget->parentWidget());
    if (!window) return false;
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Image && window->Control(control.id) == widget)
            return true;
    return false;
}

QAccessibleInterface* MainWindowInterface(const QString&, QObject* object) {
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new AccessibleAnnouncement(announcement);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (dynamic_cast<AccessibleWindow*>(widget))
        return new AccessibleContainer(widget, QAccessible::Window);
    if (dynamic_cast<CaptionedFrame*>(widget))
        return new AccessibleContainer(widget, QAccessible::Grouping);
    if (auto* button = dynamic_cast<ModelRadioButton*>(widget))
        return new AccessibleRadioButton(button);
    if (auto* label = dynamic_cast<FittedLabel*>(widget)) return new AccessibleLabel(label);
    if (IsImageControl(widget)) return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MainWindowInterface);
        return true;
    }();
    (void)installed;
}

void Announce(QLabel* answer, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(answer, text);
    QAccessible::updateAccessibility(&announcement);
#else
    Announcement* announcement = AnnouncementOf(answer);
    if (!announcement) announcement = new Announcement(answer);
    announcement->text = text;
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
