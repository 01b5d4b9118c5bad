// Whether the desktop has a program to open links with, looked up the way Qt's desktop services
// look it up on Linux: xdg-open, $DEFAULT_BROWSER or $BROWSER, the desktop's own opener (KDE's
// kfmclient, GNOME's gnome-open), or a browser Qt knows by name. Inside a Flatpak or Snap
// sandbox the desktop portal opens links, so there is always one.
#pragma once

bool DesktopCanOpenLinks();

// Whether Qt reports a link opened before it knows there is a program to open it: Qt 6.8 and
// later on Wayland first wait for the compositor's activation token, and then report success
// even where there is none.
bool OpenedBeforeKnowing();
