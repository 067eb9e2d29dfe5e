// The keys the window answers itself on Win32, and where the focus goes:
// Tab and Shift+Tab follow the form's keyboard order, Enter presses the
// focused button.

#include "Win32Handles.h"

namespace {

// Where a Tab or Shift+Tab takes the focus from the control that has it.
void MoveFocus(TForm& form, bool backwards) {
    TControl* next = form.NextInTabOrder(backwards);
    if (!next) {
        return;
    }
    const TControl::THandle& handle = next->Handle();
    SetFocus(handle.Window);
    // Tab selects the whole text of a box, so that typing replaces it.
    if (handle.Kind == THandleKind::Edit) {
        SendMessageW(handle.Window, EM_SETSEL, 0, -1);
    }
}

} // namespace

bool Focusable(HWND window) {
    const TControl::THandle* handle = HandleOf(window);
    return handle && handle->TabStop && IsWindowVisible(window) && IsWindowEnabled(window);
}

HWND FocusOnArrival(TControl::THandle& formHandle) {
    if (Focusable(formHandle.SavedFocus)) {
        return formHandle.SavedFocus;
    }
    for (const TControl* control : FormOf(formHandle).TabOrder()) {
        if (Focusable(control->Handle().Window)) {
            return control->Handle().Window;
        }
    }
    return nullptr;
}

bool HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_TAB && message.wParam != VK_RETURN)) {
        return false;
    }
    TControl::THandle* formHandle = FormHandleOf(message.hwnd);
    if (!formHandle || formHandle->Kind != THandleKind::Form) {
        return false;
    }
    TForm& form = FormOf(*formHandle);
    if (message.wParam == VK_TAB) {
        MoveFocus(form, GetKeyState(VK_SHIFT) < 0);
    } else if (TControl* focused = form.FocusedControl();
               focused && focused->Handle().Kind == THandleKind::Button) {
        // Enter and the keypad's Enter press the focused button; in a box
        // they do nothing.
        static_cast<TButton*>(focused)->Click();
    }
    return true;
}
