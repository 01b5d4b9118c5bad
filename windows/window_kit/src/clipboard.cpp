/*
 * Carries Unicode text between the clipboard and std::wstring. Both functions open the clipboard
 * through a scope object, so an early return still closes it, and a failed open gives empty text
 * or leaves the clipboard as it was.
 */
#include "clipboard.h"

#include <cstring>

namespace {

// Open for the scope; OpenClipboard fails while another program holds it.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_;
};

}  // namespace

std::wstring ClipboardText(HWND owner) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) return {};
    // Copied while locked, because the memory stays the clipboard's; the copy ends at the first
    // null.
    std::wstring copy(text);
    GlobalUnlock(data);
    return copy;
}

void CopyToClipboard(HWND owner, std::wstring_view text) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return;
    // One extra character for the terminator: "abc" takes 4 * 2 = 8 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory) return;
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    target[text.size()] = L'\0';
    GlobalUnlock(memory);
    EmptyClipboard();
    // Once accepted, the memory belongs to the system, so it is freed only on failure.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
}
