/*
 * Shows a single form with sample labels, buttons, a group box and an edit, all placed by fixed
 * pixel numbers. The form's constructor builds everything, so the work is done once the
 * application creates the form; after that only the two click handlers act. One reveals the
 * exercise box, the other ends in an exception.
 */
#include "Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    struct TDemo : TForm {
        TDemo() : TForm("Demo") {
            SetCaption(" Тест \"Сложение и вычитание дробей с разными знаменателями\" ");
            SetColor(clInfoBk);
            SetClientSize(1000, 498);
            SetPosition(17, 112);
            SetProgramIcon();
            auto& label = Add<TLabel>(*this, "Label1");
            label.SetFont(BookAntiqua(21));
            label.SetWordWrap(true);
            label.SetBounds({216, 168, 514, 104});
            label.SetCaption("      Вам предстоит решить 10 примеров за 10 минут. Ведите ваш ответ "
                             "в пустые ячейки. После нажатия кнопки \"Старт!\" запустится таймер.");
            auto& start = Add<TButton>(*this, "Button1");
            start.SetFont(BookAntiqua(21));
            start.SetBounds({408, 296, 113, 41});
            start.SetCaption("Старт!");
            auto& box = Add<TGroupBox>(*this, "GroupBox1");
            box.SetBounds({16, 16, 969, 425});
            box.SetFont(BookAntiqua(24, {false, false, true}, clBackground));
            box.SetColor(clInfoBk);
            box.SetCaption(" Тест \"Сложение и вычитание дробей с разными знаменателями\" ");
            // Hidden at the start because it spans 16 to 985 across and 16 to 441 down, the area
            // where the introduction and the start button stand. The second button (top 456) and
            // the grade (top 464) lie below it.
            box.Hide();
            auto& value = Add<TLabel>(box, "L10");
            value.SetFont(BookAntiqua(16, {true}));
            // With autosizing on, the bounds below give only a position; their zero size is a
            // placeholder.
            value.SetAutoSize(true);
            value.SetBounds({56, 56, 0, 0});
            value.SetCaption("12");
            auto& bar = Add<TLabel>(box, "Bar");
            bar.SetFont(BookAntiqua(19));
            bar.SetBounds({48, 64, 30, 23});
            bar.SetCaption("___");
            auto& verdict = Add<TLabel>(box, "B1");
            verdict.SetFont(BookAntiqua(16, {true}, clGreen));
            verdict.SetAutoSize(true);
            verdict.SetBounds({272, 72, 0, 0});
            verdict.SetCaption("Верно!");
            auto& edit = Add<TEdit>(box, "V10");
            edit.SetFont(BookAntiqua(13, {true}));
            edit.SetBounds({192, 56, 33, 26});
            edit.SetAccessibleName("Пример 1, числитель ответа");
            auto& done = Add<TButton>(*this, "Button2");
            done.SetFont(BookAntiqua(21));
            done.SetBounds({784, 456, 91, 33});
            done.SetCaption("Готово!");
            auto& grade = Add<TLabel>(*this, "C");
            grade.SetFont(BookAntiqua(21, {true, true}, clRed));
            grade.SetAutoSize(true);
            grade.SetBounds({40, 464, 0, 0});
            grade.SetCaption("Оценка: 5");
            // The captures refer to the controls, not to the constructor's local names, so the
            // handler works after the constructor returns, as long as the controls live.
            start.OnClick = [&box, &edit] {
                box.Show();
                edit.SetFocus();
            };
            // Nothing here catches the exception: it leaves the handler for whoever called it.
            done.OnClick = [] { throw std::runtime_error("«12а» — не целое число"); };
            SetTabOrder({&start, &edit, &done});
        }
    };
    TDemo* form = nullptr;
    application.CreateForm(form);
    application.Run();
    return 0;
}
