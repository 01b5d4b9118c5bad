/*
 * Opens the clipboard with retries, copies UTF-16 text in or out, and closes it again so that
 * other programs can use it.
 */
#include "clipboard_text.h"

#include <windows.h>

#include <cstring>

namespace {

// Another program may hold the clipboard open for a moment: try for up to a second.
bool OpenClipboardSoon() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

bool SetClipboardText(const std::wstring& text) {
    if (!OpenClipboardSoon()) return false;
    EmptyClipboard();
    // The terminating null is stored too: "abc" takes 4 × 2 = 8 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool stored = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        // Once SetClipboardData succeeds the system owns the block, so it is freed here only after
        // a refusal.
        if (!stored) GlobalFree(memory);
    }
    CloseClipboard();
    return stored;
}

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboardSoon()) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied while locked, because the handle still belongs to the clipboard.
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}
