// The library's timers on the page's: the page sets a browser timer for
// the time left, and the library's clock decides whether it is up.

#include "WebHandles.h"

#include <unordered_map>

namespace {

std::unordered_map<int, TTimer*>& Timers() {
    static std::unordered_map<int, TTimer*> timers;
    return timers;
}

} // namespace

TTimer* TimerOf(int id) {
    const auto found = Timers().find(id);
    return found == Timers().end() ? nullptr : found->second;
}

TTimer::TTimer(TForm&, std::string name)
    : TComponent(std::move(name)), FHandle(std::make_unique<THandle>()) {
    FHandle->Id = fq_timer_make();
    Timers()[FHandle->Id] = this;
}

TTimer::~TTimer() {
    SetEnabled(false);
    Timers().erase(FHandle->Id);
}

void TTimer::Start(int milliseconds) {
    fq_timer_start(FHandle->Id, milliseconds);
}

void TTimer::Stop() {
    fq_timer_stop(FHandle->Id);
}
