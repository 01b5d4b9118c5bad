// What a screen reader is told about the programs on the desktop: each application's tree of
// accessible objects with their roles and names, read over the accessibility bus (AT-SPI on
// D-Bus) of the session bus this process was started in. Needs a QCoreApplication.
#pragma once

#include <string>
#include <vector>

// Roles as AT-SPI numbers them (AtspiRole).
enum class AccessibleRole : unsigned { Alert = 2, Label = 29 };

struct AccessibleNode {
    unsigned role = 0;  // an AtspiRole
    std::string name;   // a window's title, a label's text, a button's caption
    std::vector<AccessibleNode> children;
};

// The trees of the applications on the accessibility bus; empty when there is no such bus.
std::vector<AccessibleNode> AccessibleApplications();

// The first node of `roots` or their descendants with this role and name, or nullptr.
const AccessibleNode* FindAccessible(const std::vector<AccessibleNode>& roots, AccessibleRole role,
                                     const std::string& name);
