#include "Unit1.h"

#include "AnswerKey.h"
#include "Application.h"
#include "Checking.h"
#include "Fraction.h"
#include "Graphics.h"
#include "Layout.h"
#include "Speech.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

const QString kCaption =
    QStringLiteral(" Тест \"Сложение и вычитание дробей с разными знаменателями\" ");

const QString kIntroduction = QStringLiteral(
    "      Вам предстоит решить 10 примеров за 10 минут. Ведите ваш ответ в пустые ячейки. После "
    "нажатия кнопки \"Старт!\" запустится таймер. Для начала работы нажмите кнопку \"Старт!\" "
    "Удачи!");

const QString kSeparator = QStringLiteral("| | | | | | | | | | | | | | | | |  ");

// How a label of the rows looks. A width of 0 means the label is autosized
// and grows with its text.
struct TLabelStyle {
    const char* Text;
    int Width;
    int Height;
    int Pixels;
    TFontStyle Font;
    TColor Color;
    bool WordWrap = false;
};

constexpr TLabelStyle kNumberStyle = {"", 18, 26, 21, {}, clBackground};
constexpr TLabelStyle kValueStyle = {"", 0, 0, 16, {true}, clWindowText};
constexpr TLabelStyle kVerdictStyle = {"", 0, 0, 16, {true}, clRed};
constexpr TLabelStyle kBarStyle = {"___", 30, 23, 19, {}, clWindowText};
constexpr TLabelStyle kLongBarStyle = {"_____", 50, 23, 19, {}, clWindowText};
constexpr TLabelStyle kPlusStyle = {"+", 13, 26, 21, {true}, clWindowText};
constexpr TLabelStyle kMinusStyle = {"-", 8, 28, 24, {true}, clWindowText};
constexpr TLabelStyle kEqualsStyle = {"=", 13, 26, 21, {true}, clWindowText};

constexpr int kStartTop = 296;
// At least this much room between the end of the introduction and "Старт!".
constexpr int kIntroductionGap = 16;

constexpr int kBoxWidth = 33;
constexpr int kBoxHeight = 26;
constexpr int kBoxPixels = 13;

// A plus stands lower than a minus, so that both sit on the middle line.
constexpr int kPlusTop = 16;
constexpr int kMinusTop = 8;

QLabel* NewLabel(QWidget* parent, const TLabelStyle& style, int left, int top,
                 const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(BookAntiqua(style.Pixels, style.Font));
    SetFontColor(label, style.Color);
    label->setWordWrap(style.WordWrap);
    label->move(left, top);
    if (style.WordWrap) {
        label->resize(style.Width, style.Height);
    } else if (style.Width > 0) {
        // Letters of the installed serif may reach lower than the layout's.
        label->resize(QSize(style.Width, style.Height).expandedTo(label->sizeHint()));
    } else {
        label->adjustSize();
    }
    return label;
}

QLabel* NewLabel(QWidget* parent, const TLabelStyle& style, int left, int top) {
    return NewLabel(parent, style, left, top, QString::fromUtf8(style.Text));
}

QLineEdit* NewBox(QWidget* parent, int left, int top, const QString& accessibleName) {
    auto* box = new QLineEdit(parent);
    box->setFont(BookAntiqua(kBoxPixels, {true, false, false}));
    box->setGeometry(left, top, kBoxWidth, kBoxHeight);
    box->setAccessibleName(accessibleName);
    return box;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(BookAntiqua(21));
    button->setGeometry(geometry);
    return button;
}

// An autosized label grows with its text.
void ShowText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void ShowText(QLabel* label, const std::string& text) {
    ShowText(label, QString::fromStdString(text));
}

std::string TextOf(const QLineEdit* box) {
    return box ? box->text().toStdString() : std::string();
}

QString BoxName(int number, const char* box) {
    return QStringLiteral("Пример %1, %2").arg(number).arg(QString::fromUtf8(box));
}

// The labels of a row that the test writes, and where each is kept.
struct TNamedLabel {
    TPiece Piece;
    char Role;
    const TLabelStyle* Style;
    QLabel* TRowControls::*Slot;
};

constexpr TNamedLabel kNamedLabels[] = {
    {TPiece::FirstWhole, 'H', &kValueStyle, &TRowControls::FirstWhole},
    {TPiece::SecondWhole, 'H', &kValueStyle, &TRowControls::SecondWhole},
    {TPiece::Verdict, 'B', &kVerdictStyle, &TRowControls::Verdict},
    {TPiece::KeyNum, 'O', &kValueStyle, &TRowControls::KeyNum},
    {TPiece::KeyDen, 'O', &kValueStyle, &TRowControls::KeyDen},
    {TPiece::KeyWhole, 'C', &kValueStyle, &TRowControls::KeyWhole},
};

// The answer boxes of a row, what a screen reader calls each, and where each is kept.
struct TNamedBox {
    TPiece Piece;
    char Role;
    const char* Spoken;
    QLineEdit* TRowControls::*Slot;
};

constexpr TNamedBox kNamedBoxes[] = {
    {TPiece::AnswerNum, 'V', "числитель ответа", &TRowControls::AnswerNum},
    {TPiece::AnswerDen, 'V', "знаменатель ответа", &TRowControls::AnswerDen},
    {TPiece::AnswerWhole, 'E', "целая часть ответа", &TRowControls::AnswerWhole},
};

template <typename T, std::size_t N> const T* Find(const T (&table)[N], TPiece piece) {
    for (const T& entry : table) {
        if (entry.Piece == piece) {
            return &entry;
        }
    }
    return nullptr;
}

// The bars and the "=" of a row, which nothing writes to.
const TLabelStyle& DecorationStyle(TPiece piece) {
    switch (piece) {
    case TPiece::Bar:
        return kBarStyle;
    case TPiece::LongBar:
        return kLongBarStyle;
    default:
        return kEqualsStyle;
    }
}

} // namespace

TForm1::TForm1(TDrawSource draws) : Draws(std::move(draws)) {
    CreateIntroduction();
    Guarded([this] { FormCreate(); });
}

void TForm1::CreateIntroduction() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/fraction-quiz.xpm")));
    setFont(SansSerif(11));
    SetBackgroundColor(this, clInfoBk);
    // The window is 1008 × 532 with its frame; this is its client area.
    setFixedSize(1000, 498);
    move(17, 112);

    Label1 = NewLabel(this, {"", 514, 104, 21, {}, clWindowText, true}, 216, 168, kIntroduction);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A serif with wider letters or lines than the one the layout was drawn
    // with needs more room for the introduction: the label grows upwards, so
    // that its end is not cut off and "Старт!" stays where it is.
    const int introductionHeight =
        std::max(Label1->height(), Label1->heightForWidth(Label1->width()));
    const int introductionTop =
        std::min(Label1->y(), kStartTop - kIntroductionGap - introductionHeight);
    Label1->setGeometry(Label1->x(), introductionTop, Label1->width(), introductionHeight);

    Button1 = NewButton(this, QStringLiteral("Старт!"), {408, kStartTop, 113, 41});
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 16, 969, 425);
    GroupBox1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTestLengthMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Button2Click(); }); });
}

// The window first shows only the introduction; the hidden exercises, with
// their many labels in fonts of their own, are built right after it has
// been painted, so that it appears at once.
void TForm1::paintEvent(QPaintEvent*) {
    if (!ExercisesQueued) {
        ExercisesQueued = true;
        QTimer::singleShot(0, this, [this] { CreateExercises(); });
    }
}

void TForm1::CreateExercises() {
    if (Button2) {
        return;
    }
    GroupBox1->setTitle(kCaption);
    GroupBox1->setFont(BookAntiqua(24, {false, false, true}));
    SetFontColor(GroupBox1, clBackground);
    // Shown, the exercises cover the introduction and "Старт!".
    SetBackgroundColor(GroupBox1, clInfoBk);

    // The rows stand on a plain area of the group box's size: a screen
    // reader would otherwise give every empty label the group box's title.
    ExerciseArea = new QWidget(GroupBox1);
    ExerciseArea->setGeometry(GroupBox1->rect());

    Label34 =
        NewLabel(ExerciseArea, {"", 17, 391, 19, {}, clBackground, true}, 472, 32, kSeparator);
    Label34->setObjectName(QStringLiteral("Label34"));
    for (const TRowSpec& row : ExerciseRows()) {
        CreateRow(row);
    }

    Button2 = NewButton(this, QStringLiteral("Готово!"), {784, 456, 91, 33});
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });

    C = NewLabel(this, {"", 0, 0, 21, {true, true, false}, clRed}, 40, 464, QString());
    C->setObjectName(QStringLiteral("C"));
    C->hide();

    SetTabOrder();
}

void TForm1::CreateRow(const TRowSpec& row) {
    const int number = row.Number;
    const int top = RowTop(number);
    TRowControls& controls = Row(number);
    TLabelStyle numberStyle = kNumberStyle;
    numberStyle.Width = number == 10 ? 29 : numberStyle.Width;
    controls.Number = NewLabel(ExerciseArea, numberStyle, row.NumberLeft, top + row.NumberTop,
                               QStringLiteral("%1)").arg(number));

    for (const TPlacement& p : *row.Shape) {
        const int y = top + p.Top;
        const auto name = [&](char role) {
            return QString::fromStdString(ControlName(role, number, p.Digit));
        };
        if (const TNamedLabel* named = Find(kNamedLabels, p.Piece)) {
            QLabel* label = NewLabel(ExerciseArea, *named->Style, p.Left, y);
            label->setObjectName(name(named->Role));
            controls.*named->Slot = label;
        } else if (const TNamedBox* named = Find(kNamedBoxes, p.Piece)) {
            QLineEdit* box = NewBox(ExerciseArea, p.Left, y, BoxName(number, named->Spoken));
            box->setObjectName(name(named->Role));
            controls.*named->Slot = box;
        } else if (p.Piece == TPiece::Operand || p.Piece == TPiece::HiddenOperand) {
            QLabel* label = NewLabel(ExerciseArea, kValueStyle, p.Left, y);
            label->setObjectName(name('L'));
            label->setHidden(p.Piece == TPiece::HiddenOperand);
            controls.Operand.at(p.Digit) = label;
        } else if (p.Piece == TPiece::Operator) {
            NewLabel(ExerciseArea, row.Plus ? kPlusStyle : kMinusStyle, p.Left,
                     top + (row.Plus ? kPlusTop : kMinusTop));
        } else {
            NewLabel(ExerciseArea, DecorationStyle(p.Piece), p.Left, y);
        }
    }
}

void TForm1::SetTabOrder() {
    QWidget* previous = Button1;
    for (const char* name : AnswerBoxOrder()) {
        QWidget* box = ExerciseArea->findChild<QLineEdit*>(QString::fromLatin1(name));
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    QWidget::setTabOrder(previous, Button2);
}

void TForm1::FormCreate() {
    SeedRandom();
}

void TForm1::Button1Click() {
    CreateExercises();
    GroupBox1->show();
    Button2->show();
    C->show();
    GenerateProblems(Quiz, Draws);
    ClearResults();
    for (int number = 1; number <= kProblemCount; ++number) {
        ShowOperands(number);
    }
    Timer1->start();
    Row(1).AnswerNum->setFocus();
}

void TForm1::Button2Click() {
    Timer1->stop();
    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(Quiz, number);
        ShowKey(number);
    }
    Quiz.CorrectCount = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        const TRowControls& row = Row(number);
        const TAnswerTexts texts{TextOf(row.AnswerNum), TextOf(row.AnswerDen),
                                 TextOf(row.AnswerWhole)};
        ShowVerdict(number, CheckAnswer(Quiz, number, texts));
    }
    ShowText(C, GradeFor(Quiz.CorrectCount));
    // Hiding "Готово!" would hand the keyboard focus on to the covered
    // "Старт!", where a stray Space would throw the marked test away.
    if (Button2->hasFocus()) {
        Row(1).AnswerNum->setFocus();
    }
    Button2->hide();
}

void TForm1::ShowOperands(int number) {
    const TProblem& problem = ProblemOf(Quiz, number);
    TRowControls& row = Row(number);
    const std::array<float, 4> operands = {problem.Left.Num, problem.Left.Den, problem.Right.Num,
                                           problem.Right.Den};
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (row.Operand[i]) {
            ShowText(row.Operand[i], NumberText(operands[i]));
        }
    }
    // A whole part of 0 is not shown; its label keeps its text.
    if (row.FirstWhole && problem.Left.Whole != 0) {
        ShowText(row.FirstWhole, IntText(problem.Left.Whole));
    }
    if (row.SecondWhole && problem.Right.Whole != 0) {
        ShowText(row.SecondWhole, IntText(problem.Right.Whole));
    }
    // A screen reader says the exercise as a whole, on its number and with
    // each of its boxes.
    const QString speech = QString::fromStdString(ExerciseSpeech(number, problem));
    row.Number->setAccessibleName(speech);
    for (QLineEdit* box : {row.AnswerNum, row.AnswerDen, row.AnswerWhole}) {
        if (box) {
            box->setAccessibleDescription(speech);
        }
    }
}

void TForm1::ShowKey(int number) {
    const TMixedNumber& key = ProblemOf(Quiz, number).Key;
    TRowControls& row = Row(number);
    ShowText(row.KeyNum, NumberText(key.Num));
    ShowText(row.KeyDen, NumberText(key.Den));
    if (row.KeyWhole) {
        ShowText(row.KeyWhole, IntText(key.Whole));
    }
    row.Verdict->setAccessibleDescription(
        QStringLiteral("Правильный ответ: %1").arg(QString::fromStdString(KeySpeech(number, key))));
}

void TForm1::ShowVerdict(int number, TVerdict verdict) {
    QLabel* label = Row(number).Verdict;
    switch (verdict) {
    case vdCorrect:
        ShowText(label, QStringLiteral("Верно!"));
        SetFontColor(label, clGreen);
        break;
    case vdNotFilled:
        ShowText(label, QStringLiteral("Не верно!"));
        SetFontColor(label, clRed);
        break;
    case vdUnmarked: // a wrong answer gets no mark; its key stands beside it
        ShowText(label, QString());
        SetFontColor(label, clRed);
        break;
    }
}

// A new test starts with empty boxes, no keys, no marks and no grade.
void TForm1::ClearResults() {
    for (const TRowControls& row : Rows) {
        for (QLineEdit* box : {row.AnswerNum, row.AnswerDen, row.AnswerWhole}) {
            if (box) {
                box->clear();
            }
        }
        for (QLabel* label : {row.KeyNum, row.KeyDen, row.KeyWhole, row.Verdict}) {
            if (label) {
                ShowText(label, QString());
            }
        }
        SetFontColor(row.Verdict, clRed);
        row.Verdict->setAccessibleDescription(QString());
    }
    ShowText(C, QString());
}
