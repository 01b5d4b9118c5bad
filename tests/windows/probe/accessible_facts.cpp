/*
 * Asks the window's client area for its IAccessible interface, reads four properties from it and
 * joins them into one line. Texts are narrowed and escaped on the way, so a tab inside a name
 * cannot be taken for a field separator.
 */
#include "accessible_facts.h"

#include "probe_text.h"

#include <oleacc.h>

namespace {

// Takes over the string: it is copied by its stored length and then freed, so the caller must not
// use the BSTR afterwards. Null gives empty text.
std::string Take(BSTR text) {
    if (!text) return {};
    std::string utf8 = Narrow(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return utf8;
}

}  // namespace

std::string AccessibleFacts(HWND window) {
    IAccessible* accessible = nullptr;
    // __uuidof, not liboleacc's IID_IAccessible, which MinGW resolves to the wrong bytes.
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(found) || !accessible) return "error=" + std::to_string(found);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr, value = nullptr;
    VARIANT role{}, state{};
    accessible->get_accName(self, &name);
    accessible->get_accValue(self, &value);
    accessible->get_accRole(self, &role);
    accessible->get_accState(self, &state);
    accessible->Release();
    // A role can also come as another variant type; it is then reported as -1 and its text stays
    // empty.
    const long roleNumber = role.vt == VT_I4 ? role.lVal : -1;
    wchar_t roleText[128] = {};
    if (roleNumber >= 0) GetRoleTextW(static_cast<DWORD>(roleNumber), roleText, 128);
    return "name=" + Escape(Take(name)) + "\tvalue=" + Escape(Take(value)) +
           "\trole=" + std::to_string(roleNumber) + "\troletext=" + Escape(Narrow(roleText)) +
           "\tstate=" + std::to_string(state.vt == VT_I4 ? state.lVal : -1);
}
