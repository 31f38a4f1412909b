# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's spoken phrases, read from the table it carries
(resources/speech/phrases.txt), so that the tests hear what the game says in
the words the game itself uses."""

import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "speech",
                     "phrases.txt")


def _read():
    table = {}
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or "=" not in line:
                continue
            name, words = (part.strip() for part in line.split("=", 1))
            if len(words) >= 2 and words[0] == words[-1] == '"':
                words = words[1:-1]
            table[name] = words
    return table


PHRASES = _read()


def phrase(name, **slots):
    words = PHRASES[name]
    for slot, value in slots.items():
        words = words.replace("{" + slot + "}", str(value))
    return words


# The word the game says for each sign of the operations it shows.
SIGNS = {"+": "add", "-": "subtract", "x": "multiply", "/": "divide"}
WORDS = {sign: phrase(name, a="", b="").strip() for sign, name in SIGNS.items()}


def spoken(a, sign, b):
    """An operation as the game says it: spoken(9, "-", 5) -> "9 menos 5"."""
    return phrase(SIGNS[sign], a=a, b=b)


# An operation as the game reads it out, in words: "6 por 4", "9 menos 5".
OPERATION = r"\d+ (?:%s) \d+" % "|".join(re.escape(w) for w in WORDS.values())


def parse(operation):
    """(a, sign, b) of an operation said in words, or None."""
    for sign in SIGNS:
        match = re.fullmatch(re.escape(spoken("A", sign, "B")).replace("A", r"(\d+)", 1)
                             .replace("B", r"(\d+)", 1), operation)
        if match:
            return int(match[1]), sign, int(match[2])
    return None


def result(a, sign, b):
    return {"+": a + b, "-": a - b, "x": a * b, "/": a // b if b else 0}[sign]


def answer_of(operation):
    """The result of an operation as read out ("6 por 4" -> 24)."""
    return result(*parse(operation))
