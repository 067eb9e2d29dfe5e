#!/usr/bin/python3
"""A small screen-reader client: takes the whole test through AT-SPI alone.

Finds the program's window, presses "Старт!" by its accessible action, reads
each exercise as the window speaks it, works out the answer with exact
fractions, types it into the boxes found by their accessible names, tries to
press the covered "Старт!" and finds it refused, presses "Готово!" and
expects ten "Верно!" and the grade-5 message.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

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


def main():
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
    for text in spoken:
        number, exact = exercise(text)
        for box, term in answer(number, exact).items():
            node = wait_for(box, lambda: named(app, f"Пример {number}, {box}", pyatspi.ROLE_TEXT))
            node.queryEditableText().setTextContents(str(term))
        print(f"{text} = {exact}")

    press_covered_start(app)
    press(app, "Готово!")
    grade = wait_for("the grade", lambda: named(app, "Отлично! Твоя оценка - 5"))
    verdicts = [n for n in walk(app) if n.name == "Верно!"]
    if len(verdicts) != 10:
        sys.exit(f"{len(verdicts)} times «Верно!»")
    keys = [n.description for n in verdicts if n.description.startswith("Правильный ответ: ")]
    if len(keys) != 10:
        sys.exit("the verdicts do not say the correct answers")
    expect_marking_spoken(app, f"Тест проверен. Верных ответов: 10 из 10. {grade.name}")
    print(f"ten times «Верно!», «{grade.name}»")


main()
