#include "Paints.h"

#include "QtHandles.h"

#include <QApplication>
#include <QEvent>

#include <map>

namespace {

class TPaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Counts[watched];
        }
        return false;
    }

    std::map<const QObject*, int> Counts;
};

} // namespace

int Paints(const TControl& control) {
    static auto* counter = [] {
        auto* made = new TPaintCounter;
        QApplication::instance()->installEventFilter(made);
        return made;
    }();
    const auto found = counter->Counts.find(WidgetOf(control));
    return found == counter->Counts.end() ? 0 : found->second;
}
