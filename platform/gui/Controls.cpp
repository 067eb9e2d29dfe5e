#include "Controls.h"

#include "Application.h"

void TControl::SetFontColor(TColor color) {
    TFont font = Font();
    font.Color = color;
    SetFont(font);
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    Fit();
}

// An autosized label grows and shrinks with its text, from its top left
// corner.
void TLabel::Fit() {
    if (!FAutoSize) {
        return;
    }
    const TSize extent = TextExtent();
    const TRect bounds = Bounds();
    SetBounds({bounds.Left, bounds.Top, extent.Width, extent.Height});
}

void TButton::Click() {
    // A second press that reaches the window while its error box is open
    // (a screen reader can press a button the box covers) waits for nobody.
    if (Application && Application->Reporting()) {
        return;
    }
    // Nor does a press that reaches a button disabled or hidden: a screen
    // reader's action, or a click message another program sends.
    if (!Enabled() || !Showing()) {
        return;
    }
    if (OnClick) {
        Guarded(OnClick);
    }
}

void TTimer::Fire() {
    if (OnTimer) {
        Guarded(OnTimer);
    }
}

TForm::~TForm() {
    while (!FComponents.empty()) {
        FComponents.pop_back();
    }
}

bool TForm::CloseQuery() {
    if (!OnCloseQuery) {
        return true;
    }
    bool canClose = false;
    Guarded([&] { canClose = OnCloseQuery(); });
    return canClose;
}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : FComponents) {
        if (component->Name() == name) {
            return component.get();
        }
    }
    return nullptr;
}
