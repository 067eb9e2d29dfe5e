// From a click on "Готово!" to the window repainted with the ten keys and
// verdicts and the grade, in the real window offscreen.

#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

TForm1* Window = nullptr;

void FillAnswers() {
    int i = 0;
    for (QLineEdit* box : Window->findChildren<QLineEdit*>()) {
        box->setText(QString::number(++i % 7));
    }
}

void BM_DoneToRepaintedWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Window->Button1->click();
        FillAnswers();
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(Window->Button2, Qt::LeftButton);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DoneToRepaintedWindow);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TForm1 window;
    Window = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
