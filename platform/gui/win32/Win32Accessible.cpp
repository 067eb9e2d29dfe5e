// What a screen reader learns of the controls through Microsoft Active
// Accessibility. A window's object is the system's own, with the name,
// description and role the library gives it; a box's text can be read and
// written and a button pressed. The labels, which are drawn and have no
// window, are the simple elements of their form's or group box's object,
// among its windows in the order they were made; a decorative label is
// none, and is never told of.
//
// COM and the accessibility library are loaded when a screen reader first
// asks, not with the program: under Wine loading them at start-up costs
// several per cent of it. The interfaces' identifiers are __uuidof's.

#include "Win32Handles.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace {

// The functions of ole32, oleaut32 and oleacc that the objects use.
struct TOle {
    decltype(&::CoInitializeEx) CoInitializeEx = nullptr;
    decltype(&::SysAllocStringLen) SysAllocStringLen = nullptr;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) LresultFromObject = nullptr;
    decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow = nullptr;
};

template <typename T> void Load(T& function, HMODULE library, const char* name) {
    function =
        library ? reinterpret_cast<T>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                : nullptr;
}

// The functions, loaded once, with COM ready on this thread; null when
// this system cannot give them.
const TOle* Ole() {
    static const TOle* const ole = [] {
        static TOle loaded;
        HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        Load(loaded.CoInitializeEx, ole32, "CoInitializeEx");
        Load(loaded.SysAllocStringLen, oleaut32, "SysAllocStringLen");
        Load(loaded.CreateStdAccessibleObject, oleacc, "CreateStdAccessibleObject");
        Load(loaded.LresultFromObject, oleacc, "LresultFromObject");
        Load(loaded.AccessibleObjectFromWindow, oleacc, "AccessibleObjectFromWindow");
        if (!loaded.CoInitializeEx || !loaded.SysAllocStringLen ||
            !loaded.CreateStdAccessibleObject || !loaded.LresultFromObject ||
            !loaded.AccessibleObjectFromWindow) {
            return static_cast<const TOle*>(nullptr);
        }
        const HRESULT com = loaded.CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(com) || com == RPC_E_CHANGED_MODE ? static_cast<const TOle*>(&loaded)
                                                           : nullptr;
    }();
    return ole;
}

// A copy of a child's entry, a number or an object, and its end.
VARIANT Copied(const VARIANT& entry) {
    if (entry.vt == VT_DISPATCH && entry.pdispVal) {
        entry.pdispVal->AddRef();
    }
    return entry;
}

void Clear(VARIANT& entry) {
    if (entry.vt == VT_DISPATCH && entry.pdispVal) {
        entry.pdispVal->Release();
    }
    entry.vt = VT_EMPTY;
}

// What each control is to a screen reader; a form is the system's client
// area of a window.
long RoleOf(THandleKind kind) {
    switch (kind) {
    case THandleKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case THandleKind::Edit:
        return ROLE_SYSTEM_TEXT;
    case THandleKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case THandleKind::GroupBox:
        return ROLE_SYSTEM_GROUPING;
    case THandleKind::Form:
        break;
    }
    return 0;
}

HRESULT Text(const std::wstring& text, BSTR* result) {
    *result = Ole()->SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT Text(const std::string& text, BSTR* result) {
    return Text(Wide(text), result);
}

HRESULT Number(long value, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = value;
    return S_OK;
}

// A child that a screen reader finds: all but a decorative label.
bool Spoken(const TControl::THandle* child) {
    return !child->Decorative;
}

// A button that a screen reader may press: one that a click would press.
bool Pressable(const TControl::THandle& button) {
    return IsWindowEnabled(button.Window) && IsWindowVisible(button.Window);
}

// The children of a form or a group box, as a screen reader walks them:
// a window as the object of its client area, which says what the control
// is, a label as the number of a simple element.
class TChildren final : public IEnumVARIANT {
public:
    explicit TChildren(std::vector<VARIANT> children) : Children(std::move(children)) {}
    TChildren(const TChildren&) = delete;
    TChildren& operator=(const TChildren&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IEnumVARIANT)) {
            *object = static_cast<IEnumVARIANT*>(this);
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
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
        ULONG taken = 0;
        for (; taken < count && At < Children.size(); ++taken, ++At) {
            out[taken] = Copied(Children[At]);
        }
        if (fetched) {
            *fetched = taken;
        }
        return taken == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        At = std::min<std::size_t>(At + count, Children.size());
        return At < Children.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        At = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
        std::vector<VARIANT> children(Children.size());
        for (std::size_t i = 0; i < Children.size(); ++i) {
            children[i] = Copied(Children[i]);
        }
        auto* clone = new TChildren(std::move(children));
        clone->At = At;
        *copy = clone;
        return S_OK;
    }

private:
    ~TChildren() {
        for (VARIANT& child : Children) {
            Clear(child);
        }
    }

    LONG References = 1;
    std::vector<VARIANT> Children;
    std::size_t At = 0;
};

// The system's own object for a window, forwarded whole, but for the simple
// elements that an object made on it adds: the system knows nothing of
// them, and they have no value, action, help or keyboard shortcut and
// cannot be selected.
class TForwardingAccessible : public IAccessible {
public:
    TForwardingAccessible(const TForwardingAccessible&) = delete;
    TForwardingAccessible& operator=(const TForwardingAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return Standard->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&References); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&References);
        if (left == 0) {
            delete this;
        }
        return left;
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
        return Simple(child) ? None(object) : Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return Standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Simple(child) ? None(value) : Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return Standard->put_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Simple(child) ? None(description) : Standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Simple(child) ? None(help) : Standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Simple(child) ? None(file) : Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Simple(child) ? None(shortcut) : Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return Standard->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Simple(child) ? None(action) : Standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Simple(child) ? S_FALSE : Standard->accSelect(flags, child);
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

protected:
    explicit TForwardingAccessible(IAccessible* standard) : Standard(standard) {}
    virtual ~TForwardingAccessible() { Standard->Release(); }

    // A child that is one of the simple elements this object adds.
    virtual bool Simple(const VARIANT& child) const = 0;

    // What a simple element answers when it has nothing to say.
    template <typename T> static HRESULT None(T** result) {
        *result = nullptr;
        return S_FALSE;
    }

    IAccessible* const Standard;

private:
    LONG References = 1;
};

// A control's object: its name, description and role as the library gives
// them, its labels as simple elements, a box's text and a button's press.
// It asks for the control by its window on every call, so that a screen
// reader that keeps it after the control has gone gets the system's
// answers.
class TAccessible final : public TForwardingAccessible {
public:
    TAccessible(HWND window, IAccessible* standard)
        : TForwardingAccessible(standard), Window(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IEnumVARIANT) && Control() && !Control()->Children.empty()) {
            *object = static_cast<IEnumVARIANT*>(new TChildren(ChildrenOf(*Control())));
            return S_OK;
        }
        return TForwardingAccessible::QueryInterface(id, object);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (const TControl::THandle* label = Label(child)) {
            return Text(
                label->AccessibleName.empty() ? label->Caption : Wide(label->AccessibleName), name);
        }
        if (const TControl::THandle* self = Self(child); self && !self->AccessibleName.empty()) {
            return Text(self->AccessibleName, name);
        }
        return Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const TControl::THandle* control = Label(child) ? Label(child) : Self(child);
        if (control && !control->AccessibleDescription.empty()) {
            return Text(control->AccessibleDescription, description);
        }
        return TForwardingAccessible::get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const TControl::THandle* control = Label(child) ? Label(child) : Self(child);
        if (control && control->Status) {
            return Number(ROLE_SYSTEM_STATUSBAR, role);
        }
        if (control && RoleOf(control->Kind)) {
            return Number(RoleOf(control->Kind), role);
        }
        return Standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (const TControl::THandle* label = Label(child)) {
            return Number(
                STATE_SYSTEM_READONLY | (LabelShowing(*label) ? 0 : STATE_SYSTEM_INVISIBLE), state);
        }
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (const TControl::THandle* label = Label(child)) {
            RECT area = LabelArea(*label);
            MapWindowPoints(label->Parent->Window, nullptr, reinterpret_cast<POINT*>(&area), 2);
            *left = area.left;
            *top = area.top;
            *width = area.right - area.left;
            *height = area.bottom - area.top;
            return S_OK;
        }
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (const TControl::THandle* self = Control()) {
            *count = static_cast<long>(
                std::count_if(self->Children.begin(), self->Children.end(), Spoken));
            return S_OK;
        }
        return Standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        *object = nullptr;
        if (const TControl::THandle* windowed = Windowed(child)) {
            return Ole()->AccessibleObjectFromWindow(windowed->Window, OBJID_CLIENT,
                                                     __uuidof(IDispatch),
                                                     reinterpret_cast<void**>(object));
        }
        return TForwardingAccessible::get_accChild(child, object);
    }
    // The point is on a label when it is on no window of the form or the
    // group box, and the label made last that covers it is shown.
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        const HRESULT found = Standard->accHitTest(left, top, child);
        const TControl::THandle* self = Control();
        if (FAILED(found) || !self || child->vt != VT_I4 || child->lVal != CHILDID_SELF) {
            return found;
        }
        POINT at{left, top};
        ScreenToClient(Window, &at);
        for (auto label = self->Children.rbegin(); label != self->Children.rend(); ++label) {
            RECT area = LabelArea(**label);
            if (!(*label)->Window && Spoken(*label) && LabelShowing(**label) &&
                PtInRect(&area, at)) {
                return Number((*label)->ChildId, child);
            }
        }
        return found;
    }
    // A box's text, which a screen reader may also write, as far as the box
    // takes typing; a button is pressed as a click would press it.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (const TControl::THandle* self = Self(child); self && self->Kind == THandleKind::Edit) {
            return Text(static_cast<const TEdit*>(self->Control)->Text(), value);
        }
        return TForwardingAccessible::get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        if (const TControl::THandle* self = Self(child); self && self->Kind == THandleKind::Edit) {
            const auto& box = static_cast<const TEdit&>(*self->Control);
            if (box.ReadOnly()) {
                return E_ACCESSDENIED;
            }
            std::wstring text = value ? value : L"";
            text.resize(std::min(text.size(), static_cast<std::size_t>(box.MaxLength())));
            SetWindowTextW(self->Window, text.c_str());
            return S_OK;
        }
        return Standard->put_accValue(child, value);
    }
    // A button that is disabled or hidden has no action.
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (const TControl::THandle* self = Self(child);
            self && self->Kind == THandleKind::Button) {
            *action = nullptr;
            return Pressable(*self) ? Text(std::wstring(L"Нажать"), action) : S_FALSE;
        }
        return TForwardingAccessible::get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (const TControl::THandle* self = Self(child);
            self && self->Kind == THandleKind::Button) {
            if (!Pressable(*self)) {
                return DISP_E_MEMBERNOTFOUND;
            }
            PostMessageW(self->Window, BM_CLICK, 0, 0);
            return S_OK;
        }
        return Standard->accDoDefaultAction(child);
    }

private:
    ~TAccessible() override = default;

    const TControl::THandle* Control() const { return HandleOf(Window); }

    bool Simple(const VARIANT& child) const override { return Label(child) != nullptr; }

    // The control itself, when the question is about it.
    const TControl::THandle* Self(const VARIANT& child) const {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF ? Control() : nullptr;
    }

    // The child of the form or group box that the number stands for.
    const TControl::THandle* Child(const VARIANT& child) const {
        const TControl::THandle* self = Control();
        if (!self || child.vt != VT_I4 || child.lVal == CHILDID_SELF) {
            return nullptr;
        }
        for (const TControl::THandle* candidate : self->Children) {
            if (candidate->ChildId == child.lVal && Spoken(candidate)) {
                return candidate;
            }
        }
        return nullptr;
    }
    const TControl::THandle* Label(const VARIANT& child) const {
        const TControl::THandle* found = Child(child);
        return found && !found->Window ? found : nullptr;
    }
    const TControl::THandle* Windowed(const VARIANT& child) const {
        const TControl::THandle* found = Child(child);
        return found && found->Window ? found : nullptr;
    }

    static std::vector<VARIANT> ChildrenOf(const TControl::THandle& container) {
        std::vector<VARIANT> children;
        for (const TControl::THandle* child : container.Children) {
            VARIANT entry;
            entry.vt = VT_EMPTY;
            IDispatch* object = nullptr;
            if (!Spoken(child)) {
                continue;
            }
            if (!child->Window) {
                Number(child->ChildId, &entry);
            } else if (SUCCEEDED(Ole()->AccessibleObjectFromWindow(
                           child->Window, OBJID_CLIENT, __uuidof(IDispatch),
                           reinterpret_cast<void**>(&object)))) {
                entry.vt = VT_DISPATCH;
                entry.pdispVal = object;
            } else {
                continue;
            }
            children.push_back(entry);
        }
        return children;
    }

    HWND Window;
};

} // namespace

LRESULT AccessibleObject(const TControl::THandle& handle, WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) {
        return 0;
    }
    IAccessible* standard = nullptr;
    if (!Ole() ||
        FAILED(Ole()->CreateStdAccessibleObject(handle.Window, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard)))) {
        return 0;
    }
    auto* accessible = new TAccessible(handle.Window, standard);
    const LRESULT result = Ole()->LresultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release();
    return result;
}

// A screen reader hears of what it can see.
void NotifyAccessibleChange(const TControl::THandle& handle, DWORD event) {
    HWND host = HostOf(handle);
    if (host && IsWindowVisible(host) && Spoken(&handle)) {
        NotifyWinEvent(event, host, OBJID_CLIENT, handle.Window ? CHILDID_SELF : handle.ChildId);
    }
}
