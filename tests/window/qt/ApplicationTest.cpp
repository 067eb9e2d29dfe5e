// The Qt backend as a pupil meets it: the toolkit's own texts in Russian,
// the error box over the window with what was typed shown as it was typed,
// and the window's icon.

#include "BoxWatcher.h"
#include "Errors.h"
#include "FormDriver.h"
#include "Pixels.h"
#include "QtHandles.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// The program's window, made as the program makes it: the application
// object's main window, over which its error box stands.
TForm1& MainWindow() {
    if (!Form1) {
        Application->CreateForm(Form1);
        if (!Testing::ShowAndWait(*Form1) ||
            !Testing::WaitUntil([] { return Form1->ExercisesMade(); })) {
            throw std::runtime_error("the main window did not appear");
        }
    }
    QWidget* window = WidgetOf(*Form1);
    window->showNormal();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        throw std::runtime_error("the main window is not active");
    }
    return *Form1;
}

// A new test in the main window, from the keyboard on "Старт!".
TForm1& StartedMainWindow() {
    TForm1& form = MainWindow();
    if (form.Button2->Visible()) {
        for (const auto& component : form.Components()) {
            if (auto* box = dynamic_cast<TEdit*>(component.get())) {
                box->SetText("");
            }
        }
        form.Button2->Click();
    }
    form.Button1->SetFocus();
    Testing::Press(TKey::Space);
    if (!form.Button2->Showing()) {
        throw std::runtime_error("no test started");
    }
    return form;
}

// The real error box, not the tests' recorder, for one test.
class RealErrorBox : public testing::Test {
protected:
    RealErrorBox() { Application->SetExceptionReporter({}); }
    ~RealErrorBox() override { Application->SetExceptionReporter(UnexpectedError); }
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// No pixel of the picture lets anything show through.
bool Opaque(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(Toolkit, SpeaksRussian) {
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    QLineEdit box;
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    EXPECT_TRUE(texts.join(' ').contains(QStringLiteral("Копировать")))
        << texts.join(' ').toStdString();
}

TEST_F(RealErrorBox, ShowsTheErrorWithItsTitle) {
    MainWindow();
    QString title, text, button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    TBoxWatcher watcher([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        button = box.buttons().isEmpty() ? QString() : box.buttons().front()->text();
    });
    Application->ShowException(EConvertError("«12а» — не целое число"));
    ASSERT_EQ(watcher.Boxes(), 1) << "no error box";
    EXPECT_FALSE(watcher.TimedOut());
    EXPECT_EQ(title, QStringLiteral("Ошибка"));
    EXPECT_EQ(text, QStringLiteral("«\u202A12а\u202C» — не целое число"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_FALSE(button.isEmpty());
}

TEST_F(RealErrorBox, ShowsAnErrorThatLeavesAHandler) {
    MainWindow();
    QString text;
    TBoxWatcher watcher([&](QMessageBox& box) { text = box.text(); });
    Guarded([] { throw EZeroDivide("деление на ноль"); });
    ASSERT_EQ(watcher.Boxes(), 1) << "no error box";
    EXPECT_EQ(text, QStringLiteral("Деление на ноль"));
}

// What the pupil typed is shown whole and as typed: no markup, and embedded
// left to right so that a right-to-left override cannot turn the words
// around it; the bidirectional controls in it are written out, not obeyed,
// so that none can end the embedding, and so are the characters that show
// nothing.
struct TypedCase {
    const char* Name;
    std::string Typed;
    std::string Shown;
};

// The bidirectional controls in a text, in their order.
QString BidiControls(const QString& text) {
    QString controls;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == 0x061C || code == 0x200E || code == 0x200F ||
            (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
            controls += c;
        }
    }
    return controls;
}

class TypedText : public RealErrorBox, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, IsShownPlainAndIsolated) {
    TForm1& form = StartedMainWindow();
    const std::string typed = GetParam().Typed;
    FormDriver::Type(*form.Find<TEdit>("V10"), typed);
    FormDriver::Type(*form.Find<TEdit>("V11"), "3");
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat shown = Qt::AutoText;
    TBoxWatcher watcher([&](QMessageBox& box) {
        text = box.text();
        format = box.textFormat();
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->textFormat();
        }
    });
    Testing::Click(*form.Button2);
    ASSERT_EQ(watcher.Boxes(), 1) << "no error box";
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, Qt::PlainText);
    EXPECT_TRUE(text.contains(QChar(0x202A) + Q(GetParam().Shown) + QChar(0x202C)))
        << text.toStdString();
    EXPECT_EQ(BidiControls(text), QString(QChar(0x202A)) + QChar(0x202C))
        << "only the embedding's own controls may reach the box";
    EXPECT_TRUE(text.startsWith(QStringLiteral("Пример 1, числитель ответа: ")))
        << text.toStdString();
    // Closed, the box leaves the pupil in the box, its text selected: the
    // window's focus is there when it is active again.
    const TEdit& box = *form.Find<TEdit>("V10");
    EXPECT_EQ(WidgetOf(form)->focusWidget(), WidgetOf(box));
    EXPECT_EQ(box.SelText(), typed);
    EXPECT_TRUE(form.Button2->Showing());
}

INSTANTIATE_TEST_SUITE_P(
    ErrorBox, TypedText,
    testing::Values(TypedCase{"Markup", "<b>12", "<b>12"},
                    TypedCase{"RightToLeftOverride", "\u202E12x", "<U+202E>12x"},
                    TypedCase{"EmbeddingEndedThenOverride", "\u202C\u202E12x",
                              "<U+202C><U+202E>12x"},
                    TypedCase{"EveryControl",
                              "\u061C\u200E\u200F\u202A\u202B\u202C1\u202D"
                              "\u202E\u2066\u2067\u2068\u2069",
                              "<U+061C><U+200E><U+200F><U+202A><U+202B>"
                              "<U+202C>1<U+202D><U+202E><U+2066><U+2067>"
                              "<U+2068><U+2069>"},
                    TypedCase{"QuotationMarks", "«1»2", "«1»2"},
                    TypedCase{"ZeroWidthSpaceAfterTheDigits", "13\u200B", "13<U+200B>"},
                    TypedCase{"Invisible", "\u200B1\u20602\uFEFF3\u00AD",
                              "<U+200B>1<U+2060>2<U+FEFF>3<U+00AD>"}),
    [](const auto& info) { return info.param.Name; });

// The box stands over the program's window, even when another window is
// active or the program's window is minimised.
enum class TWindowState { Active, Inactive, Minimised };

class OverTheWindow : public RealErrorBox, public testing::WithParamInterface<TWindowState> {};

TEST_P(OverTheWindow, TheBoxHasTheWindowAsItsParent) {
    QWidget* window = WidgetOf(MainWindow());
    QWidget other;
    other.setWindowTitle(QStringLiteral("другая программа"));
    if (GetParam() == TWindowState::Inactive) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_NE(QApplication::activeWindow(), window);
    } else if (GetParam() == TWindowState::Minimised) {
        window->showMinimized();
        ASSERT_TRUE(Testing::WaitUntil([&] { return window->isMinimized(); }));
    }
    QWidget* parent = nullptr;
    bool minimised = true;
    bool modal = false;
    TBoxWatcher watcher([&](QMessageBox& box) {
        parent = box.parentWidget();
        minimised = window->isMinimized();
        modal = box.isModal();
    });
    Application->ShowException(EConvertError("«x» — не целое число"));
    ASSERT_EQ(watcher.Boxes(), 1) << "no error box";
    EXPECT_EQ(parent, window);
    EXPECT_FALSE(minimised) << "the pupil would not see the box";
    EXPECT_TRUE(modal);
}

INSTANTIATE_TEST_SUITE_P(ErrorBox, OverTheWindow,
                         testing::Values(TWindowState::Active, TWindowState::Inactive,
                                         TWindowState::Minimised),
                         [](const auto& info) {
                             switch (info.param) {
                             case TWindowState::Active:
                                 return "Active";
                             case TWindowState::Inactive:
                                 return "Inactive";
                             case TWindowState::Minimised:
                                 return "Minimised";
                             }
                             return "";
                         });

// A screen reader can press "Готово!" while its error box is open: that
// press is ignored, not a second box inside the first.
TEST_F(RealErrorBox, ASecondDoneWhileTheBoxIsOpenIsIgnored) {
    TForm1& form = StartedMainWindow();
    FormDriver::Type(*form.Find<TEdit>("V10"), "x");
    FormDriver::Type(*form.Find<TEdit>("V11"), "3");
    auto* done = static_cast<QPushButton*>(WidgetOf(*form.Button2));
    bool pressed = false;
    const auto connection =
        QObject::connect(done, &QPushButton::clicked, [&pressed] { pressed = true; });
    TBoxWatcher watcher([&](QMessageBox&) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(done);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    watcher.ReadyToClose = [&pressed] { return pressed; };
    Testing::Click(*form.Button2);
    QObject::disconnect(connection);
    EXPECT_TRUE(pressed) << "the screen reader's press did not arrive";
    EXPECT_EQ(watcher.Boxes(), 1);
    EXPECT_FALSE(watcher.TimedOut());
    EXPECT_TRUE(form.Button2->Showing());
    EXPECT_EQ(form.C->Caption(), "");
    EXPECT_EQ(form.Find<TLabel>("B1")->Caption(), "");
}

// The real question box, not the tests' scripted answer, for one test.
class RealQuestionBox : public testing::Test {
protected:
    RealQuestionBox() { Application->SetQuestionAnswerer({}); }
    ~RealQuestionBox() override { Application->SetQuestionAnswerer(UnexpectedQuestion); }
};

// How the pupil answers the question box.
struct QuestionCase {
    const char* Name;
    void (*Answer)(QMessageBox&);
    bool Yes;
};

class QuestionAnswers : public RealQuestionBox, public testing::WithParamInterface<QuestionCase> {};

// The question before the window closes: the toolkit's question box over the
// window, in Russian, its text plain; Enter and Escape answer «Нет».
TEST_P(QuestionAnswers, AreYesOnlyWhenThePupilSaysSo) {
    QWidget* window = WidgetOf(MainWindow());
    QString title, text, yes, no, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
    TBoxWatcher watcher([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        format = box.textFormat();
        parent = box.parentWidget();
        yes = box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes)->text() : QString();
        no = box.button(QMessageBox::No) ? box.button(QMessageBox::No)->text() : QString();
        defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        GetParam().Answer(box);
    });
    watcher.ReadyToClose = [] { return false; };
    const bool answer = Application->Confirm("Тест ещё не сдан. <b>Закрыть</b> окно?");
    ASSERT_EQ(watcher.Boxes(), 1) << "no question box";
    EXPECT_FALSE(watcher.TimedOut()) << "the answer did not close the box";
    EXPECT_EQ(answer, GetParam().Yes);
    EXPECT_EQ(title, QStringLiteral("Подтверждение"));
    EXPECT_EQ(text, QStringLiteral("Тест ещё не сдан. <b>Закрыть</b> окно?"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(parent, window);
    EXPECT_EQ(yes, QStringLiteral("Да"));
    EXPECT_EQ(no, QStringLiteral("Нет"));
    EXPECT_EQ(defaultButton, QStringLiteral("Нет"));
}

INSTANTIATE_TEST_SUITE_P(
    QuestionBox, QuestionAnswers,
    testing::Values(
        QuestionCase{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
                     false},
        QuestionCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                     false},
        QuestionCase{"ClickOnYes",
                     [](QMessageBox& box) {
                         QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
                     },
                     true}),
    [](const auto& info) { return info.param.Name; });

// A screen reader writes a box through the toolkit's accessible interface
// (AT-SPI's text and value): while a test is answered it may, a marked box
// keeps what it was marked with.
TEST(ScreenReader, CannotWriteAMarkedBox) {
    FormDriver window;
    window.Start();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(WidgetOf(window.Box("V10")));
    ASSERT_NE(box, nullptr);
    QAccessibleEditableTextInterface* text = box->editableTextInterface();
    ASSERT_NE(text, nullptr);
    text->insertText(0, QStringLiteral("10"));
    EXPECT_EQ(window.Box("V10").Text(), "10");
    window.Done();
    ASSERT_FALSE(window.Form->Button2->Visible());

    const std::function<void()> writes[] = {
        [&] { box->setText(QAccessible::Value, QStringLiteral("99")); },
        [&] { text->insertText(0, QStringLiteral("7")); },
        [&] { text->replaceText(0, 1, QStringLiteral("5")); },
        [&] { text->deleteText(0, 1); },
    };
    for (const auto& write : writes) {
        write();
        EXPECT_EQ(window.Box("V10").Text(), "10") << &write - writes;
    }

    window.Form->Button1->SetFocus();
    Testing::Press(TKey::Space);
    ASSERT_TRUE(window.Form->Button2->Showing());
    box->setText(QAccessible::Value, QStringLiteral("3"));
    EXPECT_EQ(window.Box("V10").Text(), "3");
}

// The icon is the 32 × 32 picture the program carries: a red square, with
// no transparent pixel, holding x over y in black.
TEST(Window, ItsIconIsTheProgramsPicture) {
    QWidget* window = WidgetOf(MainWindow());
    const QImage picture(QStringLiteral(FQ_ICON_PNG));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull()) << "the window has no icon of its own";
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(DifferentPixels(ImageOf(shown), ImageOf(picture)), 0);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(Opaque(shown));
    ASSERT_NE(window->windowHandle(), nullptr);
    const QImage native = window->windowHandle()->icon().pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(DifferentPixels(ImageOf(native), ImageOf(picture)), 0)
        << "the native window has another icon";
    EXPECT_TRUE(Opaque(native));
}
