/*
 * Collects window handles and turns what is known of a window into key=value lines. Whatever the
 * window itself must answer goes through SendBounded, so a hung program delays a query but cannot
 * block it for good. Handles are written in decimal, the form in which the probe's commands take
 * them back.
 */
#include "window_facts.h"

#include "probe_text.h"

#include <cstdio>
#include <utility>

namespace {

// The bound holds for one message: DescribeWindow sends three, so it can take about 9 seconds.
constexpr UINT kAnswerWithinMs = 3000;

std::string Decimal(std::uintptr_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    return text;
}

std::string Handle(HWND window) { return Decimal(reinterpret_cast<std::uintptr_t>(window)); }

// Writes left, top, width and height, not the right and bottom edges: a RECT of 10,20,110,70 gives
// "10,20,100,50".
std::string Rect(const RECT& rect) {
    char text[80];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
    return text;
}

}  // namespace

LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* answered) {
    DWORD_PTR result = 0;
    const bool ok = SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                                        kAnswerWithinMs, &result) != 0;
    // Only this flag tells a reply of 0 from no reply at all.
    if (answered) *answered = ok;
    return static_cast<LRESULT>(result);
}

std::wstring WindowText(HWND window) {
    const auto length = SendBounded(window, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: for "abc" the
    // length is 3, the buffer 4 and the copied count 3. Resizing to that count drops the
    // terminator, and the rest too if the text became shorter between the two messages.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const auto copied =
        SendBounded(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring ClassOf(HWND window) {
    // The zeroed buffer makes the name empty if the call fails.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::vector<HWND> TopLevelWindows(DWORD pid, const std::wstring& className) {
    std::vector<HWND> found;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if ((pid == 0 || owner == pid) && (className.empty() || ClassOf(window) == className))
            found.push_back(window);
    }
    return found;
}

std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            // The callback can capture nothing, so the vector's address travels in the LPARAM;
            // returning TRUE keeps the enumeration going.
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND DescendantById(HWND parent, int id) {
    // If several descendants share the id, the first one enumerated wins.
    for (HWND child : Descendants(parent))
        if (GetDlgCtrlID(child) == id) return child;
    return nullptr;
}

std::string DescribeWindow(HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // GetClientRect always starts at 0,0, so the rectangle is moved to its place on the screen: a
    // 300 by 200 client area with its corner at 8,31 is reported as "8,31,300,200".
    OffsetRect(&client, origin.x, origin.y);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // Where the property is not set GetPropW returns null, and xid is 0.
    const auto xid = reinterpret_cast<std::uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
    // The styles are cut to 32 bits so that a set top bit, as in WS_POPUP, cannot be sign-extended
    // into a larger number.
    const std::pair<const char*, std::string> facts[] = {
        {"class", Narrow(ClassOf(window))},
        {"text", Narrow(WindowText(window))},
        {"id", std::to_string(GetDlgCtrlID(window))},
        {"visible", IsWindowVisible(window) ? "1" : "0"},
        {"enabled", IsWindowEnabled(window) ? "1" : "0"},
        {"checked", std::to_string(SendBounded(window, BM_GETCHECK, 0, 0))},
        {"window", Rect(outer)},
        {"client", Rect(client)},
        {"owner", Handle(GetWindow(window, GW_OWNER))},
        {"parent", Handle(GetAncestor(window, GA_PARENT))},
        {"pid", std::to_string(pid)},
        {"minimized", IsIconic(window) ? "1" : "0"},
        {"maximized", IsZoomed(window) ? "1" : "0"},
        {"style", Decimal(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)))},
        {"exstyle", Decimal(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)))},
        {"xid", Decimal(xid)},
    };
    std::string line;
    for (const auto& [key, value] : facts) {
        if (!line.empty()) line += '\t';
        line += key;
        line += '=';
        line += Escape(value);
    }
    return line;
}

std::string FocusFacts(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return "focus=" + Handle(info.hwndFocus) + "\tactive=" + Handle(info.hwndActive) +
           "\tforeground=" + Handle(GetForegroundWindow()) +
           "\tcapture=" + Handle(info.hwndCapture);
}
