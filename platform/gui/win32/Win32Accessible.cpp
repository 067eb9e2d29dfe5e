// What a screen reader learns of a control through Microsoft Active
// Accessibility: the system's own object for the window, with the name and
// the description the library gives it, and a group box as a grouping.

#include "Win32Handles.h"

#include <oleacc.h>

// The interfaces' identifiers are __uuidof's: mingw's liboleacc.a has an
// IID_IAccessible too, but not as the identifier's bytes.

namespace {

// What each control is to a screen reader; a form is the system's client
// area of a window.
long RoleOf(TKind kind) {
    switch (kind) {
    case TKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case TKind::Edit:
        return ROLE_SYSTEM_TEXT;
    case TKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TKind::GroupBox:
        return ROLE_SYSTEM_GROUPING;
    case TKind::Form:
        break;
    }
    return 0;
}

// Answers the name, the description and the role of the control itself
// (the system's objects do not know every control's role on every system);
// everything else, and its children, come from the system's object. It
// asks for the control by its window on every call, so a screen reader
// that keeps it after the control has gone gets the system's answers.
class TAccessible final : public IAccessible {
public:
    TAccessible(HWND window, IAccessible* standard) : Window(window), Standard(standard) {}
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&References); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&References);
        if (left == 0) {
            Standard->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (const TControl::THandle* handle = Own(child);
            handle && !handle->AccessibleName.empty()) {
            return Text(handle->AccessibleName, name);
        }
        return Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (const TControl::THandle* handle = Own(child);
            handle && !handle->AccessibleDescription.empty()) {
            return Text(handle->AccessibleDescription, description);
        }
        return Standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (const TControl::THandle* handle = Own(child); handle && RoleOf(handle->Kind)) {
            role->vt = VT_I4;
            role->lVal = RoleOf(handle->Kind);
            return S_OK;
        }
        return Standard->get_accRole(child, role);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return Standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return Standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return Standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* error,
                                     UINT* wrong) override {
        return Standard->Invoke(member, id, locale, flags, parameters, result, error, wrong);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return Standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return Standard->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return Standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Standard->put_accValue(child, value);
    }

private:
    ~TAccessible() = default;

    // The control, when the question is about the control itself.
    const TControl::THandle* Own(const VARIANT& child) const {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF ? HandleOf(Window) : nullptr;
    }

    static HRESULT Text(const std::string& text, BSTR* result) {
        const std::wstring wide = Wide(text);
        *result = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return *result ? S_OK : E_OUTOFMEMORY;
    }

    LONG References = 1;
    HWND Window;
    IAccessible* Standard;
};

} // namespace

LRESULT AccessibleObject(const TControl::THandle& handle, WPARAM flags, LPARAM objectId) {
    const bool ownAnswers = !handle.AccessibleName.empty() ||
                            !handle.AccessibleDescription.empty() || RoleOf(handle.Kind);
    if (static_cast<LONG>(objectId) != OBJID_CLIENT || !ownAnswers) {
        return 0;
    }
    // Only a screen reader asks; the program does without COM until then.
    static const bool comReady = [] {
        const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    IAccessible* standard = nullptr;
    if (!comReady ||
        FAILED(CreateStdAccessibleObject(handle.Window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* accessible = new TAccessible(handle.Window, standard);
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release();
    return result;
}

void NotifyAccessibleChange(const TControl::THandle& handle, DWORD event) {
    NotifyWinEvent(event, handle.Window, OBJID_CLIENT, CHILDID_SELF);
}
