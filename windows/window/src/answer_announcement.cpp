#include "answer_announcement.h"

#include <oleacc.h>

namespace {

// {c12bcd8e-2a8e-4950-8ae7-3625111d58eb}: UI Automation's LiveSetting property.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// {b5f8350b-0548-48b1-a6ee-88bd00b4a5e7}: the AccPropServices object of oleacc.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// {6e26e776-04f0-495d-80e4-3330352e3169}: its interface (MinGW's headers give no __uuidof for it).
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr LONG kPolite = 1;

// Marks the control a polite live region, once; COM is started only here, at the first answer,
// so that it costs nothing at start-up.
void MarkLiveRegion(HWND answer) {
    static HWND marked = nullptr;
    if (marked == answer) return;
    marked = answer;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                kAccPropServicesInterface, reinterpret_cast<void**>(&services))))
        return;
    VARIANT setting;
    VariantInit(&setting);
    setting.vt = VT_I4;
    setting.lVal = kPolite;
    services->SetHwndProp(answer, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          kLiveSettingProperty, setting);
    services->Release();
}

}  // namespace

void AnnounceAnswer(HWND answer) {
    MarkLiveRegion(answer);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, answer, OBJID_CLIENT, CHILDID_SELF);
}
