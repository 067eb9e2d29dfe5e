#!/usr/bin/python3
"""A blind pupil takes the whole test with Orca, from the keyboard alone.

Presses keys with xdotool and reads what Orca says from the SPEECH OUTPUT
lines of its debug file: «Старт!», the first box and its exercise, the
flat review, a box that cannot be marked and its error box, every box in
its order with its exercise, the answers worked out from what was heard,
a box read by words, «Готово!», the marking with its count and grade,
every marked box with what it holds, its verdict and key, «Старт!» again,
a new test and its marking. Prints what the pupil heard, step by step.
With --page, the same on the web page in a browser, which Orca reads in
browse mode as well: the page read through at the end says its title and
each exercise once.
At 5 minutes and at 1 minute left, which the client reaches by moving the
program's or the page's clock on through the file FQ_CLOCK_FILE names, Orca says
the time left without the focus moving, and at no other moment unasked;
«Готово!» says it whenever it is reached.
    orca-client.py [--page firefox|chromium] ORCA_DEBUG_FILE
"""
import os
import re
import subprocess
import sys
import time

from spoken import answer, exercise

# Orca's own words, in Russian.
BUTTON = "нажимаемая кнопка"
BOXES = {"целая часть ответа": "E", "числитель ответа": "V", "знаменатель ответа": "V"}
# The keyboard order of the boxes, as the pupil hears their names.
ORDER = [(n, box) for n in range(1, 11)
         for box in (["целая часть ответа"] if n >= 5 else []) + ["числитель ответа", "знаменатель ответа"]]
PAGE = sys.argv[1] == "--page"
BROWSER = sys.argv[2] if PAGE else None
ECHO = re.compile(r"^левый shift")
CLOCK = os.environ["FQ_CLOCK_FILE"]
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:[\[{]|$)")


class Orca:
    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.heard = []
        self.events = []
        self.skipped = 0

    def read(self):
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            if " - EVENT MANAGER: object:" in line:
                self.events.append(line)
            match = SPEECH.search(line)
            if match and match.group(1).strip():
                self.heard.append(match.group(1).strip())

    def skip(self, seconds, expected):
        """Moves the program's clock on by the seconds, as a sleep of the
        computer does, and waits until Orca has said each expected beginning."""
        start = len(self.heard)
        self.skipped += seconds
        # whole at once: the program reads the file as it reads the clock
        with open(CLOCK + ".new", "w") as clock:
            clock.write(f"+{self.skipped}\n")
        os.replace(CLOCK + ".new", CLOCK)
        deadline = time.time() + 40
        while not matched(self.heard[start:], expected):
            if time.time() > deadline:
                sys.exit(f"gave up waiting for {expected} with the clock {seconds} s on; "
                         f"heard {self.heard[start:]}")
            time.sleep(0.05)
            self.read()
        print(f"[the clock {seconds} s on]")
        for utterance in self.heard[start:]:
            print(f"    «{utterance}»")
        return self.heard[start:]

    def step(self, keys, expected, seconds=40, whole=False):
        """Presses the keys and waits until Orca has said
        each expected beginning, in this order; gives what it said. Whole,
        it gives all that the keys made Orca say: up to its echo of a
        Shift pressed after them, which it says once it has said the rest."""
        start = len(self.heard)
        subprocess.run(["xdotool", "key", "--delay", "60", *keys.split()], check=True)
        deadline = time.time() + seconds
        marker = None
        while True:
            self.read()
            said = self.heard[start:]
            if matched(said, expected) and whole and marker is None:
                marker = len(said)
                subprocess.run(["xdotool", "key", "Shift_L"], check=True)
            echo = next((i for i in range(marker or 0, len(said)) if ECHO.match(said[i])), None)
            if matched(said, expected) and (not whole or (marker is not None and echo is not None)):
                said = said[:echo] if whole else said
                print(f"[{keys}]")
                for utterance in said:
                    print(f"    «{utterance}»")
                return said
            if time.time() > deadline:
                print(f"[{keys}]: gave up waiting for {expected}; heard:")
                for utterance in said:
                    print(f"    «{utterance}»")
                sys.exit(1)
            time.sleep(0.05)

    def type(self, number, box, text, seconds=40):
        """Types the text into the focused box, a key at a time: each key once
        the box has taken the one before, as its text tells."""
        print(f"[type {text}]")
        for offset, character in enumerate(text):
            # A browser tells a selected text typed over as only the
            # characters that changed: "1-2" by "1" as "-2" deleted.
            change = (rf"insert for \[(text|entry) \| Пример {number}, {box}\] "
                      rf"in \[application \| [^]]+\] \({offset}, 1, {re.escape(character)}\)")
            if offset == 0:
                change += rf"|delete for \[(text|entry) \| Пример {number}, {box}\] "
            taken = re.compile(rf"object:text-changed:({change})")
            start = len(self.events)
            subprocess.run(["xdotool", "key", "minus" if character == "-" else character], check=True)
            deadline = time.time() + seconds
            while not any(taken.search(event) for event in self.events[start:]):
                if time.time() > deadline:
                    sys.exit(f"the box «Пример {number}, {box}» did not take «{character}»")
                time.sleep(0.05)
                self.read()

    def wait_events(self, pattern, times, seconds=40):
        """Waits until Orca has been told of the pattern's event the times
        over, from now."""
        start = len(self.events)
        deadline = time.time() + seconds
        while sum(1 for event in self.events[start:] if re.search(pattern, event)) < times:
            if time.time() > deadline:
                sys.exit(f"gave up waiting for {times} events {pattern}")
            time.sleep(0.05)
            self.read()

    def wait(self, expected, seconds=40):
        """Waits until Orca has said each expected beginning, in this order."""
        deadline = time.time() + seconds
        while not matched(self.heard, expected):
            if time.time() > deadline:
                sys.exit(f"gave up waiting for {expected}; heard {self.heard}")
            time.sleep(0.05)
            self.read()


def matched(said, expected):
    """Whether the utterances hold one beginning with each expected pattern,
    in order."""
    at = 0
    for pattern in expected:
        while at < len(said) and not re.match(pattern, said[at]):
            at += 1
        if at == len(said):
            return False
        at += 1
    return True


def first(said, pattern):
    return next(u for u in said if re.match(pattern, u))


def expect_none(said, pattern, why):
    for utterance in said:
        if re.search(pattern, utterance):
            sys.exit(f"{why}: «{utterance}»")


def review(orca, patterns):
    """Reads the window in flat review line by line, from its top down to
    its last line or until each pattern has been heard on some line, then
    leaves the flat review; gives what was heard."""
    last = orca.step("KP_Insert+KP_Page_Up", [r"."])[-1]
    said = orca.step("KP_Insert+KP_Home", [r"."])
    while not all(any(re.search(pattern, utterance) for utterance in said) for pattern in patterns):
        if said[-1] == last or len(said) > 40:
            sys.exit(f"the flat review never found {patterns}; heard {said}")
        said += orca.step("KP_Page_Up", [r"."])
    orca.step("KP_Subtract", [r"^Выйти из режима общего осмотра"])
    return said


def review_by_word(orca, text):
    """Reads the focused box from its start a word at a time: Orca asks the
    box for its word at the end of the text, and the keyboard must stay
    the pupil's."""
    orca.step("Home", [rf"^{re.escape(text[0])}$"])
    orca.step("ctrl+Right", [rf"^{re.escape(text)}$"])


def holding(number, box, text):
    """A box and what it holds, as Orca says them when the box takes the
    focus: apart on the desktop, on a page in one utterance with the box's
    role."""
    if PAGE:
        return [box_name(number, box) + r" (только для чтения )?запись " + text]
    return [box_name(number, box), "^" + text]


def box_name(number, box):
    return re.escape(f"Пример {number}, {box}")


def button(name):
    """A button as Orca says it when it takes the focus: with its role, in
    one utterance on the desktop, and in browse mode on a page, in two."""
    return [f"^{re.escape(name)} {BUTTON}"] if not PAGE else [f"^{re.escape(name)}$", f"^{BUTTON}$"]


def expect_no_exercise_before_box(said):
    """The exercises are said each with its box, not read out as a list
    when the focus enters them."""
    box = next(i for i, utterance in enumerate(said) if re.match(box_name(1, "числитель ответа"), utterance))
    expect_none(said[:box], r"Пример \d+: ", "an exercise read before the first box")


def expect_once(said, pattern, why):
    times = sum(1 for utterance in said if re.search(pattern, utterance))
    if times != 1:
        sys.exit(f"{why}: said {times} times in {said}")


def main():
    orca = Orca(sys.argv[-1])
    # The first focus, on «Старт!», says the introduction with it, once.
    introduction = r"^Вам предстоит решить 10 примеров за 10 минут\."
    orca.wait(button("Старт!") + [introduction])
    print("[the window]")
    for utterance in orca.heard:
        print(f"    «{utterance}»")
    expect_once(orca.heard, introduction, "the introduction at the first focus")
    # A box the pupil cannot see yet tells nothing of its caret: Orca, behind
    # on a loaded machine, would come to such a move only once «Старт!» has
    # taken the focus to that box, take it for the focus, and say nothing.
    expect_none(orca.events, r"object:text-caret-moved for \[(text|entry) \| Пример",
                "a hidden box tells of its caret")
    if PAGE:
        expect_none(orca.heard, r"строка состояния", "the page names an empty status bar")
        expect_none(orca.heard, r"^тревога", "the browser says an offer of its own over the page")

    # «Старт!»: the first box and its exercise, on the page in focus mode,
    # which takes the digits typed next.
    focus_mode = [r"^Режим фокуса"] if PAGE else []
    said = orca.step("Return", [box_name(1, "числитель ответа"), r"^Пример 1: "] + focus_mode, whole=True)
    exercises = {1: exercise(first(said, r"^Пример 1: ").rstrip("."))}
    expect_once(said, r"^Пример 1: ", "the first box's exercise")
    expect_none(said, r"только для чтения", "the first box of a new test is called read only")

    # The flat review finds an exercise, and neither «Старт!» nor the
    # introduction.
    if not PAGE:
        said = review(orca, [r"Пример \d+: "])
        expect_none(said, r"Старт!|Вам предстоит", "the flat review reads what the exercises cover")
        # Orca's command for the title bar says the window's title.
        orca.step("KP_Insert+KP_Enter", [r'^Тест "Сложение и вычитание дробей с разными знаменателями"'])
    else:
        for keys in ("KP_Insert+KP_Home", "KP_Insert+KP_Page_Up"):
            said = orca.step(keys, [r"."])
            expect_none(said, r"Старт!|Вам предстоит", "the flat review reads what the exercises cover")
        orca.step("KP_Subtract", [r"^Выйти из режима общего осмотра"])

    # Five minutes left: said unasked, and the focus stays where it is.
    said = orca.skip(250, [r"^(уведомление )?Осталось 5 минут"])
    expect_none(said, r"^Пример", "the time left moves the focus")
    expect_none(said, r"Остал.*Остал", "the time left said twice")
    # Asked for, the page's status says the time left. Orca finds no page's
    # status in Chromium: its search from the window, traced in its debug
    # output, passes through a panel of 13 children where another AT-SPI
    # client finds 14, the 14th the page's document, and never reaches the
    # page, in which that client finds the status, showing.
    if PAGE and BROWSER != "chromium":
        orca.step("KP_Insert+KP_Enter KP_Insert+KP_Enter", [r"^Осталось 5 минут строка состояния"])

    # A box that cannot be marked: «Готово!» says why and takes the pupil back.
    orca.type(1, "числитель ответа", "1-2")
    orca.step("Tab", [box_name(1, "знаменатель ответа")])
    # A digit that no denominator of exercise 1 begins with: the answer typed
    # over it later changes the text, where the same digit would change
    # nothing and a browser would tell of no change.
    orca.type(1, "знаменатель ответа", "8")
    # Back in a box, the pupil hears all it holds.
    orca.step("shift+Tab", holding(1, "числитель ответа", r"1-2 выделен"))
    orca.step("shift+Tab", [f"^Готово! {BUTTON}", r".*Осталось 5 минут"])
    error = r"Пример 1, числитель ответа: .*1-2.* — не целое число"
    alert = [".*" + error] if PAGE else [r"^тревога Ошибка", "^" + error]
    said = orca.step("Return", alert, whole=True)
    expect_once(said, error, "the error")
    orca.step("Return", [box_name(1, "числитель ответа")])

    # Every box in its order: the pupil hears each exercise and answers it.
    typed = {}
    for i, (number, box) in enumerate(ORDER):
        if number not in exercises:
            sys.exit(f"exercise {number} was never heard")
        typed[number, box] = str(answer(*exercises[number])[box])
        orca.type(number, box, typed[number, box])
        if i == 0:
            review_by_word(orca, typed[number, box])
        if i + 1 == len(ORDER):
            break
        following, box_after = ORDER[i + 1]
        said = orca.step("Tab", [box_name(following, box_after), rf"^Пример {following}: "], whole=True)
        expect_once(said, rf"^Пример {following}: ", f"exercise {following} with its box")
        expect_none(said, r"Остал", "the time left said unasked")
        exercises.setdefault(following, exercise(first(said, rf"^Пример {following}: ").rstrip(".")))

    # «Готово!»: the marking, its count and grade, then the first box.
    orca.step("Tab", [f"^Готово! {BUTTON}"])
    verdict = r"\. Верно! Правильный ответ: .+"
    first_answer = re.escape(typed[1, "числитель ответа"])
    said = orca.step("Return", [r"^Тест проверен\. Верных ответов: 10 из 10\. Отлично! Твоя оценка - 5"] +
                     holding(1, "числитель ответа", rf"{first_answer}\.?$") + [r"^Пример 1: .+" + verdict],
                     whole=True)
    expect_none(said, r"\| \||___|^[+=-]$", "the marking reads the drawn pieces")
    expect_once(said, r"^Пример 1: .+" + verdict, "exercise 1 with its verdict at the marking")
    expect_no_exercise_before_box(said)
    # The flat review finds the marked exercises, their verdicts and the
    # grade; on a page it begins in the browser's own bars.
    if not PAGE:
        review(orca, [r"Пример \d+: ", r"Верно!", r"Твоя оценка - 5"])
    # A marked box is read-only: reading it by words keeps the keyboard.
    # Chromium moves no caret in a read-only box: Home and Ctrl+Right
    # leave it where it is, tell of no move, and Orca says nothing.
    if BROWSER != "chromium":
        review_by_word(orca, typed[1, "числитель ответа"])

    # Tab through the marked test: each box says what it holds, whole, its
    # verdict and its key.
    for number, box in ORDER[1:]:
        said = orca.step("Tab", holding(number, box, rf"{re.escape(typed[number, box])} выделен") +
                         [rf"^Пример {number}: .+" + verdict], whole=True)
        expect_once(said, rf"^Пример {number}: .+" + verdict, f"exercise {number} with its verdict")
    # «Старт!» says itself alone: the introduction was said at the first focus.
    said = orca.step("Tab", [f"^Старт! {BUTTON}"], whole=True)
    expect_none(said, r"Вам предстоит", "«Старт!» says the introduction again")
    said = orca.step("Tab", [r"^Тест проверен\. Верных ответов: 10 из 10", box_name(1, "числитель ответа")])
    expect_no_exercise_before_box(said)

    # A new test: its first box says only its new exercise.
    orca.step("shift+Tab", [f"^Старт! {BUTTON}"])
    said = orca.step("Return", [box_name(1, "числитель ответа"), r"^Пример 1: "] + focus_mode, whole=True)
    expect_none(said, r"Правильный ответ|Тест проверен", "the new test says the last one's marking")
    expect_none(said, r"только для чтения", "the first box of a new test is called read only")
    expect_once(said, r"^Пример 1: ", "the new test's first exercise")

    # One minute left: said unasked once; the seconds of the last minute
    # are not, and «Готово!» says what is left.
    said = orca.skip(500, [r"^(уведомление )?Осталась 1 минута"])
    expect_none(said, r"^Пример", "the time left moves the focus")
    expect_none(said, r"Остал.*Остал", "the time left said twice")
    orca.skip(45, [])
    last_minute = len(orca.heard)
    if PAGE:
        # two seconds of the last minute go by, shown beside «Готово!»
        orca.wait_events(r"property-change:accessible-name for \[[\w ]+ \| Остал\w+ \d+ секунд", 2)
    for keys, box in (("Tab", "знаменатель ответа"), ("shift+Tab", "числитель ответа")):
        said = orca.step(keys, [box_name(1, box)], whole=True)
        expect_none(said, r"Остал", "a second of the last minute said unasked")
    orca.step("shift+Tab", [f"^Готово! {BUTTON}", r".*Осталось меньше минуты"])
    expect_none(orca.heard[last_minute:], r"Остал\w+ \d+ секунд", "a second of the last minute said unasked")
    marking = r"^(уведомление )?Тест проверен\. Верных ответов: 0 из 10\. Неудовлетворительно\. Твоя оценка - 2"
    if PAGE:
        orca.step("Return", [marking, box_name(1, "числитель ответа"), r"^Пример 1: .+\. Не верно! Правильный ответ: .+"])
        read_through(orca)
    else:
        # The time runs out with the focus in a box: the first box takes it
        # with its verdict, and the count and the grade are said as at
        # «Готово!».
        orca.step("Tab", [box_name(1, "числитель ответа")])
        orca.step("Tab", [box_name(1, "знаменатель ответа")])
        said = orca.skip(60, [box_name(1, "числитель ответа"),
                              r"^Пример 1: .+\. Не верно! Правильный ответ: .+", marking])
        expect_once(said, marking, "the marking at the time-out")
    print("the pupil heard the whole test")


def read_through(orca):
    """The marked page read through from its top in browse mode: its heading
    once, each exercise once as a whole, and no piece of its drawing: no
    bar, digit, sign or separator on its own."""
    orca.step("KP_Insert+a", [r"^Режим чтения"])
    grade = r"^(Тест проверен\. Верных ответов: 0 из 10\. )?Неудовлетворительно\. Твоя оценка - 2"
    said = orca.step("ctrl+Home KP_Add", [r"^Пример 10, знаменатель ответа", grade], seconds=90)
    expect_once(said, r'^Тест "Сложение и вычитание дробей с разными знаменателями"', "the page's title")
    expect_none(said, r"строка состояния", "the page names a status bar")
    for number in range(1, 11):
        expect_once(said, rf"^Пример {number}: ", f"exercise {number}")
    for utterance in said:
        if re.fullmatch(r"_+|\d+|[-+=−]|[| ]+", utterance):
            sys.exit(f"a piece of the drawing is read: «{utterance}»")


main()
