#include "Controls.h"

#include "Application.h"
#include "Clock.h"

#include <algorithm>

void TControl::SetFont(const TFont& font) {
    SetNativeFont(font);
    FontChanged();
}

void TControl::SetFontColor(TColor color) {
    TFont font = Font();
    font.Color = color;
    SetFont(font);
}

void TLabel::SetCaption(const std::string& caption) {
    SetNativeCaption(caption);
    Fit();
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

namespace {

// The timers that are enabled, which FireDue looks through.
std::vector<TTimer*>& Running() {
    static std::vector<TTimer*> running;
    return running;
}

bool IsRunning(const TTimer* timer) {
    const std::vector<TTimer*>& running = Running();
    return std::find(running.begin(), running.end(), timer) != running.end();
}

} // namespace

void TTimer::SetInterval(int milliseconds) {
    FInterval = std::max(milliseconds, 0);
    if (FEnabled) {
        FDue = TClock::Now() + std::chrono::milliseconds(FInterval);
        Arm();
    }
}

// Enabling a running timer leaves it running; disabling and enabling it
// starts its interval afresh.
void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) {
        return;
    }
    FEnabled = enabled;
    if (enabled) {
        Running().push_back(this);
        FDue = TClock::Now() + std::chrono::milliseconds(FInterval);
        Arm();
    } else {
        std::erase(Running(), this);
        Stop();
    }
}

std::chrono::milliseconds TTimer::Remaining() const {
    if (!FEnabled || FInterval == 0) {
        return std::chrono::milliseconds(0);
    }
    return std::max(FDue - TClock::Now(), std::chrono::milliseconds(0));
}

void TTimer::Arm() {
    if (FInterval == 0) {
        Start(0);
        return;
    }
    const auto left = FDue - TClock::Now();
    Start(static_cast<int>(std::clamp(left, std::chrono::milliseconds(1), kStep).count()));
}

// The next interval counts from now: a timer that was due in a sleep fires
// once on waking, not once for every interval the sleep took.
void TTimer::Elapsed() {
    if (!FEnabled) {
        return;
    }
    if (FInterval > 0) {
        const auto now = TClock::Now();
        const bool due = now >= FDue;
        if (due) {
            FDue = now + std::chrono::milliseconds(FInterval);
        }
        Arm();
        if (!due) {
            return;
        }
    }
    if (OnTimer) {
        Guarded(OnTimer);
    }
}

void TTimer::FireDue() {
    const std::vector<TTimer*> running = Running();
    for (TTimer* timer : running) {
        if (IsRunning(timer) && timer->FInterval > 0 && TClock::Now() >= timer->FDue) {
            timer->Elapsed();
        }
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

TControl* TForm::NextInTabOrder(bool backwards) const {
    const auto count = static_cast<int>(FTabOrder.size());
    const TControl* focused = FocusedControl();
    int at = backwards ? count : -1;
    for (int i = 0; i < count; ++i) {
        if (FTabOrder[static_cast<std::size_t>(i)] == focused) {
            at = i;
        }
    }
    for (int step = 1; step <= count; ++step) {
        const int next = ((at + (backwards ? -step : step)) % count + count) % count;
        TControl* control = FTabOrder[static_cast<std::size_t>(next)];
        if (control->TabStop() && control->Showing() && control->Enabled()) {
            return control;
        }
    }
    return nullptr;
}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& component : FComponents) {
        if (component->Name() == name) {
            return component.get();
        }
    }
    return nullptr;
}
