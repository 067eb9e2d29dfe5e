// The library's timers on Win32: a timer is a WM_TIMER of its form's
// window; one of interval 0 the message loop fires when it is idle.

#include "Win32Handles.h"

#include <map>
#include <vector>

namespace {

// The timers by their id: a WM_TIMER may still be waiting when its timer
// has gone.
std::map<UINT_PTR, TTimer*>& Timers() {
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

std::vector<UINT_PTR> IdleTimers() {
    std::vector<UINT_PTR> idle;
    for (const auto& [id, timer] : Timers()) {
        if (timer->Enabled() && timer->Interval() == 0) {
            idle.push_back(id);
        }
    }
    return idle;
}

} // namespace

// A timer of interval 0 fires whenever the window has nothing else to do:
// after every input, paint and timer message that was waiting. True when
// one fired.
bool FireIdleTimers() {
    const std::vector<UINT_PTR> idle = IdleTimers();
    for (const UINT_PTR id : idle) {
        FireTimer(id);
    }
    return !idle.empty();
}

bool IdleTimersEnabled() {
    return !IdleTimers().empty();
}

void FireTimer(UINT_PTR id) {
    const auto found = Timers().find(id);
    if (found != Timers().end()) {
        found->second->Elapsed();
    }
}

TTimer::TTimer(TForm& owner, std::string name)
    : TComponent(std::move(name)), FHandle(std::make_unique<THandle>()) {
    static UINT_PTR lastId = 0;
    FHandle->Owner = owner.Handle().Window;
    FHandle->Id = ++lastId;
    Timers().emplace(FHandle->Id, this);
}

TTimer::~TTimer() {
    SetEnabled(false);
    Timers().erase(FHandle->Id);
}

// A timer of interval 0 needs no system timer: the message loop fires it
// when it is idle.
void TTimer::Start(int milliseconds) {
    if (milliseconds > 0) {
        SetTimer(FHandle->Owner, FHandle->Id, static_cast<UINT>(milliseconds), nullptr);
    } else {
        KillTimer(FHandle->Owner, FHandle->Id);
    }
}

void TTimer::Stop() {
    KillTimer(FHandle->Owner, FHandle->Id);
}
