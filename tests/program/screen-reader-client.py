#!/usr/bin/python3
"""A small screen-reader client: takes the whole test through AT-SPI alone.

Finds the program's window, presses "Старт!" by its accessible action, reads
each exercise as the window speaks it, works out the answer with exact
fractions, types it into the boxes found by their accessible names, tries to
press the covered "Старт!" and finds it refused, presses "Готово!" and
expects ten "Верно!" and the grade-5 message. On the way it asks a box, empty,
short, full, in Cyrillic and read-only, for its text by every boundary kind
at every offset, and for the runs of its attributes: each question must be
answered at once, and rightly.
"""
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from spoken import answer, exercise


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def wait_for(what, find, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"not found: {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "fraction-quiz":
            return app
    return None


def named(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def press(app, name):
    button = wait_for(name, lambda: named(app, name, pyatspi.ROLE_PUSH_BUTTON))
    button.queryAction().doAction(0)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def answers(app):
    """What the window shows of the test: its exercises and what each box holds."""
    return sorted(
        (n.name, n.queryText().getText(0, -1) if n.getRole() == pyatspi.ROLE_TEXT else "")
        for n in walk(app)
        if n.name.startswith("Пример "))


def press_covered_start(app):
    """While a test is answered, the introduction and "Старт!" lie under the
    exercises: neither shows, and a press of "Старт!" changes nothing."""
    for node in walk(app):
        if node.name == "Старт!" or node.name.startswith("      Вам предстоит"):
            if showing(node):
                sys.exit(f"«{node.name[:20]}» shows under the exercises")
    before = answers(app)
    start = named(app, "Старт!", pyatspi.ROLE_PUSH_BUTTON)
    if start is not None:
        try:
            start.queryAction().doAction(0)
        except GLib.GError as error:
            print(f"«Старт!» cannot be pressed: {error.message}")
    # A press is a click a tenth of a second later: watch for a while that
    # none comes.
    deadline = time.time() + 2
    while time.time() < deadline:
        if answers(app) != before:
            sys.exit("the covered «Старт!» was pressed: a new test began")
        time.sleep(0.1)
    print("the covered «Старт!» refused its press")


def expect_marking_spoken(app, marking):
    """Every box says its exercise, its verdict and its key; the group of the
    exercises says the count and the grade."""
    boxes = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT and n.name.startswith("Пример ")]
    for box in boxes:
        number = re.match(r"Пример (\d+), ", box.name).group(1)
        if not re.fullmatch(rf"Пример {number}: .+\. Верно! Правильный ответ: .+", box.description):
            sys.exit(f"«{box.name}» says «{box.description}»")
    if len(boxes) != 26:
        sys.exit(f"{len(boxes)} boxes say their marking")
    if named(app, marking, pyatspi.ROLE_PANEL) is None:
        sys.exit(f"no group of the exercises says «{marking}»")


BOUNDARIES = {name: getattr(pyatspi, f"TEXT_BOUNDARY_{name}")
              for name in ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
                           "LINE_START", "LINE_END")}
# A box's texts: empty, short, as long as a box takes, and in Cyrillic with two words.
SAMPLES = ["", "132", "-1234567890123456789", "двенадцать три"]


def expect_text_answers(box, what):
    """Asks the box for its text before, at and after every offset, from the
    start to one past the end, by every boundary kind. A question must be
    answered within the deadline the client was given; the answer must be a
    piece of the text where it says; a box is one line, whole at every offset;
    a character is the one at its offset."""
    text = box.queryText()
    whole = text.getText(0, -1)
    for kind, boundary in BOUNDARIES.items():
        for offset in range(len(whole) + 2):
            for question in ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset"):
                asked = f"{what} «{whole}»: {question}({offset}, {kind})"
                try:
                    piece, start, end = getattr(text, question)(offset, boundary)
                except GLib.GError as error:
                    sys.exit(f"{asked} got no answer: {error.message}")
                if piece and not (0 <= start <= end <= len(whole) and whole[start:end] == piece):
                    sys.exit(f"{asked} gave «{piece}» at {start}..{end}")
                if question != "getTextAtOffset" or offset > len(whole):
                    continue
                if kind.startswith("LINE") and piece != whole:
                    sys.exit(f"{asked} gave the line «{piece}»")
                if kind == "CHAR" and piece != whole[offset:offset + 1]:
                    sys.exit(f"{asked} gave the character «{piece}»")
    # A reader says the text run by run of its attributes: each run holds
    # the character it was asked for.
    for offset in range(len(whole)):
        _, start, end = text.getAttributeRun(offset, False)
        if not start <= offset < end <= len(whole):
            sys.exit(f"{what} «{whole}»: the attributes at {offset} run over {start}..{end}")
    return whole


def expect_box_texts_answer(app):
    box = named(app, "Пример 1, числитель ответа", pyatspi.ROLE_TEXT)
    for sample in SAMPLES:
        box.queryEditableText().setTextContents(sample)
        wait_for(f"the box to hold «{sample}»", lambda: box.queryText().getText(0, -1) == sample)
        expect_text_answers(box, "a box holding")
    print("a box answers for its text, " + ", ".join(f"«{s}»" for s in SAMPLES))


def main():
    # A question a box takes longer than this over is one it hangs on.
    Atspi.set_timeout(5000, 15000)
    app = wait_for("the program on the accessibility bus", application)
    window = wait_for("the window", lambda: app.getChildAtIndex(0) if app.childCount else None)
    caption = ' Тест "Сложение и вычитание дробей с разными знаменателями" '
    if window.name != caption:
        sys.exit(f"window «{window.name}»")
    if not any(n.name.startswith("      Вам предстоит решить 10 примеров") for n in walk(app)):
        sys.exit("no introduction")

    press(app, "Старт!")
    def exercises():
        names = [n.name for n in walk(app) if re.match(r"Пример \d+: ", n.name)]
        return names if len(names) == 10 else None

    spoken = wait_for("ten exercises", exercises)
    expect_box_texts_answer(app)
    for text in spoken:
        number, exact = exercise(text)
        for box, term in answer(number, exact).items():
            node = wait_for(box, lambda: named(app, f"Пример {number}, {box}", pyatspi.ROLE_TEXT))
            node.queryEditableText().setTextContents(str(term))
        print(f"{text} = {exact}")

    press_covered_start(app)
    press(app, "Готово!")
    # The grade says the count with it.
    marking = "Тест проверен. Верных ответов: 10 из 10. Отлично! Твоя оценка - 5"
    grade = wait_for("the grade", lambda: named(app, marking, pyatspi.ROLE_LABEL))
    verdicts = [n for n in walk(app) if n.name == "Верно!"]
    if len(verdicts) != 10:
        sys.exit(f"{len(verdicts)} times «Верно!»")
    keys = [n.description for n in verdicts if n.description.startswith("Правильный ответ: ")]
    if len(keys) != 10:
        sys.exit("the verdicts do not say the correct answers")
    expect_marking_spoken(app, grade.name)
    for box in (n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT):
        expect_text_answers(box, "a marked box holding")
    print("every marked box answers for its text")
    print(f"ten times «Верно!», «{grade.name}»")


main()
