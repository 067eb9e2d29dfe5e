// The Win32 backend of the GUI class library as a Windows user meets it,
// beyond what every backend promises (tests/gui): the frame around the
// client area, the windows and their z-order, the messages of other
// programs, the fonts, the DPI, the screen reader's names, the system's
// message boxes, and a form the system gave no window.

#include "Application.h"
#include "Pixels.h"
#include "Testing.h"
#include "Win32Handles.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Testing::TKey;

HWND WindowOf(const TControl& control) {
    return control.Handle().Window;
}

// A form like the test's own: a label, a box, buttons and a group box that
// covers "Старт!" when it is shown.
class TSampleForm : public TForm {
public:
    TSampleForm() : TForm("Sample") {
        SetCaption("Пример окна");
        SetColor(clInfoBk);
        SetClientSize(600, 300);
        SetPosition(40, 40);
        Intro.SetFont(BookAntiqua(21, {}, clRed));
        Intro.SetAutoSize(true);
        Intro.SetBounds({16, 16, 0, 0});
        Intro.SetCaption("Вам предстоит решить");
        Start.SetFont(BookAntiqua(21));
        Start.SetBounds({200, 120, 113, 41});
        Start.SetCaption("Старт!");
        Start.OnClick = [this] { ++StartClicks; };
        Box.SetBounds({8, 8, 584, 220});
        Box.SetColor(clInfoBk);
        Box.SetFont(BookAntiqua(24, {false, false, true}, clBackground));
        Box.SetCaption(" Тест ");
        Box.Hide();
        Verdict.SetFont(BookAntiqua(16, {true}, clRed));
        Verdict.SetAutoSize(true);
        Verdict.SetBounds({300, 60, 0, 0});
        First.SetBounds({40, 60, 33, 26});
        Second.SetBounds({90, 60, 33, 26});
        Third.SetBounds({140, 60, 33, 26});
        Done.SetBounds({480, 240, 91, 33});
        Done.SetCaption("Готово!");
        Done.OnClick = [this] { ++DoneClicks; };
        SetTabOrder({&Start, &First, &Second, &Third, &Done});
    }

    TLabel& Intro = Add<TLabel>(*this, "Intro");
    TButton& Start = Add<TButton>(*this, "Start");
    TGroupBox& Box = Add<TGroupBox>(*this, "Box");
    TLabel& Verdict = Add<TLabel>(Box, "Verdict");
    TEdit& First = Add<TEdit>(Box, "First");
    TEdit& Second = Add<TEdit>(Box, "Second");
    TEdit& Third = Add<TEdit>(Box, "Third");
    TButton& Done = Add<TButton>(*this, "Done");
    int StartClicks = 0;
    int DoneClicks = 0;
};

class Win32Backend : public ::testing::Test {
protected:
    void SetUp() override {
        App.Initialize();
        App.CreateForm(Form);
        ASSERT_TRUE(Testing::ShowAndWait(*Form));
    }

    // Shows the exercises, as "Старт!" does.
    void ShowBox() {
        Form->Box.Show();
        Form->First.SetFocus();
        Testing::ProcessMessages();
    }

    // Tells the window that it now stands on a screen of this DPI, as
    // Windows does when it is moved to one.
    void ChangeDpi(UINT dpi) {
        HWND window = WindowOf(*Form);
        RECT frame;
        GetWindowRect(window, &frame);
        RECT suggested{frame.left, frame.top, frame.left + Scaled(650, dpi),
                       frame.top + Scaled(350, dpi)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
    }

    int Argc = 1;
    char Name[16] = "backend_tests";
    char* Argv[2] = {Name, nullptr};
    TApplication App{Argc, Argv};
    TSampleForm* Form = nullptr;
};

TEST_F(Win32Backend, FrameGoesAroundTheClientAreaOfTheDesignSize) {
    RECT client;
    GetClientRect(WindowOf(*Form), &client);
    EXPECT_EQ(client.right, 600);
    EXPECT_EQ(client.bottom, 300);
    RECT frame;
    GetWindowRect(WindowOf(*Form), &frame);
    EXPECT_GT(frame.bottom - frame.top, 300) << "a caption above the client area";
}

TEST_F(Win32Backend, ControlsStandWhereTheLayoutPutsThem) {
    RECT area;
    GetWindowRect(WindowOf(Form->Start), &area);
    MapWindowPoints(nullptr, WindowOf(*Form), reinterpret_cast<POINT*>(&area), 2);
    EXPECT_EQ(area.left, 200);
    EXPECT_EQ(area.top, 120);
    EXPECT_EQ(area.right - area.left, 113);
    EXPECT_EQ(area.bottom - area.top, 41);
}

// The shown group box is the window at the place of "Старт!".
TEST_F(Win32Backend, ShownGroupBoxIsTheWindowOverStart) {
    ShowBox();
    POINT middle{256, 140};
    EXPECT_EQ(ChildWindowFromPointEx(WindowOf(*Form), middle, CWP_SKIPINVISIBLE),
              WindowOf(Form->Box));
}

TEST_F(Win32Backend, GroupBoxHoldsItsControls) {
    ShowBox();
    EXPECT_EQ(GetParent(WindowOf(Form->First)), WindowOf(Form->Box));
    RECT box;
    RECT first;
    GetWindowRect(WindowOf(Form->Box), &box);
    GetWindowRect(WindowOf(Form->First), &first);
    RECT both;
    IntersectRect(&both, &box, &first);
    EXPECT_TRUE(EqualRect(&both, &first));
}

TEST_F(Win32Backend, TabIntoABoxSelectsItsText) {
    ShowBox();
    Form->Second.SetText("12");
    Testing::Press(TKey::Tab);
    ASSERT_TRUE(Form->Second.Focused());
    EXPECT_EQ(Form->Second.SelText(), "12");
    Testing::Type("7");
    EXPECT_EQ(Form->Second.Text(), "7");
}

// What another program sends a box, as it can send any window: it neither
// writes a read-only box, nor makes it writable, nor puts more in a box than
// it takes.
TEST_F(Win32Backend, ABoxTakesFromOtherProgramsNoMoreThanTypingWould) {
    struct TMessage {
        const char* Name;
        std::function<void(HWND)> Send;
    };
    const std::vector<TMessage> writes = {
        {"WM_SETTEXT",
         [](HWND box) { SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7")); }},
        {"EM_REPLACESEL",
         [](HWND box) { SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"7")); }},
        {"EM_SETREADONLY, then WM_CHAR",
         [](HWND box) {
             SendMessageW(box, EM_SETREADONLY, FALSE, 0);
             SendMessageW(box, WM_CHAR, L'7', 0);
         }},
    };
    ShowBox();
    Form->First.SetMaxLength(20);
    for (const TMessage& write : writes) {
        Form->First.SetText("5");
        Form->First.SetReadOnly(true);
        write.Send(WindowOf(Form->First));
        EXPECT_EQ(Form->First.Text(), "5") << write.Name;
        EXPECT_TRUE(Form->First.ReadOnly()) << write.Name;
    }
    Form->First.SetReadOnly(false);
    SendMessageW(WindowOf(Form->First), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"1234567890123456789012345"));
    EXPECT_EQ(Form->First.Text(), "12345678901234567890");
    Form->First.SetText("");
    Testing::Type("8");
    EXPECT_EQ(Form->First.Text(), "8");
}

TEST_F(Win32Backend, FocusComesBackWhenTheWindowIsActiveAgain) {
    ShowBox();
    Form->Third.SetFocus();
    HWND other = CreateWindowExW(0, L"STATIC", L"другое окно", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    ASSERT_TRUE(Testing::WaitUntil([&] { return GetForegroundWindow() == other; }));
    DestroyWindow(other);
    SetForegroundWindow(WindowOf(*Form));
    EXPECT_TRUE(Testing::WaitUntil([&] { return Form->Third.Focused(); }));
}

TEST_F(Win32Backend, FontIsTheFirstInstalledFamilyWithCyrillic) {
    Form->Done.SetFont(
        {{"Нет такого шрифта", "Book Antiqua", "Palatino Linotype", "P052"}, 21, {}, clWindowText});
    HWND window = WindowOf(Form->Done);
    HDC dc = GetDC(window);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(window, dc);
    const std::wstring chosen = face;
    EXPECT_TRUE(chosen == L"Book Antiqua" || chosen == L"Palatino Linotype" || chosen == L"P052")
        << Utf8(face, static_cast<int>(chosen.size()));
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 21) << "a height of -21 is 21 pixels";
}

TEST_F(Win32Backend, NewDpiScalesEveryControlAndItsFont) {
    HWND window = WindowOf(*Form);
    RECT frame;
    GetWindowRect(window, &frame);
    const LONG_PTR fontBefore = SendMessageW(WindowOf(Form->Start), WM_GETFONT, 0, 0);
    RECT suggested{frame.left, frame.top, frame.left + 1300, frame.top + 700};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT start;
    GetWindowRect(WindowOf(Form->Start), &start);
    EXPECT_EQ(start.right - start.left, 226);
    EXPECT_EQ(start.bottom - start.top, 82);
    EXPECT_EQ(Form->Start.Bounds(), (TRect{200, 120, 113, 41})) << "design-time pixels stay";
    EXPECT_NE(SendMessageW(WindowOf(Form->Start), WM_GETFONT, 0, 0), fontBefore);
    LOGFONTW font;
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(Form->Start), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -42);
    const RECT intro = LabelArea(Form->Intro.Handle());
    EXPECT_EQ(intro.left, 32);
    EXPECT_EQ(intro.top, 32);
    EXPECT_EQ(Form->Intro.Bounds().Left, 16);
}

// The title of a group box, its underline included, stands at twice its
// place on a screen of twice the DPI.
TEST_F(Win32Backend, GroupBoxTitleScalesWithTheDpi) {
    ShowBox();
    const TRect title = InkOf(Testing::Grab(Form->Box), clBackground);
    ASSERT_GT(title.Width, 0);
    ChangeDpi(192);
    const TRect twice = InkOf(Testing::Grab(Form->Box), clBackground);
    EXPECT_NEAR(twice.Left, 2 * title.Left, 2);
    EXPECT_NEAR(twice.Right(), 2 * title.Right(), 3);
    EXPECT_NEAR(twice.Top, 2 * title.Top, 2);
    EXPECT_NEAR(twice.Bottom(), 2 * title.Bottom(), 3);
}

// An answer box of 33 × 26 pixels in its bold font of 13 shows four
// characters whole, at every DPI: what is typed does not scroll out of
// sight.
TEST_F(Win32Backend, BoxShowsFourCharactersWhole) {
    ShowBox();
    Form->First.SetFont(BookAntiqua(13, {true}));
    HWND box = WindowOf(Form->First);
    for (const UINT dpi : {96u, 192u}) {
        ChangeDpi(dpi);
        for (const char* typed : {"-132", "105", "12а"}) {
            Form->First.SetText("");
            Form->First.SetFocus();
            Testing::Type(typed);
            ASSERT_EQ(Form->First.Text(), typed);
            RECT text;
            SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
            const auto first = static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, 0, 0)));
            EXPECT_EQ(first, text.left) << typed << " at " << dpi << " DPI has scrolled";
            POINT caret;
            GetCaretPos(&caret);
            EXPECT_LE(caret.x, text.right) << typed << " at " << dpi << " DPI";
        }
    }
}

// Where a form opens: where it says, against an edge of the work area, or
// drawn smaller.
enum class TOpens { WhereItSays, AtTheRightAndBottom, AtTheLeftAndTop, Smaller };

// A form placed and sized in proportion to the work area of the primary
// monitor, which is where it opens.
struct TPlacementCase {
    const char* What;
    double Left;
    double Top;
    double Width;
    double Height;
    TOpens Opens;
};

constexpr TPlacementCase kPlacements[] = {
    {"fits where it is", 0.1, 0.1, 0.5, 0.5, TOpens::WhereItSays},
    {"beyond the right and bottom edges", 0.8, 0.7, 0.5, 0.5, TOpens::AtTheRightAndBottom},
    {"above and left of the work area", -0.3, -0.2, 0.5, 0.5, TOpens::AtTheLeftAndTop},
    {"wider than the work area", 0.1, 0.1, 1.6, 0.3, TOpens::Smaller},
    {"taller than the work area", 0.1, 0.1, 0.3, 1.4, TOpens::Smaller},
};

RECT PrimaryWorkArea() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

constexpr char kLongCaption[] = "Вам предстоит решить 10 примеров";

// The form, frame and all, opens inside the work area: where it says if it
// fits there, moved as little as it takes if not, drawn smaller if even the
// whole area is too small, with its controls, fonts and measures in
// proportion and their bounds still in design-time pixels.
TEST_F(Win32Backend, FormOpensInsideTheWorkAreaMovedOrDrawnSmallerWhereItMustBe) {
    const RECT work = PrimaryWorkArea();
    const UINT dpi = Form->Handle().Dpi;
    const auto design = [&](double share, LONG length) {
        return static_cast<int>(share * length * USER_DEFAULT_SCREEN_DPI / dpi);
    };
    auto& fullSize = Form->Add<TLabel>(*Form, "FullSize");
    fullSize.SetFont(BookAntiqua(40));
    fullSize.SetCaption(kLongCaption);
    const TSize text = fullSize.TextExtent();
    for (const TPlacementCase& placement : kPlacements) {
        SCOPED_TRACE(placement.What);
        TForm form("Placed");
        const int width = design(placement.Width, work.right - work.left);
        const int height = design(placement.Height, work.bottom - work.top);
        const int left = design(placement.Left, work.right - work.left);
        const int top = design(placement.Top, work.bottom - work.top);
        form.SetClientSize(width, height);
        form.SetPosition(left, top);
        auto& label = form.Add<TLabel>(form, "Label");
        label.SetFont(BookAntiqua(40));
        label.SetCaption(kLongCaption);
        const TSize zoomedText = label.TextExtent();
        label.SetBounds({10, 10, zoomedText.Width, zoomedText.Height});
        auto& button = form.Add<TButton>(form, "Button");
        button.SetFont(BookAntiqua(40));
        button.SetBounds({10, 100, 200, 80});
        form.Show();

        RECT frame;
        GetWindowRect(WindowOf(form), &frame);
        EXPECT_GE(frame.left, work.left);
        EXPECT_GE(frame.top, work.top);
        EXPECT_LE(frame.right, work.right);
        EXPECT_LE(frame.bottom, work.bottom);
        RECT client;
        GetClientRect(WindowOf(form), &client);
        const double zoom = static_cast<double>(client.right) / Scaled(width, dpi);
        switch (placement.Opens) {
        case TOpens::WhereItSays:
            EXPECT_EQ(frame.left, Scaled(left, dpi));
            EXPECT_EQ(frame.top, Scaled(top, dpi));
            break;
        case TOpens::AtTheRightAndBottom:
            EXPECT_EQ(frame.right, work.right);
            EXPECT_EQ(frame.bottom, work.bottom);
            break;
        case TOpens::AtTheLeftAndTop:
            EXPECT_EQ(frame.left, work.left);
            EXPECT_EQ(frame.top, work.top);
            break;
        case TOpens::Smaller:
            EXPECT_LT(zoom, 1.0);
            break;
        }
        if (placement.Opens != TOpens::Smaller) {
            EXPECT_EQ(client.right, Scaled(width, dpi));
        }
        EXPECT_NEAR(client.bottom, Scaled(height, dpi) * zoom, 1.0) << "in proportion";
        EXPECT_EQ(button.Bounds(), (TRect{10, 100, 200, 80})) << "design-time pixels stay";
        RECT area;
        GetWindowRect(WindowOf(button), &area);
        EXPECT_NEAR(area.right - area.left, Scaled(200, dpi) * zoom, 1.0);
        EXPECT_NEAR(area.bottom - area.top, Scaled(80, dpi) * zoom, 1.0);
        LOGFONTW font;
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(button), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_NEAR(-font.lfHeight, Scaled(40, dpi) * zoom, 1.0);
        // The text takes the room it takes at the full size, in design-time
        // pixels, give or take the rounding of its font's height.
        EXPECT_NEAR(zoomedText.Width, text.Width, text.Width * 0.1);
        EXPECT_NEAR(zoomedText.Height, text.Height, text.Height * 0.1);
        const RECT drawn = LabelArea(label.Handle());
        EXPECT_NEAR(drawn.right - drawn.left, Scaled(zoomedText.Width, dpi) * zoom, 1.0);
    }
}

// What a screen reader gets through Microsoft Active Accessibility.
struct TAccessibleView {
    std::string Name;
    std::string Description;
    long Role = 0;
};

// A label, which has no window, is a simple element of its parent's object.
TAccessibleView AccessibleView(const TControl& control) {
    const TControl::THandle& handle = control.Handle();
    IAccessible* object = nullptr;
    TAccessibleView view;
    const HRESULT found = AccessibleObjectFromWindow(
        HostOf(handle), OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    if (FAILED(found)) {
        ADD_FAILURE() << "no accessible object: " << std::hex << found;
        return view;
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = handle.Window ? CHILDID_SELF : handle.ChildId;
    const auto text = [](BSTR value) {
        std::string utf8 = value ? Utf8(value, static_cast<int>(SysStringLen(value))) : "";
        SysFreeString(value);
        return utf8;
    };
    BSTR name = nullptr;
    BSTR description = nullptr;
    VARIANT role;
    VariantInit(&role);
    object->get_accName(self, &name);
    object->get_accDescription(self, &description);
    object->get_accRole(self, &role);
    view = {text(name), text(description), role.vt == VT_I4 ? role.lVal : 0};
    object->Release();
    return view;
}

TEST_F(Win32Backend, ScreenReaderGetsNamesDescriptionsAndRoles) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ShowBox();
    Form->First.SetAccessibleName("Пример 1, числитель ответа");
    Form->First.SetAccessibleDescription("Одна вторая плюс одна третья");
    const TAccessibleView box = AccessibleView(Form->First);
    EXPECT_EQ(box.Name, "Пример 1, числитель ответа");
    EXPECT_EQ(box.Description, "Одна вторая плюс одна третья");
    EXPECT_EQ(box.Role, ROLE_SYSTEM_TEXT);
    Form->Verdict.SetCaption("Верно!");
    const TAccessibleView verdict = AccessibleView(Form->Verdict);
    EXPECT_EQ(verdict.Name, "Верно!") << "a label's text is its name";
    EXPECT_EQ(verdict.Role, ROLE_SYSTEM_STATICTEXT);
    const TAccessibleView button = AccessibleView(Form->Done);
    EXPECT_EQ(button.Name, "Готово!");
    EXPECT_EQ(button.Role, ROLE_SYSTEM_PUSHBUTTON);
    const TAccessibleView group = AccessibleView(Form->Box);
    EXPECT_EQ(group.Role, ROLE_SYSTEM_GROUPING);
    EXPECT_EQ(group.Name, " Тест ");
    CoUninitialize();
}

// The children of a group box in the order they were made: its labels as
// simple elements, its boxes as objects of their own.
TEST_F(Win32Backend, ScreenReaderWalksTheGroupBoxInLayoutOrder) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ShowBox();
    Form->Verdict.SetCaption("Верно!");
    IAccessible* box = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(
        WindowOf(Form->Box), OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&box)));
    long count = 0;
    box->get_accChildCount(&count);
    ASSERT_EQ(count, 4);
    std::vector<VARIANT> children(4);
    long got = 0;
    ASSERT_HRESULT_SUCCEEDED(AccessibleChildren(box, 0, 4, children.data(), &got));
    ASSERT_EQ(got, 4);
    std::vector<std::string> names;
    for (VARIANT& child : children) {
        BSTR name = nullptr;
        if (child.vt == VT_I4) {
            box->get_accName(child, &name);
        } else if (child.vt == VT_DISPATCH) {
            IAccessible* object = nullptr;
            child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                           reinterpret_cast<void**>(&object));
            VARIANT self;
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            if (object) {
                object->get_accName(self, &name);
                object->Release();
            }
        }
        names.push_back(name ? Utf8(name, static_cast<int>(SysStringLen(name))) : "?");
        SysFreeString(name);
        VariantClear(&child);
    }
    EXPECT_EQ(children[0].vt, VT_EMPTY); // cleared; the first was the label
    EXPECT_EQ(names.front(), "Верно!");
    // The label's place on the screen is where it is drawn.
    long left = 0, top = 0, width = 0, height = 0;
    VARIANT verdict;
    verdict.vt = VT_I4;
    verdict.lVal = Form->Verdict.Handle().ChildId;
    box->accLocation(&left, &top, &width, &height, verdict);
    POINT corner{300, 60};
    ClientToScreen(WindowOf(Form->Box), &corner);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(top, corner.y);
    VARIANT hit;
    VariantInit(&hit);
    box->accHitTest(left + 2, top + 2, &hit);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, verdict.lVal);
    box->Release();
    CoUninitialize();
}

// A decorative label is drawn, and a screen reader finds it neither among
// the group box's children nor under the mouse; once it is no longer
// decorative, it is found again.
TEST_F(Win32Backend, ScreenReaderFindsNoDecorativeLabel) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ShowBox();
    Form->Verdict.SetCaption("| | |");
    IAccessible* box = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(
        WindowOf(Form->Box), OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&box)));
    const LONG label = Form->Verdict.Handle().ChildId;
    const auto found = [&] {
        long count = 0;
        box->get_accChildCount(&count);
        std::vector<VARIANT> children(static_cast<std::size_t>(count) + 1);
        long got = 0;
        AccessibleChildren(box, 0, count + 1, children.data(), &got);
        EXPECT_EQ(got, count) << "the count and the children disagree";
        bool listed = false;
        for (long i = 0; i < got; ++i) {
            listed = listed || (children[i].vt == VT_I4 && children[i].lVal == label);
            VariantClear(&children[i]);
        }
        POINT middle{300 + 5, 60 + 5};
        ClientToScreen(WindowOf(Form->Box), &middle);
        VARIANT hit;
        VariantInit(&hit);
        box->accHitTest(middle.x, middle.y, &hit);
        const bool underMouse = hit.vt == VT_I4 && hit.lVal == label;
        VariantClear(&hit);
        return std::pair{listed, underMouse};
    };
    EXPECT_EQ(found(), std::pair(true, true));
    Form->Verdict.SetDecorative(true);
    EXPECT_TRUE(Form->Verdict.Decorative());
    EXPECT_EQ(found(), std::pair(false, false));
    Form->Verdict.SetDecorative(false);
    EXPECT_EQ(found(), std::pair(true, true));
    box->Release();
    CoUninitialize();
}

// Answers the error box from another thread, as a pupil would, and keeps
// what it saw.
struct TErrorBoxWatcher {
    explicit TErrorBoxWatcher(DWORD thread) : Thread(thread) {}

    void Answer() {
        for (int tries = 0; tries < 500 && !Box; ++tries) {
            EnumThreadWindows(Thread, Found, reinterpret_cast<LPARAM>(this));
            Sleep(10);
        }
        if (!Box) {
            return;
        }
        Owner = GetWindow(Box, GW_OWNER);
        wchar_t text[256] = {};
        GetWindowTextW(Box, text, 256);
        Caption = Utf8(text, lstrlenW(text));
        GetDlgItemTextW(Box, 0xFFFF, text, 256);
        Message = Utf8(text, lstrlenW(text));
        MarksWidth = MarksWidthIn(GetDlgItem(Box, 0xFFFF), text);
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
    }

    // How much wider the message is drawn, in the box's own font, than
    // without the marks that set its quote apart: a font without them draws
    // each as a box.
    static int MarksWidthIn(HWND message, std::wstring text) {
        const auto width = [&](const std::wstring& line) {
            HDC context = GetDC(message);
            HGDIOBJ before = SelectObject(
                context, reinterpret_cast<HGDIOBJ>(SendMessageW(message, WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32W(context, line.c_str(), static_cast<int>(line.size()), &size);
            SelectObject(context, before);
            ReleaseDC(message, context);
            return size.cx;
        };
        const int marked = width(text);
        std::erase_if(text, [](wchar_t c) {
            return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        });
        return marked - width(text);
    }

    static BOOL CALLBACK Found(HWND window, LPARAM self) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
            reinterpret_cast<TErrorBoxWatcher*>(self)->Box = window;
            return FALSE;
        }
        return TRUE;
    }

    DWORD Thread;
    std::atomic<HWND> Box = nullptr;
    HWND Owner = nullptr;
    std::string Caption;
    std::string Message;
    int MarksWidth = -1;
};

TEST_F(Win32Backend, ErrorBoxIsAMessageBoxOverTheMainWindow) {
    TErrorBoxWatcher watcher(GetCurrentThreadId());
    std::thread pupil([&] { watcher.Answer(); });
    Form->Done.OnClick = [] { throw std::runtime_error("«12а» — не целое число"); };
    Form->Done.Click();
    pupil.join();
    ASSERT_NE(watcher.Box.load(), nullptr) << "no error box";
    EXPECT_EQ(watcher.Owner, WindowOf(*Form));
    EXPECT_EQ(watcher.Caption, "Ошибка");
    // The quoted text stands apart from the words around it.
    EXPECT_EQ(watcher.Message, "«\u202A"
                               "12а\u202C» — не целое число");
    EXPECT_EQ(watcher.MarksWidth, 0) << "the marks around the quote are drawn";
    EXPECT_FALSE(App.Reporting());
}

// Finds the question box of the thread from another thread, keeps what it
// shows, and answers it as a pupil would: Enter, or a click on «Да».
struct TQuestionBoxWatcher {
    TQuestionBoxWatcher(DWORD thread, bool clickYes) : Thread(thread), ClickYes(clickYes) {}

    void Answer() {
        for (int tries = 0; tries < 500 && !Box; ++tries) {
            EnumThreadWindows(Thread, TErrorBoxWatcher::Found, reinterpret_cast<LPARAM>(&Found));
            Box = Found.Box.load();
            Sleep(10);
        }
        if (!Box) {
            return;
        }
        Owner = GetWindow(Box, GW_OWNER);
        const auto text = [this](int item) {
            wchar_t buffer[256] = {};
            GetDlgItemTextW(Box, item, buffer, 256);
            return Utf8(buffer, lstrlenW(buffer));
        };
        Message = text(0xFFFF);
        Yes = text(IDYES);
        No = text(IDNO);
        HasCancel = GetDlgItem(Box, IDCANCEL) != nullptr;
        for (const int id : {IDYES, IDNO}) {
            const auto style = GetWindowLongPtrW(GetDlgItem(Box, id), GWL_STYLE);
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                DefaultButton = id;
            }
        }
        if (ClickYes) {
            PostMessageW(GetDlgItem(Box, IDYES), BM_CLICK, 0, 0);
            return;
        }
        SetForegroundWindow(Box);
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = VK_RETURN;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof input[0]);
    }

    DWORD Thread;
    bool ClickYes;
    TErrorBoxWatcher Found{0};
    std::atomic<HWND> Box = nullptr;
    HWND Owner = nullptr;
    std::string Message, Yes, No;
    bool HasCancel = true;
    int DefaultButton = 0;
};

// The question before the window closes is the system's question box over
// the window, «Да» and «Нет»; Enter answers «Нет», and only «Да» says yes.
TEST_F(Win32Backend, QuestionBoxIsAMessageBoxWhoseDefaultIsNo) {
    for (const bool clickYes : {false, true}) {
        TQuestionBoxWatcher watcher(GetCurrentThreadId(), clickYes);
        std::thread pupil([&] { watcher.Answer(); });
        const bool answer = App.Confirm("Тест ещё не сдан. Закрыть окно?");
        pupil.join();
        ASSERT_NE(watcher.Box.load(), nullptr) << "no question box";
        EXPECT_EQ(answer, clickYes);
        EXPECT_EQ(watcher.Owner, WindowOf(*Form));
        EXPECT_EQ(watcher.Message, "Тест ещё не сдан. Закрыть окно?");
        EXPECT_NE(watcher.Yes.find("Да"), std::string::npos) << watcher.Yes;
        EXPECT_NE(watcher.No.find("Нет"), std::string::npos) << watcher.No;
        EXPECT_FALSE(watcher.HasCancel);
        EXPECT_EQ(watcher.DefaultButton, IDNO);
    }
}

// Alt+F4 asks the form, through WM_CLOSE: refused, the window stays.
TEST_F(Win32Backend, AltF4AsksTheFormFirst) {
    int asked = 0;
    bool mayClose = false;
    Form->OnCloseQuery = [&] {
        ++asked;
        return mayClose;
    };
    Testing::CloseWindow(*Form);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(IsWindowVisible(WindowOf(*Form)));
    PostMessageW(WindowOf(*Form), WM_CLOSE, 0, 0);
    Testing::WaitUntil([&] { return asked == 2; }, 5000);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(IsWindowVisible(WindowOf(*Form)));
    mayClose = true;
    Testing::CloseWindow(*Form);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(IsWindowVisible(WindowOf(*Form)));
}

TEST_F(Win32Backend, ClosingTheMainWindowEndsTheMessageLoop) {
    PostMessageW(WindowOf(*Form), WM_CLOSE, 0, 0);
    App.Run();
    EXPECT_FALSE(IsWindowVisible(WindowOf(*Form)));
}

// Refuses every window the thread asks for while it lives, as Wine does
// when its desktop could not start: CreateWindowEx fails before the window
// procedure sees any message.
class TNoWindows {
public:
    TNoWindows() : Hook(SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId())) {}
    ~TNoWindows() { UnhookWindowsHookEx(Hook); }
    TNoWindows(const TNoWindows&) = delete;
    TNoWindows& operator=(const TNoWindows&) = delete;

    const HHOOK Hook;

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        return code == HCBT_CREATEWND ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// How a form comes to have no window under its labels: none was ever made,
// or the one it had has gone, its children with it.
struct HostlessCase {
    const char* Name;
    bool Refused;
};

class HostlessForm : public testing::TestWithParam<HostlessCase> {};

// The form and its labels keep what they are told, and show nothing, until
// there is a window to draw them on.
TEST_P(HostlessForm, TakesEveryChangeOfItsLabelsAndItself) {
    std::unique_ptr<TSampleForm> form;
    if (GetParam().Refused) {
        TNoWindows refused;
        ASSERT_NE(refused.Hook, nullptr);
        form = std::make_unique<TSampleForm>();
    } else {
        form = std::make_unique<TSampleForm>();
        ASSERT_NE(WindowOf(*form), nullptr);
        DestroyWindow(WindowOf(*form));
    }
    ASSERT_EQ(WindowOf(*form), nullptr);
    ASSERT_EQ(WindowOf(form->Box), nullptr);
    for (TLabel* label : {&form->Intro, &form->Verdict}) {
        label->SetCaption("Верно!");
        label->SetAutoSize(false);
        label->SetVisible(false);
        label->SetVisible(true);
        label->SetBounds({20, 20, 50, 20});
        label->SetEnabled(false);
        label->SetColor(clRed);
        label->SetFont(BookAntiqua(30));
        label->SetWordWrap(true);
        EXPECT_EQ(label->Caption(), "Верно!");
        EXPECT_TRUE(label->Visible());
        EXPECT_FALSE(label->Showing());
        EXPECT_EQ(label->Bounds(), (TRect{20, 20, 50, 20}));
    }
    form->SetPosition(10, 10);
    form->SetClientSize(300, 200);
    form->Box.Show();
    EXPECT_FALSE(form->Showing());
    EXPECT_EQ(form->Bounds(), (TRect{10, 10, 300, 200}));
}

INSTANTIATE_TEST_SUITE_P(Win32Backend, HostlessForm,
                         testing::Values(HostlessCase{"NeverMade", true},
                                         HostlessCase{"Gone", false}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
