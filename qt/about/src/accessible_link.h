// The about window's two red labels for the accessibility layer: links named by the address
// they show, whose action opens the link exactly as a click on the label does.
#pragma once

// Installs the interface for the link labels; later calls do nothing.
void InstallLinkAccessibility();
