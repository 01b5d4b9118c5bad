// orvanta_probe.exe: reads and drives another program's windows from inside Wine (or Windows),
// through the channels a desktop offers every program: window messages, MSAA, the clipboard and
// process creation. It reads one command per line on stdin and answers one line on stdout,
// "ok ..." or "error ...", so one probe serves a whole test. Window handles are decimal.
//
//   windows PID CLASS        top-level windows of process PID (0: any) and CLASS (-: any)
//   describe HWND            facts of a window (window_facts.h)
//   children HWND            its descendants
//   child HWND ID            its descendant with control id ID (0 if none)
//   focus HWND               focus and active window of its thread, the foreground window
//   accessible HWND          MSAA name, value, role and state
//   click HWND               BM_CLICK, sent: returns when the click has been handled
//   postclick HWND           BM_CLICK, posted: for a click that opens a modal window
//   settext HWND TEXT        WM_SETTEXT
//   send|post HWND MSG WPARAM LPARAM
//   clipboard-set TEXT / clipboard-get
//   cursor                   the handle of the mouse cursor shown now (under Wine another
//                            process's cursor is another handle: compare it with the same
//                            program's cursor elsewhere)
//   launch SHOW PATH         starts PATH with show command SHOW, answers its process id
//   wait PID MS              its exit code, or "running" after MS milliseconds
//   terminate PID            ends a process it started
//   time-start SHOW PATH CLASS MS
//                            starts PATH and answers "PID MICROSECONDS": the time until a
//                            visible top-level window of CLASS of that process exists
#include "accessible_facts.h"
#include "clipboard_text.h"
#include "probe_text.h"
#include "process_launcher.h"
#include "start_timer.h"
#include "window_facts.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

HWND HandleFrom(const std::string& field) {
    return reinterpret_cast<HWND>(
        static_cast<std::uintptr_t>(std::strtoull(field.c_str(), nullptr, 10)));
}
std::uintptr_t Number(const std::string& field) {
    return static_cast<std::uintptr_t>(std::strtoull(field.c_str(), nullptr, 0));
}
std::string Decimal(HWND window) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(window));
}
std::string List(const std::vector<HWND>& windows) {
    std::string line;
    for (HWND window : windows)
        line += (line.empty() ? "" : " ") + Decimal(window);
    return line;
}

// The answer to one command line, without the "ok " or "error " in front; throws a message.
struct Failure {
    std::string message;
};

std::string Answer(const std::string& line) {
    const auto head = SplitFields(line, 2);
    const std::string& verb = head[0];
    const auto args = [&](size_t count) {
        auto fields = SplitFields(line, count + 1);
        if (fields.size() != count + 1)
            throw Failure{verb + " takes " + std::to_string(count) + " arguments"};
        return fields;
    };
    if (verb == "windows") {
        const auto a = args(2);
        return List(TopLevelWindows(static_cast<DWORD>(Number(a[1])),
                                    a[2] == "-" ? std::wstring() : Widen(Unescape(a[2]))));
    }
    if (verb == "describe") return DescribeWindow(HandleFrom(args(1)[1]));
    if (verb == "children") return List(Descendants(HandleFrom(args(1)[1])));
    if (verb == "child") {
        const auto a = args(2);
        return Decimal(DescendantById(HandleFrom(a[1]), static_cast<int>(Number(a[2]))));
    }
    if (verb == "focus") return FocusFacts(HandleFrom(args(1)[1]));
    if (verb == "accessible") return AccessibleFacts(HandleFrom(args(1)[1]));
    if (verb == "click") {
        bool answered = false;
        SendBounded(HandleFrom(args(1)[1]), BM_CLICK, 0, 0, &answered);
        if (!answered) throw Failure{"the click was not handled within the bound"};
        return {};
    }
    if (verb == "postclick") {
        if (!PostMessageW(HandleFrom(args(1)[1]), BM_CLICK, 0, 0))
            throw Failure{"PostMessage failed"};
        return {};
    }
    if (verb == "settext") {
        const auto a = args(2);
        const std::wstring text = Widen(Unescape(a[2]));
        SendBounded(HandleFrom(a[1]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return {};
    }
    if (verb == "send" || verb == "post") {
        const auto a = args(4);
        const HWND window = HandleFrom(a[1]);
        const auto message = static_cast<UINT>(Number(a[2]));
        const auto wParam = static_cast<WPARAM>(Number(a[3]));
        const auto lParam = static_cast<LPARAM>(Number(a[4]));
        if (verb == "post") {
            if (!PostMessageW(window, message, wParam, lParam)) throw Failure{"PostMessage failed"};
            return {};
        }
        bool answered = false;
        const LRESULT result = SendBounded(window, message, wParam, lParam, &answered);
        if (!answered) throw Failure{"the message was not handled within the bound"};
        return std::to_string(static_cast<long long>(result));
    }
    if (verb == "cursor") {
        CURSORINFO info{};
        info.cbSize = sizeof info;
        if (!GetCursorInfo(&info)) throw Failure{"GetCursorInfo failed"};
        return std::to_string(reinterpret_cast<std::uintptr_t>(info.hCursor));
    }
    if (verb == "clipboard-set") {
        if (!SetClipboardText(Widen(Unescape(args(1)[1]))))
            throw Failure{"the clipboard stayed busy"};
        return {};
    }
    if (verb == "clipboard-get") {
        const auto text = ClipboardText();
        if (!text) throw Failure{"no text on the clipboard"};
        return Escape(Narrow(*text));
    }
    if (verb == "launch") {
        const auto a = args(2);
        const DWORD pid = Launch(Widen(Unescape(a[2])), static_cast<int>(Number(a[1])));
        if (pid == 0) throw Failure{"CreateProcess failed: " + std::to_string(GetLastError())};
        return std::to_string(pid);
    }
    if (verb == "wait") {
        const auto a = args(2);
        const auto code =
            WaitForExit(static_cast<DWORD>(Number(a[1])), static_cast<DWORD>(Number(a[2])));
        return code ? std::to_string(*code) : "running";
    }
    if (verb == "time-start") {
        const auto a = args(4);
        const auto [pid, elapsed] =
            TimeToVisibleWindow(Widen(Unescape(a[2])), static_cast<int>(Number(a[1])),
                                Widen(Unescape(a[3])), static_cast<DWORD>(Number(a[4])));
        if (pid == 0) throw Failure{"CreateProcess failed: " + std::to_string(GetLastError())};
        if (elapsed < 0) throw Failure{"no visible window within the bound"};
        return std::to_string(pid) + " " + std::to_string(elapsed);
    }
    if (verb == "terminate") {
        if (!Terminate(static_cast<DWORD>(Number(args(1)[1])))) throw Failure{"no such process"};
        return {};
    }
    throw Failure{"unknown command " + verb};
}

}  // namespace

int wmain() {
    // Bytes in and out unchanged: no CR added to a line end, UTF-8 passed through.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.empty()) continue;
        if (line == "quit") break;
        std::string reply;
        try {
            reply = "ok " + Answer(line);
        } catch (const Failure& failure) {
            reply = "error " + Escape(failure.message);
        }
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    CoUninitialize();
    return 0;
}
