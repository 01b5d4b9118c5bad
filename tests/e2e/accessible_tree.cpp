/*
 * Copies the accessible objects of running applications into plain trees and searches those
 * copies. AccessibleApplications asks the session bus for the address of the accessibility bus,
 * connects to it and starts Read at the root object of each unique bus name. Read makes blocking
 * calls and recurses through the children, while FindAccessible needs no bus at all. A call that
 * fails shortens the result and is not reported.
 */
#include "accessible_tree.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QString>

#include <optional>

namespace {

// A reference to an accessible object: the bus name of its application and its object path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

// Service first, then path: the reading operator below must take them in the same order, inside
// one D-Bus structure.
QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& object) {
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& object) {
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

}  // namespace

// Q_DECLARE_METATYPE specialises a Qt template and must stand at global scope, so the unnamed
// namespace is closed around it.
Q_DECLARE_METATYPE(ObjectReference)

namespace {

// Limits a single call, not the whole walk, which may make up to three calls for each object.
constexpr int kCallTimeoutMs = 3000;
// The root is depth 0, so nodes at depth 12 are kept but not asked for children. This also ends
// the recursion if objects refer to each other in a circle.
constexpr int kMaxDepth = 12;
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";

QDBusMessage Call(const QDBusConnection& bus, const ObjectReference& object, const char* interface,
                  const char* method, const QList<QVariant>& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(object.service, object.path.path(),
                                       QString::fromLatin1(interface), QString::fromLatin1(method));
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

// Errors and timeouts arrive as messages of another type; the check for arguments is what lets
// callers use front().
bool Answered(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// Only an unanswered GetRole drops the object; without a name or children the node is still
// returned with what was read.
std::optional<AccessibleNode> Read(const QDBusConnection& bus, const ObjectReference& object,
                                   int depth) {
    const QDBusMessage role = Call(bus, object, "org.a11y.atspi.Accessible", "GetRole");
    if (!Answered(role)) return std::nullopt;
    AccessibleNode node;
    node.role = role.arguments().front().toUInt();
    const QDBusMessage name =
        Call(bus, object, "org.freedesktop.DBus.Properties", "Get",
             {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    // Properties.Get wraps its result in a variant, hence the two steps of unwrapping.
    if (Answered(name))
        node.name =
            name.arguments().front().value<QDBusVariant>().variant().toString().toStdString();
    if (depth >= kMaxDepth) return node;

    const QDBusMessage children = Call(bus, object, "org.a11y.atspi.Accessible", "GetChildren");
    if (!Answered(children)) return node;
    const auto references =
        qdbus_cast<QList<ObjectReference>>(children.arguments().front().value<QDBusArgument>());
    for (const ObjectReference& child : references)
        if (auto read = Read(bus, child, depth + 1)) node.children.push_back(std::move(*read));
    return node;
}

}  // namespace

std::vector<AccessibleNode> AccessibleApplications() {
    // Registered before the first Read, which decodes lists of references with qdbus_cast.
    qDBusRegisterMetaType<ObjectReference>();
    qDBusRegisterMetaType<QList<ObjectReference>>();

    // The session bus names the accessibility bus, where the applications publish their trees.
    const QDBusMessage address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, kCallTimeoutMs);
    if (!Answered(address)) return {};
    const QDBusConnection bus = QDBusConnection::connectToBus(
        address.arguments().front().toString(), QStringLiteral("orvanta-accessibility"));
    if (!bus.isConnected() || !bus.interface()) return {};

    std::vector<AccessibleNode> applications;
    for (const QString& service : bus.interface()->registeredServiceNames().value()) {
        // A connection can also own well-known names; taking those too would list its tree twice.
        if (!service.startsWith(QLatin1Char(':'))) continue;  // each application's unique name
        if (auto tree = Read(bus, {service, QDBusObjectPath(QString::fromLatin1(kRootPath))}, 0))
            applications.push_back(std::move(*tree));
    }
    return applications;
}

// Depth first: all descendants of one root are searched before the next root. The result points
// into `roots`, so it is valid only while that vector lives unchanged.
const AccessibleNode* FindAccessible(const std::vector<AccessibleNode>& roots, AccessibleRole role,
                                     const std::string& name) {
    for (const AccessibleNode& node : roots) {
        if (node.role == static_cast<unsigned>(role) && node.name == name) return &node;
        if (const AccessibleNode* found = FindAccessible(node.children, role, name)) return found;
    }
    return nullptr;
}
