// The floor of start-up: a window of the same toolkit with one label, one
// box and one button.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1000, 498);
    auto* label = new QLabel(QStringLiteral("Вам предстоит решить 10 примеров"), &window);
    label->move(216, 168);
    auto* box = new QLineEdit(&window);
    box->setGeometry(192, 56, 33, 26);
    auto* button = new QPushButton(QStringLiteral("Старт!"), &window);
    button->setGeometry(408, 296, 113, 41);
    window.show();
    return QApplication::exec();
}
