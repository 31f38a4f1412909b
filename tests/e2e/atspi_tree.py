# SPDX-License-Identifier: GPL-3.0-or-later
"""The running game's accessibility tree, as an AT-SPI client reads it, and
the ok:/FAIL: lines of the whole-program tests that read the game as a screen
reader does."""

import re

import pyatspi

# An operation as the game reads it out, in words ("6 por 4"), and its result.
from phrases import OPERATION, answer_of  # noqa: F401  (shared with the readers)

FAILURES = 0


def check(what, ok):
    global FAILURES
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        FAILURES += 1
    return ok


def failures():
    return FAILURES


def game():
    """The game's application on the desktop, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "calculo":
            return app
    return None


def window_of(app, role):
    return next((w for w in app if w.getRoleName() == role), None)


def walk(item):
    yield item
    for child in item:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    return next((i for i in walk(root) if i.getRoleName() == role and i.name == name), None)
