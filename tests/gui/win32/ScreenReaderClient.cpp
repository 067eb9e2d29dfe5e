// A small screen-reader client: takes the whole test through Microsoft
// Active Accessibility alone, from a process of its own, as a screen reader
// does. Finds the program's window, presses "Старт!" by its default action,
// reads each exercise as the window speaks it, works out the answer with
// exact fractions, writes it into the boxes found by their names, tries to
// press the covered "Старт!" and finds it refused, presses "Готово!" and
// expects ten "Верно!", each with the correct answer as its
// description, and the grade-5 message. Exits with 0 when all is so.

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// FindWindowW compares the whole title, so the spaces at both ends count: without one of them the
// wait in wmain runs out.
const std::wstring kCaption = L" Тест \"Сложение и вычитание дробей с разными знаменателями\" ";

// std::exit does not unwind the stack, so objects local to the callers are not destroyed.
// [[noreturn]] lets Window, WaitFor and the parsers end in this call without returning a value.
[[noreturn]] void Fail(const std::string& message) {
    std::printf("screen reader: %s\n", message.c_str());
    std::exit(1);
}

// The first conversion only asks for the size in bytes, the second fills the string. The length is
// passed explicitly, so no terminating null is counted: the 6 characters of "Старт!" become 11
// bytes.
std::string Utf8(const wchar_t* text, int length) {
    if (!text || length <= 0) {
        return {};
    }
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

// Takes over the BSTR and frees it. A null one becomes an empty string, so "no name" and "empty
// name" look the same to the callers.
std::string Taken(BSTR text) {
    std::string utf8 = text ? Utf8(text, static_cast<int>(SysStringLen(text))) : "";
    SysFreeString(text);
    return utf8;
}

VARIANT Child(long id) {
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A node of the tree a screen reader sees: an object, or a simple element
// of one.
struct TNode {
    // Borrowed, not counted: a node, and any copy that Find returns, may be used only while the
    // TTree it came from lives.
    IAccessible* Object;
    // CHILDID_SELF for the object itself, otherwise the number of a simple element that is reached
    // through its parent's Object.
    long Id;

    // Asks the object anew on each call; nothing is cached. The null start makes a call that
    // delivers nothing read as an empty string.
    std::string Name() const {
        BSTR name = nullptr;
        Object->get_accName(Child(Id), &name);
        return Taken(name);
    }
    std::string Description() const {
        BSTR description = nullptr;
        Object->get_accDescription(Child(Id), &description);
        return Taken(description);
    }
    std::string Value() const {
        BSTR value = nullptr;
        Object->get_accValue(Child(Id), &value);
        return Taken(value);
    }
    // A call that fills nothing leaves the variant empty and yields 0, no state bit set, which
    // PressCoveredStart takes as visible.
    long State() const {
        VARIANT state;
        VariantInit(&state);
        Object->get_accState(Child(Id), &state);
        return state.vt == VT_I4 ? state.lVal : 0;
    }
    long Role() const {
        VARIANT role;
        VariantInit(&role);
        Object->get_accRole(Child(Id), &role);
        return role.vt == VT_I4 ? role.lVal : 0;
    }
};

// The whole tree under an object, in the order its children come.
class TTree {
public:
    // The set of nodes is fixed here, while their names and states are still read live. After the
    // window has changed, build a new tree.
    explicit TTree(IAccessible* root) { Walk(root); }
    // A copy would release the same objects a second time in its destructor.
    TTree(const TTree&) = delete;
    TTree& operator=(const TTree&) = delete;
    ~TTree() {
        for (IAccessible* object : Objects) {
            object->Release();
        }
    }

    const std::vector<TNode>& Nodes() const { return All; }

    // Returns the first match in walking order, a parent before its children. A role of 0 accepts
    // any role.
    std::optional<TNode> Find(const std::string& name, long role = 0) const {
        for (const TNode& node : All) {
            if (node.Name() == name && (role == 0 || node.Role() == role)) {
                return node;
            }
        }
        return std::nullopt;
    }

private:
    void Walk(IAccessible* object) {
        // The tree's own reference, given back in the destructor. It leaves the caller's reference
        // to the root alone and lets the loop below release inner right after walking it.
        object->AddRef();
        Objects.push_back(object);
        All.push_back({object, CHILDID_SELF});
        long count = 0;
        object->get_accChildCount(&count);
        if (count <= 0) {
            return;
        }
        std::vector<VARIANT> children(static_cast<std::size_t>(count));
        long got = 0;
        // Fewer children than asked for is still a success (S_FALSE), hence the loop runs to got
        // and not to count. On failure the object stays in the tree without children.
        if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) {
            return;
        }
        for (long i = 0; i < got; ++i) {
            VARIANT& child = children[static_cast<std::size_t>(i)];
            // A simple element has no object of its own, only a number that its parent
            // understands.
            if (child.vt == VT_I4) {
                All.push_back({object, child.lVal});
            } else if (child.vt == VT_DISPATCH && child.pdispVal) {
                IAccessible* inner = nullptr;
                if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                             reinterpret_cast<void**>(&inner)))) {
                    Walk(inner);
                    inner->Release();
                }
            }
            // Gives back the IDispatch reference that AccessibleChildren handed out; the walked
            // object is held through Objects by now.
            VariantClear(&child);
        }
    }

    std::vector<IAccessible*> Objects;
    std::vector<TNode> All;
};

// The caller owns the returned reference. OBJID_CLIENT starts the tree at the client area, without
// the title bar and frame.
IAccessible* Window(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        Fail("the window has no accessible object");
    }
    return object;
}

// Asks again and again until the answer comes or 30 s have passed.
template <typename T> T WaitFor(const char* what, const std::function<std::optional<T>()>& find) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Tests whether there is an answer, not what it is: an optional holding false would end
        // the wait too.
        if (std::optional<T> found = find()) {
            return *found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    Fail(std::string("not found: ") + what);
}

// Success means only that the button accepted the action. Its effect may come later, so wmain
// follows each press with a WaitFor.
void Press(IAccessible* root, const std::string& name) {
    const TTree tree(root);
    const std::optional<TNode> button = tree.Find(name, ROLE_SYSTEM_PUSHBUTTON);
    if (!button || FAILED(button->Object->accDoDefaultAction(Child(button->Id)))) {
        Fail("cannot press «" + name + "»");
    }
}

// What the window shows of the test: its exercises and what each box holds.
std::vector<std::string> Answers(IAccessible* root) {
    std::vector<std::string> shown;
    const TTree tree(root);
    for (const TNode& node : tree.Nodes()) {
        const std::string name = node.Name();
        // True for names that begin so, which takes in both the exercises ("Пример 1: ...") and
        // their boxes ("Пример 1, числитель ответа"). A box holding 5 gives "Пример 1, числитель
        // ответа = 5", so new exercises and changed answers both alter the list.
        if (name.rfind("Пример ", 0) == 0) {
            shown.push_back(name + " = " + (node.Role() == ROLE_SYSTEM_TEXT ? node.Value() : ""));
        }
    }
    return shown;
}

// While a test is answered, the introduction and "Старт!" lie under the
// exercises: neither shows, and "Старт!" refuses its default action.
void PressCoveredStart(IAccessible* root) {
    {
        const TTree tree(root);
        for (const TNode& node : tree.Nodes()) {
            const std::string name = node.Name();
            const bool covered =
                name == "Старт!" || name.rfind("      Вам предстоит решить", 0) == 0;
            // Only nodes present in the tree are judged; one that is missing counts as not
            // showing.
            if (covered && !(node.State() & STATE_SYSTEM_INVISIBLE)) {
                Fail("«" + name.substr(0, 20) + "» shows under the exercises");
            }
        }
    }
    // Taken before the attempt, with the answers already written, so that the loop below can
    // notice any change the button causes.
    const std::vector<std::string> before = Answers(root);
    {
        const TTree tree(root);
        const std::optional<TNode> start = tree.Find("Старт!", ROLE_SYSTEM_PUSHBUTTON);
        if (start && SUCCEEDED(start->Object->accDoDefaultAction(Child(start->Id)))) {
            Fail("the covered «Старт!» took its default action");
        }
    }
    // The action would come as a click message: watch for a while that
    // none comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Answers(root) != before) {
            Fail("the covered «Старт!» was pressed: a new test began");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::printf("the covered «Старт!» refused its default action\n");
}

// Of reduces, and both operators go through it. Brace initialisation does not reduce, which is
// harmless for the whole numbers over 1 built that way here.
struct TRational {
    int64_t Num = 0;
    int64_t Den = 1;

    static TRational Of(int64_t num, int64_t den) {
        // std::gcd is never negative, so the sign stays in the numerator. 1/2 - 1/6 arrives as
        // 4/12 and leaves as 1/3; a zero numerator leaves as 0/1. The two arguments must not both
        // be 0.
        const int64_t divisor = std::gcd(num, den);
        return {num / divisor, den / divisor};
    }
    TRational operator+(const TRational& other) const {
        return Of(Num * other.Den + other.Num * Den, Den * other.Den);
    }
    TRational operator-(const TRational& other) const {
        return Of(Num * other.Den - other.Num * Den, Den * other.Den);
    }
};

// "2 целых 1/3", "1/6", "4" as an exact fraction.
TRational Value(const std::string& spoken) {
    // Groups 1 to 3 are the optional whole part, the numerator and the denominator; group 4 is a
    // bare whole number. The pattern works on UTF-8 bytes, so the Russian words are spelled out as
    // alternatives and not as a class of letters.
    static const std::regex shape("(?:(\\d+) (?:целая|целых) )?(\\d+)/(\\d+)|(\\d+)");
    std::smatch parts;
    if (!std::regex_match(spoken, parts, shape)) {
        Fail("cannot read «" + spoken + "»");
    }
    if (parts[4].matched) {
        return {std::stoll(parts[4]), 1};
    }
    // "2 целых 1/3" becomes 2/1 + 1/3 = 7/3; without a whole part 0/1 is added.
    const int64_t whole = parts[1].matched ? std::stoll(parts[1]) : 0;
    return TRational{whole, 1} + TRational::Of(std::stoll(parts[2]), std::stoll(parts[3]));
}

// "Пример 8: 2 целых 1/2 минус 1 целая 1/3" as its number and its value.
std::pair<int, TRational> Exercise(const std::string& spoken) {
    static const std::regex shape("Пример (\\d+): (.+) (плюс|минус) (.+)");
    std::smatch parts;
    if (!std::regex_match(spoken, parts, shape)) {
        Fail("cannot read «" + spoken + "»");
    }
    // For the example above, 5/2 and 4/3 give (15 - 8)/6 = 7/6.
    const TRational left = Value(parts[2]);
    const TRational right = Value(parts[4]);
    return {std::stoi(parts[1]), parts[3] == "плюс" ? left + right : left - right};
}

std::optional<std::vector<std::string>> TenExercises(IAccessible* root) {
    // The colon tells an exercise from its boxes, whose names go on with a comma.
    static const std::regex exercise("Пример \\d+: .+");
    std::vector<std::string> spoken;
    const TTree tree(root);
    for (const TNode& node : tree.Nodes()) {
        const std::string name = node.Name();
        if (std::regex_match(name, exercise)) {
            spoken.push_back(name);
        }
    }
    // Any other count yields nothing, so WaitFor asks again while the window is still filling.
    return spoken.size() == 10 ? std::optional(spoken) : std::nullopt;
}

void Write(IAccessible* root, int number, const char* box, int64_t value) {
    const std::string name = "Пример " + std::to_string(number) + ", " + box;
    const TTree tree(root);
    const std::optional<TNode> node = tree.Find(name, ROLE_SYSTEM_TEXT);
    if (!node) {
        Fail("no box «" + name + "»");
    }
    const std::wstring text = std::to_wstring(value);
    BSTR written = SysAllocString(text.c_str());
    const HRESULT done = node->Object->put_accValue(Child(node->Id), written);
    // The string remains ours after the call and is freed before the check, since Fail does not
    // return.
    SysFreeString(written);
    if (FAILED(done)) {
        Fail("cannot write into «" + name + "»");
    }
}

// The marked test as a screen reader hears it: every box says its
// exercise, its verdict and its key; the focus is on the first box, in the
// group of the exercises, which says the count and the grade.
void ExpectMarkingSpoken(HWND window, const TTree& tree, const std::string& marking) {
    static const std::regex box("Пример (\\d+), .+");
    int boxes = 0;
    for (const TNode& node : tree.Nodes()) {
        std::smatch parts;
        const std::string name = node.Name();
        if (node.Role() != ROLE_SYSTEM_TEXT || !std::regex_match(name, parts, box)) {
            continue;
        }
        // Built anew for each box, so that a box of exercise 3 must speak of exercise 3 and not
        // merely of some exercise.
        const std::regex said("Пример " + parts[1].str() + ": .+\\. Верно! Правильный ответ: .+");
        if (!std::regex_match(node.Description(), said)) {
            Fail("«" + name + "» says «" + node.Description() + "»");
        }
        ++boxes;
    }
    // Ten exercises with a numerator and a denominator each, plus a whole part in exercises 5 to
    // 10: 20 + 6.
    if (boxes != 26) {
        Fail(std::to_string(boxes) + " boxes say their marking");
    }
    if (!tree.Find(marking, ROLE_SYSTEM_GROUPING)) {
        Fail("no group of the exercises says «" + marking + "»");
    }
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless the size is set. It is used because the focus belongs to a
    // thread of another process, which GetFocus would not report.
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ||
        !thread.hwndFocus) {
        Fail("no control has the focus after the marking");
    }
    IAccessible* focused = nullptr;
    if (FAILED(AccessibleObjectFromWindow(thread.hwndFocus, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&focused)))) {
        Fail("the focused control has no accessible object");
    }
    // The name is copied into a string before the reference it was read through is released.
    const std::string name = TNode{focused, CHILDID_SELF}.Name();
    focused->Release();
    if (name != "Пример 1, числитель ответа") {
        Fail("the focus after the marking is on «" + name + "»");
    }
}

} // namespace

int wmain() {
    // The multithreaded apartment needs no message loop, and this program runs none.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HWND window = WaitFor<HWND>("the window", [] {
        HWND found = FindWindowW(nullptr, kCaption.c_str());
        return found ? std::optional(found) : std::nullopt;
    });
    IAccessible* root = Window(window);
    {
        const TTree tree(root);
        bool introduction = false;
        for (const TNode& node : tree.Nodes()) {
            introduction |= node.Name().rfind("      Вам предстоит решить 10 примеров", 0) == 0;
        }
        if (!introduction) {
            Fail("no introduction");
        }
    }

    {
        // The first focus, on «Старт!», says the introduction with it.
        const TTree tree(root);
        const std::optional<TNode> start = tree.Find("Старт!", ROLE_SYSTEM_PUSHBUTTON);
        // The description starts without the six spaces that open the introduction's own name
        // above.
        if (!start || start->Description().rfind("Вам предстоит решить 10 примеров", 0) != 0) {
            Fail("«Старт!» does not say the introduction");
        }
    }
    Press(root, "Старт!");
    const std::vector<std::string> spoken =
        WaitFor<std::vector<std::string>>("ten exercises", [&] { return TenExercises(root); });
    for (const std::string& text : spoken) {
        const auto [number, exact] = Exercise(text);
        // Exercises 1 to 4 have no box for a whole part, so their value is written entirely as a
        // fraction. From 5 on, 7/6 splits into 1 and 1/6.
        const int64_t whole = number >= 5 ? exact.Num / exact.Den : 0;
        const TRational fraction = exact - TRational{whole, 1};
        // Always in lowest terms: for 4/9 + 8/9 this writes 1 and 1/3, and "Верно!" is expected
        // all the same.
        Write(root, number, "числитель ответа", fraction.Num);
        Write(root, number, "знаменатель ответа", fraction.Den);
        if (number >= 5) {
            Write(root, number, "целая часть ответа", whole);
        }
        std::printf("%s = %lld %lld/%lld\n", text.c_str(), static_cast<long long>(whole),
                    static_cast<long long>(fraction.Num), static_cast<long long>(fraction.Den));
    }

    // Must come between the writing and "Готово!": the check compares the filled boxes and needs a
    // test still being answered.
    PressCoveredStart(root);
    Press(root, "Готово!");
    // The grade says the count with it.
    const std::string marking = "Тест проверен. Верных ответов: 10 из 10. Отлично! Твоя оценка - 5";
    WaitFor<bool>("the grade", [&]() -> std::optional<bool> {
        const TTree tree(root);
        return tree.Find(marking, ROLE_SYSTEM_STATICTEXT) ? std::optional(true) : std::nullopt;
    });
    const TTree tree(root);
    int verdicts = 0;
    int keys = 0;
    for (const TNode& node : tree.Nodes()) {
        if (node.Name() == "Верно!") {
            ++verdicts;
            // Adds 1 only where the verdict also carries the key, so both counts must reach ten.
            keys += node.Description().rfind("Правильный ответ: ", 0) == 0;
        }
    }
    if (verdicts != 10 || keys != 10) {
        Fail(std::to_string(verdicts) + " times «Верно!», " + std::to_string(keys) +
             " with the correct answer");
    }
    ExpectMarkingSpoken(window, tree, marking);
    const std::optional<TNode> start = tree.Find("Старт!", ROLE_SYSTEM_PUSHBUTTON);
    if (!start || !start->Description().empty()) {
        Fail("«Старт!» says the introduction again after the first test");
    }
    std::printf("ten times «Верно!», «%s»\n", marking.c_str());
    root->Release();
    CoUninitialize();
    return 0;
}
