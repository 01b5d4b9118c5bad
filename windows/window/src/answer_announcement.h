// Telling screen readers about a new answer. The answer (Label8) is a read-only EDIT, so its text
// is its accessible value, named «Ответ:» by the label before it. After each press of
// «Вычислить» the window raises EVENT_OBJECT_LIVEREGIONCHANGED on it, having marked it once as a
// polite live region through IAccPropServices (LiveSetting): Narrator (Windows 10 and later) and
// NVDA read a live region's new text wherever the focus is, a repeated answer too.
//
// The other road, UI Automation's notification event (UiaRaiseNotificationEvent), needs
// UIAutomationCore, which Wine does not provide; the live region needs only oleacc, and where
// even that is missing the event is still raised.
#pragma once

#include <windows.h>

void AnnounceAnswer(HWND answer);
