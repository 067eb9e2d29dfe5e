#include "Paints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class TPaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++Count;
        }
        return false;
    }

    int Count = 0;
};

} // namespace

int Paints() {
    static auto* counter = [] {
        auto* made = new TPaintCounter;
        QApplication::instance()->installEventFilter(made);
        return made;
    }();
    return counter->Count;
}
