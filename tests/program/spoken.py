"""The exercises as the window speaks them, read back as exact fractions."""
import re
import sys
from fractions import Fraction

WORD = {"плюс": 1, "минус": -1}


def value(spoken):
    """ "2 целых 1/3", "1/6", "4" as an exact fraction."""
    match = re.fullmatch(r"(?:(\d+) (?:целая|целых) )?(\d+)/(\d+)|(\d+)", spoken)
    if match is None:
        sys.exit(f"cannot read «{spoken}»")
    whole, num, den, bare = match.groups()
    if bare is not None:
        return Fraction(int(bare))
    return int(whole or 0) + Fraction(int(num), int(den))


def exercise(spoken):
    """ "Пример 8: 2 целых 1/2 минус 1 целая 1/3" as its number and its exact value."""
    match = re.fullmatch(r"Пример (\d+): (.+) (плюс|минус) (.+)", spoken)
    if match is None:
        sys.exit(f"cannot read «{spoken}»")
    number, left, word, right = match.groups()
    return int(number), value(left) + WORD[word] * value(right)


def answer(number, exact):
    """What the boxes of an exercise take: its whole part (exercises 5 to 10),
    numerator and denominator."""
    whole = exact.numerator // exact.denominator if number >= 5 else 0
    fraction = exact - whole
    boxes = {"числитель ответа": fraction.numerator, "знаменатель ответа": fraction.denominator}
    if number >= 5:
        boxes["целая часть ответа"] = whole
    return boxes
