// The application object: the toolkit in Russian, the error box over the
// window.

#include "Application.h"
#include "Errors.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void theToolkitSpeaksRussian() {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QLineEdit box;
        // The caller owns the menu that Qt creates here, so the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        // Searches the joined texts because an action's text can also carry a shortcut.
        QVERIFY2(texts.join(' ').contains(QStringLiteral("Копировать")),
                 qPrintable(texts.join(' ')));
    }

    void anErrorIsShownInAMessageBox() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString title, text, button;
        // Scheduled before the box opens, because ShowException returns only once the box is
        // closed; the timer fires in the box's own event loop, reads it and accepts it.
        QTimer::singleShot(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            button = box->buttons().front()->text();
            box->accept();
        });
        ShowException(EConvertError("«12а» — не целое число"));
        QCOMPARE(title, QString("Ошибка"));
        QCOMPARE(text, QString("«12а» — не целое число"));
        QVERIFY(!button.isEmpty());

        QTimer::singleShot(100, [&] {
            text = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->text();
            QApplication::activeModalWidget()->close();
        });
        // The exception's message starts with a small letter and the box's text with a capital
        // one, so the comparison below tells the box's own wording from the raw message.
        Guarded([] { throw EZeroDivide("деление на ноль"); });
        QCOMPARE(text, QString("Деление на ноль"));
    }
};

int main(int argc, char** argv) {
    // Qt needs the application object before any widget exists, so it is built and initialized
    // ahead of the tests. The result of qExec becomes the exit code, 0 when every test passes.
    TApplication application(argc, argv);
    application.Initialize();
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
