/*
 * Counts paint events per widget with one event filter on the whole application, created on the
 * first call to Paints, which therefore needs a living QApplication.
 */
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
            const auto [entry, added] = Counts.try_emplace(watched, 0);
            // A widget made later at the same address starts afresh.
            if (added) {
                QObject::connect(watched, &QObject::destroyed, this,
                                 [this, watched] { Counts.erase(watched); });
            }
            ++entry->second;
        }
        // False lets the event go on to its widget, which still has to paint.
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
    // Looked up without inserting: an entry made here would keep try_emplace from reporting a new
    // one, and its removal on destruction would never be connected.
    const auto found = counter->Counts.find(WidgetOf(control));
    return found == counter->Counts.end() ? 0 : found->second;
}
