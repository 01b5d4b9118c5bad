/*
 * Exposes TClickLabel objects to accessibility clients as links: InstallLinkAccessibility
 * registers LinkInterface with Qt, Qt calls it when an object needs an interface, and the
 * resulting AccessibleLink reads the label's text and triggers its click.
 */
#include "accessible_link.h"

#include "click_label.h"

#include <QAccessibleWidget>

namespace {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(TClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        // A name set explicitly on the label wins; the shown text is the fallback.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            Label()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because LinkInterface creates this interface only after qobject_cast has
    // accepted the object.
    TClickLabel* Label() const { return static_cast<TClickLabel*>(widget()); }
};

QAccessibleInterface* LinkInterface(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TClickLabel*>(object)) return new AccessibleLink(label);
    // Null means "not mine", and Qt goes on to its other factories.
    return nullptr;
}

}  // namespace

void InstallLinkAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&LinkInterface);
        return true;
    }();
    (void)installed;
}
