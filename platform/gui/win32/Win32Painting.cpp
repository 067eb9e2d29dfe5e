// Painting on Win32: the labels, the frames of group boxes and the colours
// of the controls on a form or a group box.
//
// Labels are drawn, not windows: in the order they were made, each on
// whatever was drawn before it, so that labels that overlap all show, and
// the windows on the same parent (boxes, buttons, a group box) cover them.

#include "Win32Handles.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace {

UINT LabelFormat(const TControl::THandle& label) {
    return DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | (label.WordWrap ? DT_WORDBREAK : 0);
}

// A label: its caption in its font and colour, greyed when it is disabled,
// on its own colour if it has one, clipped to its bounds.
void PaintLabel(HDC dc, const TControl::THandle& label, UINT dpi) {
    RECT area = LabelArea(label);
    if (!RectVisible(dc, &area)) {
        return;
    }
    if (label.Color) {
        FillRect(dc, &area, BrushFor(*label.Color));
    }
    SelectObject(dc, FontFor(label.Font, dpi));
    SetTextColor(dc, label.Enabled ? ToColorRef(label.Font.Color) : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, label.Caption.c_str(), static_cast<int>(label.Caption.size()), &area,
              LabelFormat(label));
}

// The frame of a group box, in the theme when there is one, and its title
// in its own font and colour on the background.
void PaintFrame(HDC dc, const TControl::THandle& box, UINT dpi) {
    SelectObject(dc, FontFor(box.Font, dpi));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT frame;
    GetClientRect(box.Window, &frame);
    frame.top += metrics.tmHeight / 2;
    if (HTHEME theme = OpenThemeData(box.Window, L"BUTTON")) {
        DrawThemeBackground(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
        CloseThemeData(theme);
    } else {
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    const int length = GetWindowTextLengthW(box.Window);
    if (length == 0) {
        return;
    }
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(box.Window, title.data(), length + 1);
    const int gap = Scaled(2, dpi);
    RECT text{Scaled(8, dpi), 0, 0, 0};
    DrawTextW(dc, title.c_str(), length, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const RECT back{text.left - gap, text.top, text.right + gap, text.bottom};
    FillRect(dc, &back, BrushFor(BackgroundOf(box)));
    SetTextColor(dc, IsWindowEnabled(box.Window) ? ToColorRef(box.Font.Color)
                                                 : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, title.c_str(), length, &text, DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

LRESULT ChildColors(HWND child, HDC dc, UINT message) {
    const TControl::THandle* handle = HandleOf(child);
    if (!handle || (handle->Kind == THandleKind::Edit && message == WM_CTLCOLORSTATIC &&
                    !IsWindowEnabled(child))) {
        return 0; // a disabled box looks as the system draws it; a read-only one as an editable one
    }
    SetTextColor(dc, ToColorRef(handle->Font.Color));
    if (handle->Kind == THandleKind::Edit && !handle->Color) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    const TColor background = BackgroundOf(*handle);
    SetBkColor(dc, ToColorRef(background));
    return reinterpret_cast<LRESULT>(BrushFor(background));
}

void PaintContainer(TControl::THandle& container) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(container.Window, &paint);
    const UINT dpi = DpiOf(container.Window);
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    if (container.Kind == THandleKind::GroupBox) {
        PaintFrame(dc, container, dpi);
    }
    for (const TControl::THandle* child : container.Children) {
        if (!child->Window && child->Visible) {
            PaintLabel(dc, *child, dpi);
        }
    }
    RestoreDC(dc, saved);
    EndPaint(container.Window, &paint);
}

bool LabelShowing(const TControl::THandle& label) {
    const HWND host = HostOf(label);
    return label.Visible && host && IsWindowVisible(host);
}

// A parent that is not shown, or has no window yet, is drawn whole when it
// appears.
void RepaintLabel(const TControl::THandle& label) {
    const HWND host = HostOf(label);
    if (label.Kind == THandleKind::Label && host && IsWindowVisible(host)) {
        RECT area = LabelArea(label);
        InvalidateRect(host, &area, TRUE);
    }
}

TColor BackgroundOf(const TControl::THandle& handle) {
    if (handle.Color) {
        return *handle.Color;
    }
    if (handle.Parent) {
        return BackgroundOf(*handle.Parent);
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return {GetRValue(face), GetGValue(face), GetBValue(face)};
}
