#!/usr/bin/python3
"""A blind pupil takes the whole test with Orca, from the keyboard alone.

Presses keys with xdotool and reads what Orca says from the SPEECH OUTPUT
lines of its debug file: «Старт!», the first box and its exercise, the
flat review, a box that cannot be marked and its error box, every box in
its order with its exercise, the answers worked out from what was heard,
a box read by words, «Готово!», the marking with its count and grade,
every marked box with what it holds, its verdict and key, «Старт!» again,
a new test and its marking. Prints
what the pupil heard, step by step.
    orca-client.py ORCA_DEBUG_FILE
"""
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
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:[\[{]|$)")


class Orca:
    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.heard = []
        self.events = []

    def read(self):
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            if " - EVENT MANAGER: object:" in line:
                self.events.append(line)
            match = SPEECH.search(line)
            if match and match.group(1).strip():
                self.heard.append(match.group(1).strip())

    def step(self, keys, expected, seconds=40):
        """Presses the keys and waits until Orca has said
        each expected beginning, in this order; gives what it said."""
        start = len(self.heard)
        subprocess.run(["xdotool", "key", "--delay", "60", *keys.split()], check=True)
        deadline = time.time() + seconds
        while True:
            self.read()
            said = self.heard[start:]
            if matched(said, expected):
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
            taken = (f"object:text-changed:insert for [text | Пример {number}, {box}] "
                     f"in [application | fraction-quiz] ({offset}, 1, {character})")
            start = len(self.events)
            subprocess.run(["xdotool", "key", "minus" if character == "-" else character], check=True)
            deadline = time.time() + seconds
            while not any(taken in event for event in self.events[start:]):
                if time.time() > deadline:
                    sys.exit(f"the box «Пример {number}, {box}» did not take «{character}»")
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


def review_by_word(orca, text):
    """Reads the focused box from its start a word at a time: Orca asks the
    box for its word at the end of the text, and the keyboard must stay
    the pupil's."""
    orca.step("Home", [rf"^{re.escape(text[0])}$"])
    orca.step("ctrl+Right", [rf"^{re.escape(text)}$"])


def box_name(number, box):
    return re.escape(f"Пример {number}, {box}")


def main():
    orca = Orca(sys.argv[1])
    orca.wait([f"^Старт! {BUTTON}"])
    print(f"[the window]\n    «Старт! {BUTTON}»")

    # «Старт!»: the first box and its exercise.
    said = orca.step("Return", [box_name(1, "числитель ответа"), r"^Пример 1: "])
    exercises = {1: exercise(first(said, r"^Пример 1: ").rstrip("."))}

    # The flat review finds neither «Старт!» nor the introduction.
    for keys in ("KP_Insert+KP_Home", "KP_Insert+KP_Page_Up"):
        said = orca.step(keys, [r"."])
        expect_none(said, r"Старт!|Вам предстоит", "the flat review reads what the exercises cover")
    orca.step("KP_Subtract", [r"^Выйти из режима общего осмотра"])

    # A box that cannot be marked: «Готово!» says why and takes the pupil back.
    orca.type(1, "числитель ответа", "1-2")
    orca.step("Tab", [box_name(1, "знаменатель ответа")])
    orca.type(1, "знаменатель ответа", "5")
    # Back in a box, the pupil hears all it holds.
    orca.step("shift+Tab", [box_name(1, "числитель ответа"), r"^1-2 выделен"])
    orca.step("shift+Tab", [f"^Готово! {BUTTON}"])
    orca.step("Return", [r"^тревога Ошибка", r"^Пример 1, числитель ответа: .*1-2.* — не целое число"])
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
        said = orca.step("Tab", [box_name(following, box_after), rf"^Пример {following}: "])
        exercises.setdefault(following, exercise(first(said, rf"^Пример {following}: ").rstrip(".")))

    # «Готово!»: the marking, its count and grade, then the first box.
    orca.step("Tab", [f"^Готово! {BUTTON}"])
    verdict = r"\. Верно! Правильный ответ: .+"
    first_answer = re.escape(typed[1, "числитель ответа"])
    orca.step("Return", [r"^Тест проверен\. Верных ответов: 10 из 10\. Отлично! Твоя оценка - 5",
                         box_name(1, "числитель ответа"), rf"^{first_answer}\.?$",
                         r"^Пример 1: .+" + verdict])
    # A marked box is read-only: reading it by words keeps the keyboard.
    review_by_word(orca, typed[1, "числитель ответа"])

    # Tab through the marked test: each box says what it holds, whole, its
    # verdict and its key.
    for number, box in ORDER[1:]:
        orca.step("Tab", [box_name(number, box), rf"^{re.escape(typed[number, box])} выделен",
                          rf"^Пример {number}: .+" + verdict])
    orca.step("Tab", [f"^Старт! {BUTTON}"])
    orca.step("Tab", [r"^Тест проверен\. Верных ответов: 10 из 10", box_name(1, "числитель ответа")])

    # A new test: its first box says only its new exercise.
    orca.step("shift+Tab", [f"^Старт! {BUTTON}"])
    said = orca.step("Return", [box_name(1, "числитель ответа"), r"^Пример 1: "])
    expect_none(said, r"Правильный ответ|Тест проверен", "the new test says the last one's marking")
    orca.step("shift+Tab", [f"^Готово! {BUTTON}"])
    orca.step("Return", [r"^Тест проверен\. Верных ответов: 0 из 10\. Неудовлетворительно\. Твоя оценка - 2",
                         box_name(1, "числитель ответа"), r"^Пример 1: .+\. Не верно! Правильный ответ: .+"])
    print("the pupil heard the whole test")


main()
